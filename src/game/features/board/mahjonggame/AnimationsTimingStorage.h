#pragma once

#include "engine/core/Core.h"

namespace Features::MahjongGame {

struct AnimationTimingData {
    std::string Type;
    Vector2Int Size;
    float FlyAnimationTime = 0;
    float DestroyAnimationTime = 0;

    RECORD(Type, Size, FlyAnimationTime, DestroyAnimationTime)
};

/// How long tiles take to fly and to vanish, by type and size. A settings asset that all tiles share.
class AnimationsTimingStorage {
public:
    static constexpr char AssetKey[] = "Configs/MahjongGame/AnimationsTimingStorage";

    AnimationsTimingStorage();

    std::optional<AnimationTimingData> TryGetAnimationData(const std::string& type, Vector2Int size) const;

private:
    std::vector<AnimationTimingData> m_Records;
};

} // namespace Features::MahjongGame
