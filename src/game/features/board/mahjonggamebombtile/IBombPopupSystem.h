#pragma once

#include "engine/core/Core.h"

namespace Features::MahjongGameBombTile {

class IBombPopupSystem {
public:
    virtual ~IBombPopupSystem() = default;

    /// True when the bombs were defused, false when the player gave up.
    Event<bool> OnBombPopupClosed;

    virtual void ShowBombPopup() = 0;
    virtual void BombPopupClosed(bool isDisarmed) = 0;
};

} // namespace Features::MahjongGameBombTile
