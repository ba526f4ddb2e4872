/*
 * Switches the pictures of the bar's slots and bags, and times the flying trail. The bar decides
 * when to call these parts; they keep just enough state to refuse a change that comes too early.
 */
#include "game/features/board/golddominoeschest/views/GoldDominoesChestBarParts.h"

#include "game/features/board/golddominoeschest/GoldDominoesChestConstants.h"

namespace Features::GoldDominoesChest {

REGISTER_QML_TYPE(GoldDominoesChestProgressBarItemView)
REGISTER_QML_TYPE(GoldDominoesChestBagView)
REGISTER_QML_TYPE(GoldDominoesChestProgressBarItemsContainer)
REGISTER_QML_TYPE(GoldDominoesChestFlyAnimator)

void GoldDominoesChestProgressBarItemView::SetPassed(bool isPassed)
{
    // Clearing works even during a flight; only lighting has to wait.
    if (!isPassed || !IsInAnimating)
        m_ActiveState.SetActive(isPassed);
}

void GoldDominoesChestBagView::Init(int passCount)
{
    m_PassCount = passCount;
    emit passCountChanged();
    Object().SetActive(true);
}

bool GoldDominoesChestBagView::TryPass(int currentCount)
{
    // Without this, a bag that needs 0 would count as reached at a progress of 0.
    if (m_PassCount < 1)
        return false;
    const bool isPassed = currentCount >= m_PassCount;
    Show(!isPassed, isPassed);
    return isPassed;
}

void GoldDominoesChestBagView::Show(bool smallImage, bool passIcon)
{
    if (m_BagSmallImage)
        m_BagSmallImage.SetActive(smallImage);
    m_PassIcon.SetActive(passIcon);
}

Task<> GoldDominoesChestFlyAnimator::PlayAnim()
{
    m_Animator->SetTrigger(GoldDominoesChestConstants::GoldDominoesChestFlyTriggerName);
    co_await Wait::Seconds(m_AnimationTime);
    // Passes itself along, so that the listener can put this trail back into use.
    OnAnimationEnded.SafeInvoke(this);
}

} // namespace Features::GoldDominoesChest
