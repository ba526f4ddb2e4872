/*
 * Keeps the Facebook user and the requested permissions in a save model, behind an interface that
 * hides the saving base class. The setters and CleanStorage change memory alone, and SaveStorage
 * hands over to the base class's Save. A caller can therefore make several changes first and save
 * once at the end.
 */
#pragma once

#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"

namespace Kestrel::Template::Features::SocialAuthentication::Networks::Facebook {

class IFacebookAuthenticationNetworkStorage {
public:
    virtual ~IFacebookAuthenticationNetworkStorage() = default;

    // The getters return references to the stored values, so a later setter or CleanStorage
    // changes what the caller sees. Copy a value that has to survive that.
    virtual const std::optional<std::string>& UserId() const = 0;
    virtual void SetUserId(std::optional<std::string> value) = 0;
    virtual const std::optional<std::vector<std::string>>& RequestedPermissions() const = 0;
    // None, which is also the state after CleanStorage, is distinct from an empty list.
    virtual void SetRequestedPermissions(std::optional<std::vector<std::string>> value) = 0;
    virtual const std::optional<std::string>& Email() const = 0;
    virtual void SetEmail(std::optional<std::string> value) = 0;
    virtual const std::optional<std::string>& Name() const = 0;
    virtual void SetName(std::optional<std::string> value) = 0;
    virtual void SaveStorage() = 0;
    /// Forgets the user id and the permissions, and keeps the name and e-mail. Does not save.
    virtual void CleanStorage() = 0;
};

class FacebookAuthenticationNetworkStorage final : public BaseSaveModel<FacebookAuthenticationNetworkStorage>,
                                                   public IFacebookAuthenticationNetworkStorage {
public:
    const std::optional<std::string>& UserId() const override { return m_UserId; }
    void SetUserId(std::optional<std::string> value) override { m_UserId = std::move(value); }
    const std::optional<std::vector<std::string>>& RequestedPermissions() const override
    {
        return m_RequestedPermissions;
    }
    void SetRequestedPermissions(std::optional<std::vector<std::string>> value) override
    {
        m_RequestedPermissions = std::move(value);
    }
    const std::optional<std::string>& Email() const override { return m_Email; }
    void SetEmail(std::optional<std::string> value) override { m_Email = std::move(value); }
    const std::optional<std::string>& Name() const override { return m_Name; }
    void SetName(std::optional<std::string> value) override { m_Name = std::move(value); }
    void SaveStorage() override { Save(); }
    void CleanStorage() override
    {
        m_UserId.reset();
        m_RequestedPermissions.reset();
    }
    bool CanBeSynced() const override { return false; }

    // The record names are strings of their own, so renaming a member does not change them. The
    // four entries match the four fields below.
    RECORD(As("UserId", m_UserId), As("RequestedPermissions", m_RequestedPermissions), As("Email", m_Email),
        As("Name", m_Name))

private:
    std::optional<std::string> m_UserId;
    std::optional<std::vector<std::string>> m_RequestedPermissions;
    std::optional<std::string> m_Email;
    std::optional<std::string> m_Name;
};

} // namespace Kestrel::Template::Features::SocialAuthentication::Networks::Facebook
