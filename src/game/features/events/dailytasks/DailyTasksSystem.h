/*
 * Declares the daily tasks' meeting point with the rest of the game: an interface for set-up and
 * for opening the popup, and one class that implements it together with the participant interfaces
 * of two level-end popups and of reinitialization. The class declares no tasks of its own. It
 * holds the service that has them, and remembers just whether a restart is still owed.
 */
#pragma once

#include "game/features/events/dailytasks/IDailyTasksService.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/IMahjongGameInterruptionPopupParticipant.h"
#include "game/features/levelend/mahjonggamewinpopup/IMahjongGameWinPopupParticipants.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/platform/reinitialization/IReinitializationService.h"
#include "kestrel/template/rewardsservice/IRewardsSystem.h"

namespace Features::DailyTasks {

class IDailyTasksSystem {
public:
    virtual ~IDailyTasksSystem() = default;

    virtual void Init() = 0;
    virtual void OpenDailyTasksPopup(bool withLevelButton) = 0;
};

/// Decides when the next day's set is made (never on the board), and offers the tasks to the win and exit popups.
class DailyTasksSystem final : public IDailyTasksSystem,
                               public MahjongGameInterruptionPopup::IMahjongGameInterruptionPopupParticipant,
                               public MahjongGameWinPopup::IMahjongGameWinPopupSubPopupParticipant,
                               public Kestrel::Platform::Reinitialization::IReinitializationParticipant,
                               public Owner {
public:
    DailyTasksSystem(IDailyTasksService& service, Kestrel::Platform::PopupManager::IPopupManager& popups,
        IRewardsSystem& rewards, Kestrel::Platform::Navigator::INavigator& navigator, Levels::ILevelsService& levels,
        Kestrel::Platform::Reinitialization::IReinitializationService& reinitialization);

    void Init() override;
    void OpenDailyTasksPopup(bool withLevelButton) override;

    // The data stays live after the call: taken before a level starts, its Active() turns true
    // once a task gains progress in that level.
    MahjongGameInterruptionViewData GetMahjongGameInterruptionViewData() override;
    MahjongGameWinPopupSubPopupParticipantModel GetAssetNameAndPriority(
        MahjongGameWinPopupSubPopupsTypes type) override;
    Task<> Reinitialize(ReinitializationProgress) override;

private:
    void TimerFinished();
    // Example: a day ends at 04:00 while the board is open. The old set stays and still counts
    // that level's win, and the next level start brings the new set.
    void TryRestartDailyTasks();

    // Held by reference and not owned, so each of these six must outlive the system.
    IDailyTasksService& m_Service;
    Kestrel::Platform::PopupManager::IPopupManager& m_Popups;
    IRewardsSystem& m_Rewards;
    Kestrel::Platform::Navigator::INavigator& m_Navigator;
    Levels::ILevelsService& m_Levels;
    Kestrel::Platform::Reinitialization::IReinitializationService& m_Reinitialization;
    /// A day that ended on the board waits for the player to go on.
    bool m_RestartPending = false;
};

} // namespace Features::DailyTasks
