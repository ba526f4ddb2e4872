#pragma once

#include "engine/core/Core.h"

namespace Features::TugMatch {

/// The tug match as a whole: one of the game events that take daily turns; it moves the event through search, match,
/// result and cooldown within daily limits.
class ITugMatchService {
public:
    virtual ~ITugMatchService() = default;

    virtual bool IsAvailable() const = 0;
    virtual void Init() = 0;
    /// The player asks to play; only while ready.
    virtual void StartSearch() = 0;
    /// The match begins after its search.
    virtual void StartGame() = 0;
    /// The match time is over; inside a level it waits for the level's end.
    virtual void GameTimeEnded() = 0;
    /// The player turned the event down.
    virtual void DeclineEvent() = 0;
};

} // namespace Features::TugMatch
