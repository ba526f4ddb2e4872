#pragma once

#include "game/features/progress/lives/ILivesService.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"

namespace Features::Lives {

/// Keeps a player without lives off the board and shows the lives popup instead.
class LivesPreNavigation final : public Kestrel::Platform::Navigator::IPreNavigation {
public:
    LivesPreNavigation(ILivesService& lives, Kestrel::Platform::PopupManager::IPopupManager& popups)
        : m_Lives(lives), m_Popups(popups)
    {
    }

    Task<bool> Process(Kestrel::Platform::Navigator::NavigateStatePtr) override;

private:
    ILivesService& m_Lives;
    Kestrel::Platform::PopupManager::IPopupManager& m_Popups;
};

} // namespace Features::Lives
