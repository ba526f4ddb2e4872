#pragma once

#include "engine/core/Core.h"

namespace Features::TimeTask {

/// Reach a target level before the time runs out: a game starts on entering the lobby, within daily limits.
class ITimeTaskService {
public:
    virtual ~ITimeTaskService() = default;

    Event<> OnEventStarted;
    /// Always true.
    Event<bool> OnEventWon;
    /// True when the loss falls within the lose cooldown counted from the game's end.
    Event<bool> OnEventLost;

    virtual void Init() = 0;
    /// Ends a game whose time is over, then starts a new one if it may.
    virtual void ProcessGame() = 0;
};

} // namespace Features::TimeTask
