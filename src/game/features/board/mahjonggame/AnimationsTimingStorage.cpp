/*
 * Loads the timing records once, on construction, and finds one by a linear search in which the
 * first match wins.
 */
#include "game/features/board/mahjonggame/AnimationsTimingStorage.h"

#include "engine/core/Resources.h"

namespace Features::MahjongGame {

AnimationsTimingStorage::AnimationsTimingStorage()
{
    // Without the asset the list stays empty, and every lookup gives nullopt.
    if (auto records = Resources::Load<std::vector<AnimationTimingData>>(AssetKey))
        m_Records = std::move(*records);
}

std::optional<AnimationTimingData> AnimationsTimingStorage::TryGetAnimationData(
    const std::string& type, Vector2Int size) const
{
    for (const AnimationTimingData& record : m_Records) {
        if (record.Type == type && record.Size == size)
            return record;
    }
    return std::nullopt;
}

} // namespace Features::MahjongGame
