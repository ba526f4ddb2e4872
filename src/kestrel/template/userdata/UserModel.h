/*
 * Holds the player's identity and flags as a saved model, behind an interface for the features
 * that need them. A model without a player has an empty id until SetNewUser fills it; the two flag
 * setters change one value each and save it.
 */
#pragma once

#include "engine/device/AppInfo.h"
#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"

namespace Kestrel::Template::UserData {

/// Who the player is.
class IUserModelData {
public:
    virtual ~IUserModelData() = default;

    virtual std::string UserId() const = 0;
    /// Seconds of the application clock.
    virtual std::int64_t CreatedAt() const = 0;
    // The version at which the player was made, not the running one; 0 before that and -1 if its
    // text could not be converted.
    virtual std::int64_t InstallVersionCode() const = 0;
    virtual bool IsDev() const = 0;
    virtual void SetIsDev(bool isDev) = 0;
    virtual bool IsPayer() const = 0;
    virtual void SetIsPayer(bool isPayer) = 0;
};

class UserModel : public BaseSaveModel<UserModel>, public IUserModelData {
public:
    std::string UserId() const override { return m_UserId; }
    std::int64_t CreatedAt() const override { return m_CreatedAt; }
    std::int64_t InstallVersionCode() const override { return m_InstallVersionCode; }
    bool IsDev() const override { return m_IsDev; }
    void SetIsDev(bool isDev) override;
    bool IsPayer() const override { return m_IsPayer; }
    void SetIsPayer(bool isPayer) override;

    // Replaces the id, the creation time and the install version together and saves them; throws
    // on an empty id. The flags keep their values.
    void SetNewUser(std::string userId, std::int64_t currentTime);

    // These are the keys of the saved state. The last two fields are stored under their member
    // names, so renaming those members would lose saved values.
    RECORD(As("CreatedAt", m_CreatedAt), As("UserId", m_UserId), As("IsDev", m_IsDev), m_IsPayer, m_InstallVersionCode)

private:
    std::int64_t m_CreatedAt = 0;
    std::string m_UserId;
    // Holds for a state that has no such entry.
    bool m_IsDev = AppInfo::IsDevelopment();
    bool m_IsPayer = false;
    std::int64_t m_InstallVersionCode = 0;
};

namespace UserDataUtils {

/// "1.2.3" gives 1002003 and "1.2" gives 1002; later parts are ignored. -1 when a part is no number.
std::int64_t ConvertInstallVersion(std::string_view installVersion);
std::int64_t GetCurrentInstallVersion();

} // namespace UserDataUtils
} // namespace Kestrel::Template::UserData
