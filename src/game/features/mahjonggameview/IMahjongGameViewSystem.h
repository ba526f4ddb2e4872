#pragma once

#include "engine/core/Core.h"

namespace Features::MahjongGameView {

class IMahjongGameViewSystem {
public:
    virtual ~IMahjongGameViewSystem() = default;

    /// The first board of a started level has finished its entrance.
    Event<> LevelPrepared;

    virtual void FinishLevelPreparation() = 0;
};

} // namespace Features::MahjongGameView
