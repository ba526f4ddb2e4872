#pragma once

#include "engine/core/Core.h"

namespace Features::MahjongGameBombTile {

/// Arms the bombs of generated maps, defuses a picked one and winds them up after a shuffle. Their views run the
/// clocks.
class IBombTileService {
public:
    virtual ~IBombTileService() = default;

    Event<> OnBombExploded;
    Event<> OnBeforeDisarm;

    virtual void Init() = 0;
    /// Seconds; 0 for a type that is no bomb.
    virtual int GetBombTileDuration(const std::string& dominoType) const = 0;
    virtual void BombExploded(const std::string& dominoType) = 0;
    virtual int GetBombTileTimeToPulse() const = 0;
    /// Defuses the free bombs; covered ones keep their time.
    virtual void DisarmBombs() = 0;
    virtual bool HasExplodedBombs() const = 0;
};

/// Defusing for coins.
class IBombPopupService {
public:
    virtual ~IBombPopupService() = default;

    virtual bool IsCanUseDisarmNow() const = 0;
    virtual int DisarmPrice() const = 0;
    /// False without a price or the coins for it.
    virtual bool TryDisarm() = 0;
};

} // namespace Features::MahjongGameBombTile
