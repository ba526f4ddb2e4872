#pragma once

namespace Features::MahjongGameSecretTile {

/// What secret tiles add to the board's views: their reveal, and the vibration.
class ISecretTilesSystem {
public:
    virtual ~ISecretTilesSystem() = default;

    virtual void Init() = 0;
};

} // namespace Features::MahjongGameSecretTile
