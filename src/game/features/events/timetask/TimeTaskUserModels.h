#pragma once

#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"

namespace Features::TimeTask {

/// Flags. The combinations that occur: None, ReadyToLaunch, InGame, InGame + LastStand, WonGame + OnCooldown and
/// LoseGame + OnCooldown.
enum class TimeTaskEventState {
    None = 0,
    ReadyToLaunch = 1,
    InGame = 2,
    /// The time ran out while the player played the last level that the game needs.
    LastStand = 4,
    WonGame = 8,
    LoseGame = 16,
    OnCooldown = 32,
};

/// Times are the device's local wall clock.
class TimeTaskUserModel : public BaseSaveModel<TimeTaskUserModel> {
public:
    int EventLaunchCounter = 0;
    int EventState = 0;
    /// A lost game whose result the player has not seen.
    bool Loser = false;
    /// A won game whose result the player has not seen.
    bool Winner = false;
    int FailCount = 0;
    int WinCount = 0;
    DateTime GameEndDateTime;
    DateTime CooldownEndDateTime;
    DateTime LastCycleStartDateTime;

    RECORD(EventLaunchCounter, EventState, Loser, Winner, FailCount, WinCount, GameEndDateTime, CooldownEndDateTime,
        LastCycleStartDateTime)
};

class TimeTaskGameUserModel : public BaseSaveModel<TimeTaskGameUserModel> {
public:
    /// The player level that completes the current or last game.
    SAVED_PROPERTY(int, WinLevel, 0)

    RECORD(As("WinLevel", m_WinLevel))
};

} // namespace Features::TimeTask
