#pragma once

#include "engine/core/Core.h"

namespace Features::Lives {

struct LivesRemoteConfig {
    int ConfigVersion = 0;
    int InitialMaxLives = 0;
    int CooldownSeconds = 0;
    /// Coins for each missing life.
    int LivePrice = 0;

    RECORD(ConfigVersion, InitialMaxLives, CooldownSeconds, LivePrice)
};

} // namespace Features::Lives
