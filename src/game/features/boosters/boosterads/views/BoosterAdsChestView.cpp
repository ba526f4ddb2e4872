/*
 * Shows one chest: it passes on clicks with its number, and on request reveals the reward that
 * fits its role. The reward is fetched from the service first, then come a delay, the opening
 * signal and the reward's view. The popup reads the same stored reward later for the flight.
 */
#include "game/features/boosters/boosterads/views/BoosterAdsChestView.h"

#include "game/features/boosters/boosterads/BoosterAdsConstants.h"

namespace Features::BoosterAds {

using namespace BoosterAdsConstants;

REGISTER_QML_TYPE(BoosterAdsRewardItemViewTextContainer)
REGISTER_QML_TYPE(BoosterAdsChestView)

void BoosterAdsChestView::Construct(IRewardsSystem& rewardsSystem, IBoosterAdsService& service)
{
    m_RewardsSystem = &rewardsSystem;
    m_Service = &service;
}

void BoosterAdsChestView::OnCreate()
{
    m_Button->OnClick.Subscribe(this, [this] { OnChestClicked.SafeInvoke(m_ChestNumber); });
}

Task<> BoosterAdsChestView::ShowRewardView(bool isSelected)
{
    // Known from the start, as a quick player can take it before it shows.
    m_Reward =
        isSelected ? m_Service->GetFirstChestReward(m_ChestNumber) : m_Service->GetSecondChestReward(m_ChestNumber);
    // Picked and left chests have separate delays, so they can open one after the other.
    co_await Wait::Seconds(isSelected ? m_AwaitIfSelected : m_AwaitIfNoSelected);
    // Sent before the view is created, so the lid does not wait for it.
    emit opened();

    // Only coins have a container of their own; every other type shares the booster one, with an
    // icon looked up by type.
    const auto container = co_await m_RewardsSystem->CreateAndFillContainerByKeys(
        m_Reward.Type == RewardTypeCoins ? BoosterAdsCoinsContainer : BoosterAdsBoosterContainer,
        (*m_RewardsSystem)[RewardSystemResourceType::Icon].GetResource(m_Reward.Type), m_RewardContainerTarget);
    // A container of another kind is left as it was created, without amount or shift.
    if (const auto text = container.As<BoosterAdsRewardItemViewTextContainer>()) {
        text->SetValue(m_Reward.Amount);
        text->ApplyShift(m_RewardContainerShift);
    }
}

} // namespace Features::BoosterAds
