#pragma once

#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"

#include <set>

namespace Kestrel::Platform::SocialAuthentication {

class ISocialAuthenticationStorage {
public:
    virtual ~ISocialAuthenticationStorage() = default;

    /// The ids of the networks that the player signed into through the service.
    virtual std::set<std::string>& ActiveNetworks() = 0;
    virtual void SaveStorage() = 0;
};

class SocialAuthenticationStorage final : public BaseSaveModel<SocialAuthenticationStorage>,
                                          public ISocialAuthenticationStorage {
public:
    std::set<std::string>& ActiveNetworks() override { return m_ActiveNetworks; }
    void SaveStorage() override { Save(); }
    bool CanBeSynced() const override { return false; }

    RECORD(m_ActiveNetworks)

private:
    std::set<std::string> m_ActiveNetworks;
};

} // namespace Kestrel::Platform::SocialAuthentication
