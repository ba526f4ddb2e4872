#pragma once

#include "engine/scene/animation/Animator.h"
#include "engine/scene/tweens/Tween.h"
#include "game/features/levelend/mahjonggamewinpopup/IMahjongGameWinPopupAdditionalReward.h"

namespace Features::GoldDominoesChest {

/// The bag in the win popup: it makes its entrance, lets its rewards out and shrinks away.
class GoldDominoesChestWinPopupAdditionalRewardView : public Component,
                                                      public MahjongGameWinPopup::IMahjongGameWinPopupAdditionalReward {
    Q_OBJECT
    /// With a clip "Enter".
    FIELD(Ref<Animator>, animator, m_Animation)
    FIELD(SceneObject, rewardSpawnPosition, m_RewardSpawnPosition)
    FIELD(float, animationTime, m_AnimationTime)

public:
    SceneObject RewardSpawnPosition() const override { return m_RewardSpawnPosition; }
    Task<> PreClaim() override;
    void InClaim(float) override {}
    Task<> AfterClaim() override;
    void SetSkip(bool isSkip) override;

private:
    bool m_IsSkip = false;
    Tween m_ScaleTweener;
    Tween m_AnimationTimer;
};

} // namespace Features::GoldDominoesChest
