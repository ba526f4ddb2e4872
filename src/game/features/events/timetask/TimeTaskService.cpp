/*
 * Drives the life of a time task game: ready, running, won or lost, cooldown, and ready again.
 * Activation picks up the stored state, entering the lobby calls ProcessGame, and the timers and
 * the game service report ends through events subscribed in Init. Each end changes the data
 * provider first, then launches a cooldown, and raises its public event last.
 */
#include "game/features/events/timetask/TimeTaskService.h"

#include "engine/device/Preferences.h"

namespace Features::TimeTask {

TimeTaskService::TimeTaskService(TimeTaskUserModel& model, ITimeTaskConfigs& configs,
    ITimeTaskGeneralDataProvider& data, ITimeTaskRewardsProvider& rewards, ITimeTaskTimersProvider& timers,
    ITimeTaskGameService& game, Levels::ILevelsService& levels,
    Kestrel::Template::Features::LiveOps::Tools::ILiveOpsServiceTools& liveOps,
    Kestrel::Platform::Reinitialization::IReinitializationService& reinitialization)
    : m_Model(model),
      m_Configs(configs),
      m_Data(data),
      m_Rewards(rewards),
      m_Timers(timers),
      m_Game(game),
      m_Levels(levels),
      m_LiveOps(liveOps),
      m_Reinitialization(reinitialization)
{
}

void TimeTaskService::Init()
{
    m_LiveOps.ActivationService().AddListener(*this);
    m_Reinitialization.AddParticipant(*this);
    // Both providers need the model before anything reads a flag or an end time, so this precedes
    // the event subscriptions and any activation.
    m_Data.Init(m_Model);
    m_Timers.Init(m_Model);
    m_Game.TryLoadGame();
    m_Timers.OnCycleEnded.Subscribe(this, &TimeTaskService::CycleOver);
    m_Timers.OnGameEnded.Subscribe(this, &TimeTaskService::GameTimeOver);
    m_Timers.OnCooldownEnded.Subscribe(this, &TimeTaskService::CooldownOver);
    m_Game.OnGameWon.Subscribe(this, &TimeTaskService::WinTheGame);
}

bool TimeTaskService::Activate()
{
    if (!m_Configs.IsValid() || m_IsActive)
        return false;
    if (m_Timers.IsNewCycle())
        m_Data.ResetFailWinCount();
    // Launched before the availability check, so the daily cycle runs even when the conditions
    // keep the feature closed.
    m_Timers.LaunchCycle();

    if (m_Configs.IsAnyAvailabilityConditionsMet()) {
        m_IsActive = true;
        if (m_Data.InGame()) {
            if (m_Timers.IsInGame()) {
                m_Timers.ContinueGame();
                m_Game.ContinueGame();
            } else {
                // The game's end passed while nothing was running to notice it. A stored last
                // stand comes here too, since it keeps the InGame flag.
                LoseTheGame();
            }
        } else if (m_Data.OnCooldown()) {
            if (m_Timers.IsOnCooldown())
                m_Timers.ContinueCooldown();
            else
                CooldownOver();
        } else {
            m_Data.GoToReadyForLaunch();
        }
    }
    return m_IsActive;
}

void TimeTaskService::ProcessGame()
{
    // Also ends a last stand: its time is already over, so coming back to the lobby loses the
    // game. The ready flag is read after this, so a loss whose cooldown has passed can be followed
    // by a new game in the same call.
    if (m_Data.InGame() && !m_Timers.IsInGame())
        LoseTheGame();
    if (!m_Data.ReadyToLaunch() || m_Data.IsGameLimitReach())
        return;
    m_Configs.ForceUpdateConfigs();
    // End time, flags and win level are written in one save, so an interruption cannot leave a
    // running game without its end or target.
    Preferences::SaveTogether([this] {
        m_Timers.LaunchNewGame();
        m_Data.StartGame();
        m_Game.StartGame();
    });
    OnEventStarted.SafeInvoke();
}

void TimeTaskService::GameTimeOver()
{
    // In the last stand no countdown is left. Either OnGameWon or the next ProcessGame call ends
    // it.
    if (m_Levels.IsInLevel() && m_Game.IsLastLevel())
        m_Data.GoToState(TimeTaskEventState::LastStand);
    else
        LoseTheGame();
}

void TimeTaskService::LoseTheGame()
{
    const bool currentCycle = m_Timers.IsGameStartedInCurrentCycle();
    m_Game.LoseGame();
    Preferences::SaveTogether([&] { m_Data.LoseGame(currentCycle); });
    m_Timers.StopGameTimer();
    m_Timers.LaunchGameFailCooldownByGameEndTime();
    // Asked after the cooldown is launched, because the answer depends on it. For a game due at
    // 12:00 with a cooldown of 1800 seconds, it is true at 12:10 and false at 13:00.
    OnEventLost.SafeInvoke(m_Timers.IsOnFailCooldownAfterLosingGameDueToTime());
}

void TimeTaskService::WinTheGame()
{
    const bool currentCycle = m_Timers.IsGameStartedInCurrentCycle();
    // The reward and the mark that it was paid reach the disk together.
    Preferences::SaveTogether([&] {
        m_Rewards.CollectRewards();
        m_Data.WonGame(currentCycle);
    });
    m_Timers.StopGameTimer();
    m_Timers.LaunchGameWinCooldown();
    OnEventWon.SafeInvoke(true);
}

void TimeTaskService::CooldownOver()
{
    m_Timers.StopCooldownTimer();
    m_Data.GoToReadyForLaunch();
}

void TimeTaskService::CycleOver()
{
    // Checked again, so a timer event that arrives within the same cycle leaves the counters
    // alone.
    if (m_Timers.IsNewCycle())
        m_Data.ResetFailWinCount();
}

Task<> TimeTaskService::Reinitialize(ReinitializationProgress)
{
    m_Timers.StopGameTimer();
    m_Timers.StopCooldownTimer();
    m_Timers.StopCycle();
    // A reloaded state without a running game must not be won at the old target; activation watches again.
    m_Game.LoseGame();
    // Without this the next Activate would return at its first check and never resume the reloaded
    // state.
    m_IsActive = false;
    m_Configs.ForceUpdateConfigs();
    m_Game.TryLoadGame();
    return {};
}

} // namespace Features::TimeTask
