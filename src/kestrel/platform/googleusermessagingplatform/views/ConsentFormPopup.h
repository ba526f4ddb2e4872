#pragma once

#include "hosted/consent/IConsentSdk.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"

namespace Kestrel::Platform::GoogleUserMessagingPlatform {

/// Shows the consent stand-in's form on the popup layer "System", one request after another.
class ConsentFormPopup final : public Hosted::Consent::IConsentFormPresenter, public Owner {
public:
    static constexpr auto PopupName = "Consent/Form";

    explicit ConsentFormPopup(PopupManager::IPopupManager& popups) : m_Popups(popups) {}

    Task<std::optional<Hosted::Consent::ConsentChoice>> Present(
        bool isPrivacyOptions, Hosted::Consent::ConsentChoice current) override;

private:
    PopupManager::IPopupManager& m_Popups;
    bool m_IsBusy = false;
};

} // namespace Kestrel::Platform::GoogleUserMessagingPlatform
