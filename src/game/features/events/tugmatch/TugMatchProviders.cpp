/*
 * Keeps the event's saved progress: its state flags, the win and loss counts, and the end times of
 * the match, the cooldown and the daily cycle. The data provider changes flags and counts, saves
 * them and then notifies its listeners. The timers provider saves absolute end times, so a wait
 * can go on after a restart, and reports when one runs out. Its Init must come first, as the other
 * methods use the model it receives.
 */
#include "game/features/events/tugmatch/TugMatchProviders.h"

namespace Features::TugMatch {

namespace {

using State = TugMatchEventState;

// States are combined as bits in one integer, so several can be set at once.
constexpr int Flag(State state)
{
    return static_cast<int>(state);
}

/// The flags that entering a state keeps.
int KeptBy(State state)
{
    switch (state) {
    case State::ReadyToLaunch: return Flag(State::ReadyToLaunch);
    case State::Search: return Flag(State::Search);
    // Earlier results survive into a new match and stay until RemoveState or another state clears
    // them.
    case State::InGame: return Flag(State::InGame) | Flag(State::WonGame) | Flag(State::LoseGame);
    case State::WonGame:
    // A result clears nothing, so InGame stays set beside it until OnCooldown is entered.
    case State::LoseGame: return ~0;
    case State::OnCooldown: return Flag(State::WonGame) | Flag(State::LoseGame) | Flag(State::OnCooldown);
    default: throw ArgumentOutOfRangeException("tugMatchEventState");
    }
}

DateTime Now()
{
    // The saved end times are thus in local time and must be compared with local time.
    return Time::LocalNow();
}

} // namespace

bool TugMatchGeneralDataProvider::IsFailOrWinLimitReached() const
{
    // Reaching either limit is enough, and a limit of 0 is reached before the first match.
    return m_Model->WinCount >= m_Configs.WinLimitsPerDay() || m_Model->FailCount >= m_Configs.LoseLimitsPerDay();
}

void TugMatchGeneralDataProvider::GoToState(TugMatchEventState state)
{
    // Worked out before the model is touched, so an unknown state throws and changes nothing.
    // Entering WonGame from InGame leaves both set; OnCooldown then drops InGame and keeps
    // WonGame.
    const int kept = KeptBy(state);
    m_Model->EventState = (m_Model->EventState & kept) | Flag(state);
    m_Model->Save();
    OnEventStateChanged.SafeInvoke(state);
}

void TugMatchGeneralDataProvider::GameLose(bool isCurrentCycle)
{
    // A match begun in an earlier cycle does not use up the current day's limit.
    if (isCurrentCycle)
        ++m_Model->FailCount;
    // Saved by the first GoToState below. Listeners hear of LoseGame and then of OnCooldown.
    m_Model->Loser = true;
    GoToState(State::LoseGame);
    GoToState(State::OnCooldown);
}

void TugMatchGeneralDataProvider::GameWon(bool isCurrentCycle)
{
    if (isCurrentCycle)
        ++m_Model->WinCount;
    GoToState(State::WonGame);
    GoToState(State::OnCooldown);
}

void TugMatchGeneralDataProvider::DeleteLoser()
{
    m_Model->Loser = false;
    m_Model->Save();
}

void TugMatchGeneralDataProvider::RemoveState(TugMatchEventState state)
{
    const int before = m_Model->EventState;
    m_Model->EventState &= ~Flag(state);
    if (m_Model->EventState == before)
        return;
    m_Model->Save();
    // The same event announces a state being entered, so listeners must check the flags to tell
    // the two apart.
    OnEventStateChanged.SafeInvoke(state);
}

void TugMatchGeneralDataProvider::ResetFailWinCount()
{
    m_Model->FailCount = 0;
    m_Model->WinCount = 0;
    m_Model->Save();
    OnEventReset.SafeInvoke();
}

void TugMatchTimersProvider::Init(TugMatchUserModel& model)
{
    m_Model = &model;
    m_GameTimer.OnTimeEnded.Subscribe(this, [this] { OnGameEnded.SafeInvoke(); });
    m_CooldownTimer.OnTimeEnded.Subscribe(this, [this] { OnCooldownEnded.SafeInvoke(); });
    m_CycleTimer.OnTimeEnded.Subscribe(this, &TugMatchTimersProvider::CycleEnded);
    // A clock set back would make the waits longer than they can be: they end at most their length from now.
    m_GameTimer.OnEndMoved.Subscribe(this, [this](DateTime end) {
        // The shortened end is saved, or a restart would bring the longer wait back.
        m_Model->GameEndDateTime = end;
        m_Model->Save();
    });
    m_CooldownTimer.OnEndMoved.Subscribe(this, [this](DateTime end) {
        m_Model->CooldownEndDateTime = end;
        m_Model->Save();
    });
}

DateTime TugMatchTimersProvider::CurrentCycleStart() const
{
    const DateTime now = Now();
    const DateTime start = now.Date() + TimeSpan::FromSeconds(m_Configs.ResetTimeShift());
    // With a shift of 10800, 02:00 on the 5th belongs to the cycle begun at 03:00 on the 4th; at
    // 03:00 sharp the new one starts.
    return now >= start ? start : start.AddDays(-1);
}

bool TugMatchTimersProvider::IsGameStartedInCurrentCycle() const
{
    // The start is not saved but derived from the end and the configured length. A match begun at
    // the very moment the cycle starts counts as an earlier one.
    return m_Model->GameEndDateTime - TimeSpan::FromSeconds(m_Configs.GameTime()) > CurrentCycleStart();
}

bool TugMatchTimersProvider::IsInGame() const
{
    return Now() < m_Model->GameEndDateTime;
}

bool TugMatchTimersProvider::IsOnCooldown() const
{
    return Now() < m_Model->CooldownEndDateTime;
}

void TugMatchTimersProvider::LaunchCycle()
{
    m_CycleTimer.Stop();
    const DateTime start = CurrentCycleStart();
    m_Model->LastCycleStartDateTime = start;
    m_Model->Save();
    m_CycleTimer.Launch(start.AddDays(1), TimeSpan::FromSeconds(86400));
}

void TugMatchTimersProvider::CycleEnded()
{
    // Listeners run before the new cycle's start is saved, so they still see the old one in the
    // model.
    OnCycleEnded.SafeInvoke();
    LaunchCycle();
}

void TugMatchTimersProvider::LaunchNewGame()
{
    m_Model->GameEndDateTime = Now() + TimeSpan::FromSeconds(m_Configs.GameTime());
    m_Model->Save();
    LaunchGameTimer();
}

void TugMatchTimersProvider::ContinueGame()
{
    LaunchGameTimer();
}

void TugMatchTimersProvider::LaunchGameTimer()
{
    m_GameTimer.Launch(m_Model->GameEndDateTime, TimeSpan::FromSeconds(m_Configs.GameTime()));
}

TimeSpan TugMatchTimersProvider::LongestCooldown() const
{
    // The saved end does not tell a win's cooldown from a loss's, so the longer of the two bounds
    // the wait.
    return TimeSpan::FromSeconds(std::max(m_Configs.WinCooldown(), m_Configs.LoseCooldown()));
}

void TugMatchTimersProvider::LaunchCooldown(DateTime end)
{
    m_Model->CooldownEndDateTime = end;
    m_Model->Save();
    m_CooldownTimer.Launch(end, LongestCooldown());
}

void TugMatchTimersProvider::ContinueCooldown()
{
    m_CooldownTimer.Launch(m_Model->CooldownEndDateTime, LongestCooldown());
}

void TugMatchTimersProvider::LaunchGameWinCooldown()
{
    LaunchCooldown(Now() + TimeSpan::FromSeconds(m_Configs.WinCooldown()));
}

void TugMatchTimersProvider::LaunchGameFailCooldownStartsNow()
{
    LaunchCooldown(Now() + TimeSpan::FromSeconds(m_Configs.LoseCooldown()));
}

void TugMatchTimersProvider::LaunchGameFailCooldownByGameEndTime()
{
    // Counted from the match's end and not from now: a match that ended at 10:00 with a cooldown
    // of 1800 frees the player at 10:30, even if the loss is noticed at 10:10. Noticed after
    // 10:30, the cooldown is already over.
    LaunchCooldown(m_Model->GameEndDateTime + TimeSpan::FromSeconds(m_Configs.LoseCooldown()));
}

} // namespace Features::TugMatch
