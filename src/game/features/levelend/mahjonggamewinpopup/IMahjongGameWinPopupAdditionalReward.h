#pragma once

#include "engine/core/Core.h"
#include "engine/scene/SceneObject.h"

namespace Features::MahjongGameWinPopup {

/// The component on the root of a badge that gives out rewards. A badge is put at the top left of a slot of 220 x 220.
class IMahjongGameWinPopupAdditionalReward {
public:
    virtual ~IMahjongGameWinPopupAdditionalReward() = default;

    /// The rewards appear at this object's centre.
    virtual SceneObject RewardSpawnPosition() const = 0;
    /// Awaited before the first reward.
    virtual Task<> PreClaim() = 0;
    /// With the seconds that the rewards will take to appear.
    virtual void InClaim(float possibleMaxTime) = 0;
    /// Awaited after the last reward.
    virtual Task<> AfterClaim() = 0;
    virtual void SetSkip(bool isSkip) = 0;
};

} // namespace Features::MahjongGameWinPopup
