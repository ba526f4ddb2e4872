#pragma once

#include "engine/core/Core.h"

namespace Features::MahjongGameCollectTopLayer {

namespace MahjongGameCollectTopLayerConstants {
inline constexpr char MahjongGameCollectTopLayerRemoteConfigKey[] = "MahjongGameCollectTopLayer";
inline constexpr int MahjongGameCollectTopLayerMaxDominoesTaken = 5;
} // namespace MahjongGameCollectTopLayerConstants

struct MahjongGameCollectTopLayerRemoteConfig {
    int MaxToCollect = 0;
    /// The player's levels on which the rule applies.
    std::optional<std::vector<int>> Levels;

    RECORD(MaxToCollect, Levels)
};

/// A head start: on chosen levels, each board begins with tiles of its highest layer in the hand.
class IMahjongGameCollectTopLayerService {
public:
    virtual ~IMahjongGameCollectTopLayerService() = default;

    virtual void Init() = 0;
    virtual void CollectTopLayerDominoes() = 0;
};

} // namespace Features::MahjongGameCollectTopLayer
