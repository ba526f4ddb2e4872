#pragma once

#include "engine/core/Core.h"

namespace Features::MahjongGameBombTile {

/// In seconds.
struct BombTileTimersRemoteConfig {
    int RedBombDuration = 0;
    int BlueBombDuration = 0;
    int YellowBombDuration = 0;
    /// A bomb pulses once it has this much left.
    int TimeToPulsation = 0;

    RECORD(RedBombDuration, BlueBombDuration, YellowBombDuration, TimeToPulsation)
};

struct BombPopupRemoteConfig {
    int DisarmPrice = 0;

    RECORD(DisarmPrice)
};

} // namespace Features::MahjongGameBombTile
