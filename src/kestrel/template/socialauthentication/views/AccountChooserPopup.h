#pragma once

#include "hosted/signin/SignInAccounts.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"

namespace Kestrel::Template::Features::SocialAuthentication {

/// Shows the stand-ins' account chooser on the popup layer "System", one request after another. The game is told
/// that it is covered only once the sheet stands, so that the sheet's own animations run.
class AccountChooserPopup final : public Hosted::SignIn::IAccountChooser, public Owner {
public:
    static constexpr auto PopupName = "SignIn/AccountChooser";

    explicit AccountChooserPopup(Platform::PopupManager::IPopupManager& popups) : m_Popups(popups) {}

    Task<Hosted::SignIn::ChooserResult> Choose(std::string network, std::function<void(bool)> visibility) override;

private:
    Platform::PopupManager::IPopupManager& m_Popups;
    bool m_IsBusy = false;
};

} // namespace Kestrel::Template::Features::SocialAuthentication
