/*
 * Runs one consent request at a time: it opens the popup, hands the question to its view and
 * returns the player's choice, or nothing when no view could be shown.
 */
#include "kestrel/platform/googleusermessagingplatform/views/ConsentFormPopup.h"

#include "hosted/consent/views/ConsentFormView.h"

namespace Kestrel::Platform::GoogleUserMessagingPlatform {

using Hosted::Consent::ConsentChoice;
using PopupManager::PopupState;

Task<std::optional<ConsentChoice>> ConsentFormPopup::Present(bool isPrivacyOptions, ConsentChoice current)
{
    co_await Wait::While([this] { return m_IsBusy; });
    m_IsBusy = true;
    // Clears the flag on every way out, early returns and exceptions included; otherwise later
    // requests would wait forever.
    ScopeGuard idle([this] { m_IsBusy = false; });

    const auto popup = m_Popups.ShowPopup(PopupName, PopupManager::ShowParams::Silent("System"));
    if (!popup) {
        co_await Wait::NextFrame();
        co_return std::nullopt;
    }
    // Compared with >=, so a popup that is already past ViewShown ends the wait too; the view then
    // stays null.
    co_await Wait::Until([popup] { return popup->CurrentState() >= PopupState::ViewShown; });
    const auto view = popup->CurrentState() == PopupState::ViewShown
        ? popup->PopupSceneObject().Get<Hosted::Consent::ConsentFormView>()
        : Ref<Hosted::Consent::ConsentFormView>();
    if (!view) {
        co_await popup->WaitDisposed();
        co_return std::nullopt;
    }
    const Task<std::optional<ConsentChoice>> answer = view->Ask(isPrivacyOptions, std::move(current));
    const std::optional<ConsentChoice> choice = co_await answer;
    m_Popups.ClosePopup(PopupName);
    // The next request reuses the same popup name, so the busy flag is held until this popup is
    // gone.
    co_await popup->WaitDisposed();
    co_return choice;
}

} // namespace Kestrel::Platform::GoogleUserMessagingPlatform
