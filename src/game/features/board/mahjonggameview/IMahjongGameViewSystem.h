#pragma once

#include "engine/core/Core.h"

namespace Features::MahjongGameView {

class IMahjongGameViewSystem {
public:
    virtual ~IMahjongGameViewSystem() = default;

    /// The first board of a started level has finished its entrance.
    Event<> LevelPrepared;

    virtual void FinishLevelPreparation() = 0;
    /// Tells the player that the level could not be started, for want of a connection or of a file that loads, and
    /// offers to try again. One notice at a time.
    virtual void TellLevelUnavailable() = 0;
};

} // namespace Features::MahjongGameView
