/*
 * Plays the bag's part in the win popup as two awaitable steps, an entrance before the claim and a
 * shrink to nothing after it. Both steps keep their tween in a member, so that `SetSkip` can
 * complete it midway.
 */
#include "game/features/board/golddominoeschest/views/GoldDominoesChestWinPopupAdditionalRewardView.h"

#include "engine/scene/tweens/Tweens.h"

#include <QQuickItem>

namespace Features::GoldDominoesChest {
namespace {

constexpr char EntranceClip[] = "Enter";
constexpr float ShrinkTime = 0.5f;

} // namespace

REGISTER_QML_TYPE(GoldDominoesChestWinPopupAdditionalRewardView)

Task<> GoldDominoesChestWinPopupAdditionalRewardView::PreClaim()
{
    if (m_IsSkip)
        return {};
    m_Animation->Play(EntranceClip);
    // The wait lasts `m_AnimationTime`, whatever the length of the clip.
    m_AnimationTimer = Tweens::Delay(this, m_AnimationTime);
    return m_AnimationTimer;
}

Task<> GoldDominoesChestWinPopupAdditionalRewardView::AfterClaim()
{
    if (m_IsSkip) {
        Object()->setScale(0);
        return {};
    }
    m_ScaleTweener = Tweens::Scale(this, 0, ShrinkTime);
    return m_ScaleTweener;
}

void GoldDominoesChestWinPopupAdditionalRewardView::SetSkip(bool isSkip)
{
    // A skip can't be taken back: once set, a later false returns here too.
    if (m_IsSkip)
        return;
    m_IsSkip = isSkip;
    if (m_Animation->IsPlaying(EntranceClip))
        m_Animation->JumpToEnd(EntranceClip);
    m_ScaleTweener.Complete();
    m_AnimationTimer.Complete();
}

} // namespace Features::GoldDominoesChest
