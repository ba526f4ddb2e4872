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
    bool closing = false;
    while (popup->CurrentState() != PopupState::Disposed) {
        // It is closed once it is up: a popup that is still queued or loading would show all the same.
        const PopupState shown = popup->CurrentState();
        if (!closing && navigator->CurrentState() != state && shown == PopupState::ViewShown) {
            closing = true;
            popups->ClosePopup(key);
        }
        co_await Wait::NextFrame();
    }
}

} // namespace Game::UI
