/*
 * Keeps the tug match's lasting state behind two interfaces: one reads and changes the flags and
 * counts in the user model, the other runs three clocks against the dates stored there. Both
 * providers hold a bare pointer to a TugMatchUserModel, and TugMatchService hands them the same
 * one through Init before it asks them anything. The service listens to the clocks' events and
 * writes the outcome of a match back through the data provider. The data provider announces its
 * changes by events too, which lets TugMatchSystem follow them.
 */
#pragma once

#include "game/features/events/tugmatch/TugMatchConfigs.h"
#include "game/features/events/tugmatch/TugMatchUserModels.h"
#include "game/utils/EndTimeTimer.h"

namespace Features::TugMatch {

/// The event's flags, the lost match not yet seen and the daily counts.
class ITugMatchGeneralDataProvider {
public:
    virtual ~ITugMatchGeneralDataProvider() = default;

    // TugMatchSystem refreshes the lobby views on this.
    Event<> OnEventReset;
    /// With the state that was entered, or removed.
    Event<TugMatchEventState> OnEventStateChanged;

    // Kept apart from the EventState flags, so an unseen loss can outlast the match and even the
    // event's availability; TugMatchSystem lets the main popup open on it without asking whether
    // the event is available.
    virtual bool Loser() const = 0;
    virtual int FailCount() const = 0;
    virtual int WinCount() const = 0;
    virtual bool ReadyToLaunch() const = 0;
    virtual bool InSearch() const = 0;
    virtual bool InGame() const = 0;
    virtual bool IsLoseGame() const = 0;
    virtual bool IsWonGame() const = 0;
    virtual bool OnCooldown() const = 0;
    virtual TugMatchEventState EventState() const = 0;
    virtual void Init(TugMatchUserModel& model) = 0;
    // Asked before the event is offered and again after a match ends, so GameLose or GameWon must
    // have run before the second question.
    virtual bool IsFailOrWinLimitReached() const = 0;
    // The service works out isCurrentCycle before it stops the match clock. With a cycle that
    // turns at midnight, a match begun at 23:50 and lost at 00:10 belongs to the day before and
    // passes false.
    virtual void GameLose(bool isCurrentCycle) = 0;
    virtual void GameWon(bool isCurrentCycle) = 0;
    /// Clears the flags that the state excludes. Throws for None or a combination.
    virtual void GoToState(TugMatchEventState state) = 0;
    virtual void DeleteLoser() = 0;
    virtual void RemoveState(TugMatchEventState state) = 0;
    virtual void ResetFailWinCount() = 0;
};

class TugMatchGeneralDataProvider final : public ITugMatchGeneralDataProvider {
public:
    explicit TugMatchGeneralDataProvider(ITugMatchConfigs& configs) : m_Configs(configs) {}

    bool Loser() const override { return m_Model->Loser; }
    int FailCount() const override { return m_Model->FailCount; }
    int WinCount() const override { return m_Model->WinCount; }
    bool ReadyToLaunch() const override { return Has(TugMatchEventState::ReadyToLaunch); }
    bool InSearch() const override { return Has(TugMatchEventState::Search); }
    bool InGame() const override { return Has(TugMatchEventState::InGame); }
    bool IsLoseGame() const override { return Has(TugMatchEventState::LoseGame); }
    bool IsWonGame() const override { return Has(TugMatchEventState::WonGame); }
    bool OnCooldown() const override { return Has(TugMatchEventState::OnCooldown); }
    // The stored number can hold several flags, so comparing the result with one state can miss
    // it; Has tests the bit instead.
    TugMatchEventState EventState() const override { return static_cast<TugMatchEventState>(m_Model->EventState); }
    // Keeps the address, so the model must outlive this provider. The getters above dereference it
    // unchecked and need Init first.
    void Init(TugMatchUserModel& model) override { m_Model = &model; }
    bool IsFailOrWinLimitReached() const override;
    void GameLose(bool isCurrentCycle) override;
    void GameWon(bool isCurrentCycle) override;
    void GoToState(TugMatchEventState state) override;
    void DeleteLoser() override;
    void RemoveState(TugMatchEventState state) override;
    void ResetFailWinCount() override;

private:
    // With 6 stored, a state of value 4 gives 6 & 4 = 4 and is set, while one of value 1 gives 0
    // and is not. A state of value 0 never matches.
    bool Has(TugMatchEventState state) const { return (m_Model->EventState & static_cast<int>(state)) != 0; }

    ITugMatchConfigs& m_Configs;
    TugMatchUserModel* m_Model = nullptr;
};

/// The stored ends and the three clocks: the match, the cooldown and the daily cycle, on the device's local clock.
class ITugMatchTimersProvider {
public:
    virtual ~ITugMatchTimersProvider() = default;

    Event<> OnGameEnded;
    Event<> OnCooldownEnded;
    /// Raised while the model still names the cycle that ended.
    Event<> OnCycleEnded;

    virtual DateTime GameEndDateTime() const = 0;
    /// Zero for a timer not launched since start-up; negative once passed.
    virtual TimeSpan TimeSpanToGameEnd() const = 0;
    virtual TimeSpan TimeSpanToCooldownEnd() const = 0;
    virtual void Init(TugMatchUserModel& model) = 0;
    virtual bool IsNewCycle() const = 0;
    virtual bool IsGameStartedInCurrentCycle() const = 0;
    // The data provider's InGame tells which state was stored, this one whether the match time
    // still runs. StartEvent asks both before it relaunches the clock.
    virtual bool IsInGame() const = 0;
    virtual bool IsOnCooldown() const = 0;
    virtual void LaunchCycle() = 0;
    virtual void LaunchNewGame() = 0;
    virtual void ContinueGame() = 0;
    virtual void LaunchGameWinCooldown() = 0;
    // For a match the opponent won; the variant below serves one whose time ran out, possibly
    // while the game was closed.
    virtual void LaunchGameFailCooldownStartsNow() = 0;
    virtual void LaunchGameFailCooldownByGameEndTime() = 0;
    virtual void ContinueCooldown() = 0;
    virtual void StopGameTimer() = 0;
    virtual void StopCooldownTimer() = 0;
    virtual void StopCycle() = 0;
};

class TugMatchTimersProvider final : public ITugMatchTimersProvider, public Owner {
public:
    explicit TugMatchTimersProvider(ITugMatchConfigs& configs) : m_Configs(configs) {}

    DateTime GameEndDateTime() const override { return m_Model->GameEndDateTime; }
    TimeSpan TimeSpanToGameEnd() const override { return m_GameTimer.GetTimeSpanToEnd(); }
    TimeSpan TimeSpanToCooldownEnd() const override { return m_CooldownTimer.GetTimeSpanToEnd(); }
    void Init(TugMatchUserModel& model) override;
    // Tests for inequality, not for a later date, so a local clock moved to an earlier day also
    // gives a new cycle.
    bool IsNewCycle() const override { return m_Model->LastCycleStartDateTime != CurrentCycleStart(); }
    bool IsGameStartedInCurrentCycle() const override;
    bool IsInGame() const override;
    bool IsOnCooldown() const override;
    void LaunchCycle() override;
    void LaunchNewGame() override;
    void ContinueGame() override;
    void LaunchGameWinCooldown() override;
    void LaunchGameFailCooldownStartsNow() override;
    void LaunchGameFailCooldownByGameEndTime() override;
    void ContinueCooldown() override;
    // Stops the clock and leaves the dates in the model alone, so a stopped match can still be
    // continued from them.
    void StopGameTimer() override { m_GameTimer.Stop(); }
    void StopCooldownTimer() override { m_CooldownTimer.Stop(); }
    void StopCycle() override { m_CycleTimer.Stop(); }

    /// The shifted local midnight of the cycle that holds now.
    DateTime CurrentCycleStart() const;

private:
    void LaunchCooldown(DateTime end);
    void LaunchGameTimer();
    TimeSpan LongestCooldown() const;
    void CycleEnded();

    ITugMatchConfigs& m_Configs;
    TugMatchUserModel* m_Model = nullptr;
    Game::Utils::EndTimeTimer m_GameTimer;
    Game::Utils::EndTimeTimer m_CooldownTimer;
    Game::Utils::EndTimeTimer m_CycleTimer;
};

} // namespace Features::TugMatch
