#include "game/ui/ScreenPopup.h"

namespace Game::UI {

using namespace Kestrel::Platform::PopupManager;

Task<> ShowScreenPopup(IPopupManager* popups, Kestrel::Platform::Navigator::INavigator* navigator, std::string screen,
    std::string key, ShowParams params)
{
    const auto state = navigator->CurrentState();
    if (!state || state->Name() != screen)
        co_return;
    const PopupPtr popup = popups->ShowPopup(key, std::move(params));
    if (!popup)
        co_return;
    // It is closed once it is up: a popup that is still queued or loading would show all the same. Waited for as a
    // condition, not frame by frame, so that a screen with its popup up lets the frame loop rest.
    const auto isLeftWhileShown = [&] {
        return navigator->CurrentState() != state && popup->CurrentState() == PopupState::ViewShown;
    };
    co_await Wait::Until([&] { return popup->IsDisposed() || isLeftWhileShown(); });
    if (popup->IsDisposed())
        co_return;
    popups->ClosePopup(key);
    co_await popup->WaitDisposed();
}

} // namespace Game::UI
