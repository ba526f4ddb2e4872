/*
 * Shows the collected rewards in the popup's holders and, on closing, flies them to their
 * counters. InitAsync takes the list from the parameters and starts the display, and Close hands
 * the same list to the flight. Until then the list also tells OnDestroy that the animation still
 * has to be reset.
 */
#include "game/features/boosters/boostergift/views/BoosterGiftRewardsPopupView.h"

#include "game/features/boosters/boostergift/BoosterGiftConstants.h"

namespace Features::BoosterGift {

using namespace BoosterGiftConstants;

REGISTER_QML_TYPE(BoosterGiftRewardsPopupView)

void BoosterGiftRewardsPopupView::Construct(
    IRewardsSystem& rewardsSystem, RewardAnimations::IRewardAnimationService& animations)
{
    m_RewardsSystem = &rewardsSystem;
    m_Animations = &animations;
}

Task<> BoosterGiftRewardsPopupView::InitAsync(ParamMap params)
{
    m_CloseButton->OnClick.Subscribe(this, &BoosterGiftRewardsPopupView::Close);
    m_CurrentRewards = params.Get<RewardsList>(PopupRewardsParamKey);
    // Not awaited, so the popup's start doesn't wait for the reward views.
    ShowRewards();
    return {};
}

void BoosterGiftRewardsPopupView::OnDestroy()
{
    // Closed from outside: the counters must not go on holding back a gift that will never fly.
    if (!m_CurrentRewards.empty())
        m_Animations->ResetAmountsAndAnimation();
}

Task<> BoosterGiftRewardsPopupView::ShowRewards()
{
    // A copy, since Close can empty the member while this loop is waiting for a view.
    const RewardsList rewards = m_CurrentRewards;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        // With three holders and four rewards, three are shown and the fourth is logged. The
        // flight still gets the full list.
        if (i >= m_BoosterHolders.size()) {
            LoggerCreator::ForChannel("BoosterGift")
                .Error("Passed rewards amount is greater than supported: {0}. Receiving: {1}", m_BoosterHolders.size(),
                    rewards.size());
            co_return;
        }
        m_BoosterHolders[i].SetActive(true);
        co_await m_RewardsSystem->CreateView(*rewards[i], m_BoosterHolders[i], RewardContainerVariant);
    }
}

Task<> BoosterGiftRewardsPopupView::Close()
{
    // Keeps a second press from starting another close during the flight.
    m_CloseButton->OnClick.Unsubscribe(this);
    m_Animator->SetTrigger(ViewAnimatorHideTrigger);
    // The exchange empties the member before the wait, so from here on OnDestroy leaves the
    // animation alone.
    co_await m_RewardAnimationContainer->Animate(std::exchange(m_CurrentRewards, {}));
    // Lowered only after the flight, and before the popup closes.
    m_Animations->SetHasAnimation(false);
    ClosePopup();
}

} // namespace Features::BoosterGift
