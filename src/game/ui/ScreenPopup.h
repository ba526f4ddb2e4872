#pragma once

#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"

namespace Game::UI {

/// Shows a popup that belongs to the screen `screen`: only while that screen is up, and closed once the player has left
/// it, even if it was still waiting to be shown then. Ends when the popup is gone.
Task<> ShowScreenPopup(Kestrel::Platform::PopupManager::IPopupManager* popups,
    Kestrel::Platform::Navigator::INavigator* navigator, std::string screen, std::string key,
    Kestrel::Platform::PopupManager::ShowParams params);

} // namespace Game::UI
