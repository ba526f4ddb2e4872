/*
 * Runs one account request through a popup: waits for its turn, shows the popup, asks the sheet
 * for an answer, closes the popup and returns the answer once it is disposed. A popup that cannot
 * be shown gives Fail.
 */
#include "kestrel/template/socialauthentication/views/AccountChooserPopup.h"

#include "hosted/signin/views/AccountChooserSheetView.h"

namespace Kestrel::Template::Features::SocialAuthentication {

using Hosted::SignIn::ChooserAnswer;
using Hosted::SignIn::ChooserResult;
using Platform::PopupManager::PopupState;

Task<ChooserResult> AccountChooserPopup::Choose(std::string network, std::function<void(bool)> visibility)
{
    co_await Wait::While([this] { return m_IsBusy; });
    m_IsBusy = true;
    // Lets the next waiting request in on each way out, including the early returns and
    // exceptions.
    ScopeGuard idle([this] { m_IsBusy = false; });

    const auto popup = m_Popups.ShowPopup(PopupName, Platform::PopupManager::ShowParams::Silent("System"));
    if (!popup) {
        co_await Wait::NextFrame();
        co_return ChooserResult{ChooserAnswer::Fail, std::nullopt};
    }
    // The comparison also ends the wait when the popup has already passed ViewShown; the view then
    // stays empty and the request fails.
    co_await Wait::Until([popup] { return popup->CurrentState() >= PopupState::ViewShown; });
    const auto view = popup->CurrentState() == PopupState::ViewShown
        ? popup->PopupSceneObject().Get<Hosted::SignIn::AccountChooserSheetView>()
        : Ref<Hosted::SignIn::AccountChooserSheetView>();
    if (!view) {
        co_await popup->WaitDisposed();
        co_return ChooserResult{ChooserAnswer::Fail, std::nullopt};
    }
    if (visibility)
        visibility(false);
    // Covers an exception from the sheet. On the normal path the callback gets true twice, here
    // and before closing.
    ScopeGuard uncover([visibility] {
        if (visibility)
            visibility(true);
    });
    const Task<ChooserResult> answer = view->Ask(std::move(network));
    const ChooserResult result = co_await answer;
    if (visibility)
        visibility(true);
    m_Popups.ClosePopup(PopupName);
    co_await popup->WaitDisposed();
    co_return result;
}

} // namespace Kestrel::Template::Features::SocialAuthentication
