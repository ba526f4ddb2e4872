/*
 * Opens the chests' popup after the advertisement and leads the player through it. A click on a
 * chest locks them all, reveals their rewards, then pays and counts the pick. After that the
 * player either collects, which flies the pick away and closes the popup, or asks for the other
 * chests, which takes a second advertisement first. The selected chest and the collected flag
 * decide which of these steps are still allowed.
 */
#include "game/features/boosters/boosterads/views/BoosterAdsAnimator.h"

#include "engine/core/Random.h"
#include "game/features/boosters/boosterads/BoosterAdsConstants.h"

namespace Features::BoosterAds {

using namespace Kestrel::Platform::PopupManager;

REGISTER_QML_TYPE(BoosterAdsAnimationController)
REGISTER_QML_TYPE(BoosterAdsAnimator)

void BoosterAdsAnimationController::Construct(IBoosterAdsService& service, IPopupManager& popups)
{
    m_Service = &service;
    m_Popups = &popups;
}

void BoosterAdsAnimationController::OnCreate()
{
    // The event comes after the chests are filled, so the popup finds its rewards ready.
    m_Service->OnAfterAds.Subscribe(this, &BoosterAdsAnimationController::ShowUIAnimation);
}

void BoosterAdsAnimationController::ShowUIAnimation()
{
    m_Popups->ShowPopup(BoosterAdsConstants::PopupKey, ShowParams::Silent("Game"));
}

void BoosterAdsAnimator::Construct(IBoosterAdsService& service,
    Kestrel::Template::Advertising::IAdvertisingService& advertising,
    RewardAnimations::IRewardAnimationService& animations)
{
    m_Service = &service;
    m_Advertising = &advertising;
    m_Animations = &animations;
}

void BoosterAdsAnimator::OnCreate()
{
    // Every chest reports to the same handler, which tells them apart by number.
    for (const auto& chest : m_Chests)
        chest->OnChestClicked.Subscribe(this, &BoosterAdsAnimator::ChestSelected);
    m_Service->OnAfterCollectAllAds.Subscribe(this, &BoosterAdsAnimator::CollectAllApproved);
}

void BoosterAdsAnimator::OnDestroy()
{
    // Gone before its flight: nothing will land, so the counters must show the pick now.
    if (m_SelectedChest && !m_IsAlreadyCollected)
        m_Animations->ResetAmountsAndAnimation();
}

Task<> BoosterAdsAnimator::InitAsync(ParamMap)
{
    for (const auto& chest : m_Chests) {
        // Removes reward views left in the chests and makes them clickable again.
        chest->ClearRewardView();
        chest->LockChest(false);
    }
    m_Animator->SetTrigger("Show");
    return {};
}

void BoosterAdsAnimator::ChestSelected(int chestNumber)
{
    m_SelectedChest = chestNumber;
    for (int index = 0; const auto& chest : m_Chests) {
        // All chests are locked in the same pass, so a second one can't be picked. The reveals are
        // not awaited and run side by side, each with its own delay.
        chest->LockChest(true);
        chest->ShowRewardView(index++ == chestNumber);
    }

    // A chance of 0.2 wins against a draw of 0.15 and loses against 0.3. Even a win brings no
    // offer unless the second advertisement can be shown.
    const bool isLucky = m_Service->CollectAllChance() > Random::Shared().NextDouble();
    if (isLucky && m_Advertising->IsPlaceCanBeDisplayed(BoosterAdsConstants::AdsGameCollectAll))
        m_Animator->SetBool("AllRewardFeature", true);
    // Chests count from 0 and the animator from 1, so chest 2 becomes 3.
    m_Animator->SetInteger("Reward", chestNumber + 1);

    // The flag is on for this one payment only. Paying now rather than after the flight means that
    // leaving the popup early does not cost the player the reward.
    m_Animations->SetHasAnimation(true);
    m_Service->Collect(chestNumber);
    m_Animations->SetHasAnimation(false);
    // Also makes the button on the board refresh itself, through the service's event.
    m_Service->SaveUsed();
}

void BoosterAdsAnimator::ClickCollect()
{
    // Needs a pick, and works once: Hide sets the flag before it first waits, so a second tap does
    // nothing.
    if (m_SelectedChest && !m_IsAlreadyCollected)
        Hide({m_Chests.at(static_cast<std::size_t>(*m_SelectedChest))});
}

void BoosterAdsAnimator::ClickCollectAll()
{
    // Pays nothing yet; CollectAllApproved goes on when the advertisement has ended.
    if (!m_IsAlreadyCollected)
        m_Service->UseCollectAllAds();
}

void BoosterAdsAnimator::CollectAllApproved()
{
    // Checked again because the popup's state may have changed while the advertisement was on.
    if (!m_SelectedChest || m_IsAlreadyCollected)
        return;
    m_Animator->SetTrigger("CollectAll");
    m_Service->CollectAll(*m_SelectedChest);
    // All three chests fly, though only the two left ones are paid here, as the pick has been paid
    // but not yet flown.
    Hide(m_Chests);
}

Task<> BoosterAdsAnimator::Hide(std::vector<Ref<BoosterAdsChestView>> chests)
{
    // From here on both buttons are dead, and OnDestroy leaves the counters to the flight.
    m_IsAlreadyCollected = true;
    RewardsList rewards;
    std::vector<std::string> startSpots;
    for (const auto& chest : chests) {
        // Rewards and starting points are gathered in the same order, one of each for every chest.
        rewards.Add(chest->ShownReward());
        startSpots.push_back(chest->StartSpotPoint());
    }

    m_Content.SetActive(false);
    co_await m_RewardAnimationContainer->Animate(std::move(rewards), std::move(startSpots));
    m_Animator->SetTrigger("Hide");
    // Gives the closing animation its time before the popup goes.
    co_await Wait::Seconds(m_HideAnimTime);
    ClosePopup();
}

} // namespace Features::BoosterAds
