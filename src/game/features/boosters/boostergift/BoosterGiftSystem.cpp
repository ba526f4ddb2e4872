/*
 * Links the level's start to the gift's popup. When a level is prepared the service is asked for
 * its reward, and if that is paid, the rewards event comes back here and opens the popup with what
 * was collected. Init also registers the containers in which the popup shows the four boosters.
 */
#include "game/features/boosters/boostergift/BoosterGiftSystem.h"

#include "game/features/boosters/boostereightcell/BoosterEightCellConstants.h"
#include "game/features/boosters/boostergift/BoosterGiftConstants.h"
#include "game/features/boosters/boostermagnet/BoosterMagnetConstants.h"
#include "game/features/boosters/boostershuffle/BoosterShuffleConstants.h"
#include "game/features/boosters/boosterundo/BoosterUndoConstants.h"

namespace Features::BoosterGift {

using namespace BoosterGiftConstants;

void BoosterGiftSystem::Init()
{
    // Subscribed ahead of LevelPrepared, so that no gift can be paid before there is a listener to
    // present it.
    m_Rewards.OnRewardsCollected.Subscribe(this, &BoosterGiftSystem::OnRewardsCollected);
    m_BoardScreen.LevelPrepared.Subscribe(this, [this] { m_Service.CollectLevelReward(); });

    auto& containers = m_RewardViews[RewardSystemResourceType::Container];
    // The four share one container resource, and the variant sets it apart from other containers
    // of the same type. A new kind of booster in a gift needs its currency name here.
    for (const char* type : {BoosterMagnet::BoosterMagnetConstants::CurrencyName,
             BoosterUndo::BoosterUndoConstants::CurrencyName, BoosterEightCell::BoosterEightCellConstants::CurrencyName,
             BoosterShuffle::BoosterShuffleConstants::CurrencyName})
        containers.RegisterResource(type, RewardContainerPath, RewardContainerVariant);
}

void BoosterGiftSystem::OnRewardsCollected(
    const std::string& reason, const RewardsCollectionResult& result, const Json&)
{
    using Kestrel::Platform::PopupManager::ShowParams;
    // The event covers rewards from other sources too, and the reason picks out the gift's own.
    if (reason == RewardReason)
        m_Popups.ShowPopup(
            PopupAssetPath, ShowParams::Silent("Game", {{PopupRewardsParamKey, result.CollectedRewards}}));
}

} // namespace Features::BoosterGift
