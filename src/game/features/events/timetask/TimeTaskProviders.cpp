/*
 * Keeps the time task's saved state: the state flags with their counters, the timers with their
 * end times, and the payout of rewards. The state and timer providers write a change to the user
 * model, save it and tell others through events. End times are stored as moments in local time, so
 * the checks compare them with the clock and don't depend on a running timer.
 */
#include "game/features/events/timetask/TimeTaskProviders.h"

#include "game/features/events/timetask/TimeTaskConstants.h"

namespace Features::TimeTask {

namespace {

using State = TimeTaskEventState;

int Flag(State state)
{
    return static_cast<int>(state);
}

/// What entering a flag clears first.
int ExcludedBy(State state)
{
    // States are bits that may be set together. LastStand and OnCooldown clear nothing: the first
    // can join InGame, the second stays beside WonGame or LoseGame.
    switch (state) {
    case State::ReadyToLaunch:
        return Flag(State::InGame) | Flag(State::LastStand) | Flag(State::WonGame) | Flag(State::LoseGame)
            | Flag(State::OnCooldown);
    case State::InGame: return Flag(State::ReadyToLaunch);
    case State::WonGame:
    case State::LoseGame: return Flag(State::InGame) | Flag(State::LastStand);
    case State::LastStand:
    case State::OnCooldown: return 0;
    default: throw ArgumentOutOfRangeException("eventState");
    }
}

DateTime Now()
{
    return Time::LocalNow();
}

} // namespace

// Meeting either limit is enough: with a win limit of 2, the second counted win reaches it.
bool TimeTaskGeneralDataProvider::IsGameLimitReach() const
{
    return m_Model->WinCount >= m_Configs.WinLimitPerDay() || m_Model->FailCount >= m_Configs.LoseLimitPerDay();
}

void TimeTaskGeneralDataProvider::GoToState(TimeTaskEventState state)
{
    // Worked out first because it throws on an unknown state, before the model is touched.
    const int excluded = ExcludedBy(state);
    m_Model->EventState = (m_Model->EventState & ~excluded) | Flag(state);
    m_Model->Save();
    OnEventStateChanged.SafeInvoke(state);
}

void TimeTaskGeneralDataProvider::GoToReadyForLaunch()
{
    GoToState(State::ReadyToLaunch);
    m_Model->Loser = false;
    m_Model->Winner = false;
    m_Model->Save();
}

void TimeTaskGeneralDataProvider::StartGame()
{
    GoToState(State::InGame);
    ++m_Model->EventLaunchCounter;
    m_Model->Save();
}

// A game begun in an earlier cycle doesn't use up the current one's limit. The flag is set before
// the first state change, so that save stores it and listeners can find it. They hear of LoseGame,
// then of OnCooldown, and both bits stay set.
void TimeTaskGeneralDataProvider::LoseGame(bool isCurrentCycleGame)
{
    if (isCurrentCycleGame)
        ++m_Model->FailCount;
    m_Model->Loser = true;
    GoToState(State::LoseGame);
    GoToState(State::OnCooldown);
}

void TimeTaskGeneralDataProvider::WonGame(bool isCurrentCycle)
{
    if (isCurrentCycle)
        ++m_Model->WinCount;
    m_Model->Winner = true;
    GoToState(State::WonGame);
    GoToState(State::OnCooldown);
}

void TimeTaskGeneralDataProvider::DeleteLoser()
{
    m_Model->Loser = false;
    m_Model->Save();
}

void TimeTaskGeneralDataProvider::DeleteWinner()
{
    m_Model->Winner = false;
    m_Model->Save();
}

void TimeTaskGeneralDataProvider::ResetFailWinCount()
{
    m_Model->FailCount = 0;
    m_Model->WinCount = 0;
    m_Model->Save();
    OnEventReset.SafeInvoke();
}

// Raises the same event as entering a state, so a listener has to check whether the flag is still
// set. Removing an absent one does nothing.
void TimeTaskGeneralDataProvider::RemoveState(TimeTaskEventState state)
{
    if ((m_Model->EventState & Flag(state)) == 0)
        return;
    m_Model->EventState &= ~Flag(state);
    m_Model->Save();
    OnEventStateChanged.SafeInvoke(state);
}

void TimeTaskTimersProvider::Init(TimeTaskUserModel& model)
{
    m_Model = &model;
    m_GameTimer.OnTimeEnded.Subscribe(this, [this] { OnGameEnded.SafeInvoke(); });
    m_CooldownTimer.OnTimeEnded.Subscribe(this, [this] { OnCooldownEnded.SafeInvoke(); });
    m_CycleTimer.OnTimeEnded.Subscribe(this, &TimeTaskTimersProvider::CycleEnded);
}

// With a shift of 10800 the cycle starts at 03:00, so at 02:00 the answer is 03:00 of the day
// before.
DateTime TimeTaskTimersProvider::CurrentCycleStart() const
{
    const DateTime now = Now();
    const DateTime start = now.Date() + TimeSpan::FromSeconds(m_Configs.ResetTimeShift());
    return now >= start ? start : start.AddDays(-1);
}

// The game's start is worked back from its stored end, which holds while GameTime is what it was
// at launch.
bool TimeTaskTimersProvider::IsGameStartedInCurrentCycle() const
{
    return m_Model->GameEndDateTime - TimeSpan::FromSeconds(m_Configs.GameTime()) > CurrentCycleStart();
}

bool TimeTaskTimersProvider::IsInGame() const
{
    return Now() < m_Model->GameEndDateTime;
}

bool TimeTaskTimersProvider::IsOnCooldown() const
{
    return Now() < m_Model->CooldownEndDateTime;
}

bool TimeTaskTimersProvider::IsOnFailCooldownAfterLosingGameDueToTime() const
{
    return Now() < m_Model->GameEndDateTime + TimeSpan::FromSeconds(m_Configs.LoseCooldown());
}

void TimeTaskTimersProvider::LaunchCycle()
{
    m_CycleTimer.Stop();
    const DateTime start = CurrentCycleStart();
    m_Model->LastCycleStartDateTime = start;
    m_Model->Save();
    m_CycleTimer.Launch(start.AddDays(1));
}

// Listeners run first and still find the old cycle's start in the model.
void TimeTaskTimersProvider::CycleEnded()
{
    OnCycleEnded.SafeInvoke();
    LaunchCycle();
}

void TimeTaskTimersProvider::LaunchNewGame()
{
    m_Model->GameEndDateTime = Now() + TimeSpan::FromSeconds(m_Configs.GameTime());
    m_Model->Save();
    m_GameTimer.Launch(m_Model->GameEndDateTime);
}

void TimeTaskTimersProvider::LaunchGameWinCooldown()
{
    m_Model->CooldownEndDateTime = Now() + TimeSpan::FromSeconds(m_Configs.WinCooldown());
    m_Model->Save();
    m_CooldownTimer.Launch(m_Model->CooldownEndDateTime);
}

// Time away counts: with a game over at 10:00 and a cooldown of 3600, a call at 10:40 leaves 20
// minutes.
void TimeTaskTimersProvider::LaunchGameFailCooldownByGameEndTime()
{
    m_Model->CooldownEndDateTime = m_Model->GameEndDateTime + TimeSpan::FromSeconds(m_Configs.LoseCooldown());
    m_Model->Save();
    m_CooldownTimer.Launch(m_Model->CooldownEndDateTime);
}

void TimeTaskTimersProvider::LaunchGameFailCooldownStartsNow()
{
    m_Model->CooldownEndDateTime = Now() + TimeSpan::FromSeconds(m_Configs.LoseCooldown());
    m_Model->Save();
    m_CooldownTimer.Launch(m_Model->CooldownEndDateTime);
}

void TimeTaskRewardsProvider::CollectRewards()
{
    RewardsList rewards;
    for (const Reward& reward : m_Configs.Rewards())
        rewards.Add(reward);
    m_Rewards.Collect(TimeTaskConstants::RewardReason, rewards);
}

} // namespace Features::TimeTask
