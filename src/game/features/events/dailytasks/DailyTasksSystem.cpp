/*
 * Links the daily tasks to rewards, popups and navigation, and decides when a finished day may
 * bring a new set. The end of the timer changes the set at once, except on the board screen, where
 * it is only noted in m_RestartPending. The change then follows when a level starts or is
 * interrupted, or when navigation gets far enough. The class also offers the tasks to the
 * interruption and win popups.
 */
#include "game/features/events/dailytasks/DailyTasksSystem.h"

#include "game/features/events/dailytasks/DailyTasksConstants.h"

namespace Features::DailyTasks {

using namespace DailyTasksConstants;
using namespace Kestrel::Platform::PopupManager;
using Kestrel::Platform::Navigator::NavigateProgress;

DailyTasksSystem::DailyTasksSystem(IDailyTasksService& service, IPopupManager& popups, IRewardsSystem& rewards,
    Kestrel::Platform::Navigator::INavigator& navigator, Levels::ILevelsService& levels,
    Kestrel::Platform::Reinitialization::IReinitializationService& reinitialization)
    : m_Service(service),
      m_Popups(popups),
      m_Rewards(rewards),
      m_Navigator(navigator),
      m_Levels(levels),
      m_Reinitialization(reinitialization)
{
}

void DailyTasksSystem::Init()
{
    auto& containers = m_Rewards[RewardSystemResourceType::Container];
    // The win popup has a container for each booster, such as BoosterMagnet, while the general
    // variant further down shares one path among all four.
    for (const char* booster : {"Magnet", "Undo", "EightCell", "Shuffle"})
        containers.RegisterResource(
            booster, Format("DailyTasks/WinPopup/Rewards/Containers/Booster{0}", booster), Currency::WinPopupVariant);
    containers.RegisterResource(
        "LeaguesPoints", "DailyTasks/WinPopup/Rewards/Containers/LeaguesPoints", Currency::WinPopupVariant);
    containers.RegisterResource("Coins", "DailyTasks/WinPopup/Rewards/Containers/Coins", Currency::WinPopupVariant);
    for (const char* booster : {"Magnet", "Undo", "EightCell", "Shuffle"})
        containers.RegisterResource(booster, "DailyTasks/Rewards/Containers/Boosters", Currency::Variant);
    containers.RegisterResource("LeaguesPoints", "DailyTasks/Rewards/Containers/LeaguesPoints", Currency::Variant);
    containers.RegisterResource("Coins", "DailyTasks/Rewards/Containers/Coins", Currency::Variant);
    m_Rewards[RewardSystemResourceType::Icon].RegisterResource(
        "Coins", "DailyTasks/Rewards/CoinsMultiIcon", Currency::Variant);

    m_Levels.OnLevelInterrupted.Subscribe(this, &DailyTasksSystem::TryRestartDailyTasks);
    // The service listens to the same event to remember the level. A set made here counts in that
    // level only if the service's handler has run first.
    m_Levels.OnLevelStarted.Subscribe(this, &DailyTasksSystem::TryRestartDailyTasks);
    m_Service.OnRestartTimerFinished.Subscribe(this, &DailyTasksSystem::TimerFinished);
    m_Navigator.OnNavigationProgressUpdated.Subscribe(this, [this](const auto& state, NavigateProgress progress) {
        // Either is enough: a completed loader on the way to any state, or any progress step of
        // the lobby.
        if (progress == NavigateProgress::NavigationLoaderCompleted || state.Name() == View::LobbyScreen)
            TryRestartDailyTasks();
    });
    m_Reinitialization.AddParticipant(*this);
}

void DailyTasksSystem::TimerFinished()
{
    m_RestartPending = false;
    // With no current state the set changes at once, as it does away from the board.
    const auto state = m_Navigator.CurrentState();
    if (state && state->Name() == View::BoardScreen)
        m_RestartPending = true;
    else
        m_Service.TrySetNewDailyTasks();
}

void DailyTasksSystem::TryRestartDailyTasks()
{
    // The flag is cleared before the call, so one timer end leads to one attempt even if the new
    // set raises an event that comes back here.
    if (std::exchange(m_RestartPending, false))
        m_Service.TrySetNewDailyTasks();
}

void DailyTasksSystem::OpenDailyTasksPopup(bool withLevelButton)
{
    m_Popups.ShowPopup(View::DailyTasksGeneralPopupPrefabPath,
        ShowParams::Silent(PopupLayers::Game, {{PopupParams::HasLevelButton, withLevelButton}}));
}

DailyTasksSystem::MahjongGameInterruptionViewData DailyTasksSystem::GetMahjongGameInterruptionViewData()
{
    // Hands over the question, not its answer: progress is looked up when the lambda is called. It
    // captures this, so the system has to outlive the view data.
    return {[this] { return m_Service.IsHasProgress(); }, InterruptionKey};
}

MahjongGameWinPopup::MahjongGameWinPopupSubPopupParticipantModel DailyTasksSystem::GetAssetNameAndPriority(
    MahjongGameWinPopupSubPopupsTypes type)
{
    // While the service is inactive, or for another type, the model stays empty.
    if (type == MahjongGameWinPopupSubPopupsTypes::DailyTasks && m_Service.IsActive())
        return {.Path = View::WinPopupSubPopupPrefabAssetName, .Priority = 0};
    return {};
}

Task<> DailyTasksSystem::Reinitialize(ReinitializationProgress)
{
    // A restart noted earlier mustn't act on a service that is being reset; Activate looks for a
    // new day itself.
    m_RestartPending = false;
    return {};
}

} // namespace Features::DailyTasks
