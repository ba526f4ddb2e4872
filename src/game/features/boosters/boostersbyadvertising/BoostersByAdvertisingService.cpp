/*
 * Decides whether a booster may be paid for with ads in the current level. Level events open and
 * close the permission, and the shop advertising service judges the price and the popup count.
 * Once ads have been available in a level, later queries in that level say so.
 */
#include "game/features/boosters/boostersbyadvertising/BoostersByAdvertisingService.h"

#include "game/features/boosters/boostersbyadvertising/BoostersByAdvertisingConfigs.h"
#include "game/features/economy/advertising/AdvertisingConstants.h"

namespace Features::BoostersByAdvertising {

using BoostersByAdvertisingConstants::FeatureId;

void BoostersByAdvertisingService::Init()
{
    m_ShopAdvertising.RegisterFeature(FeatureId, Advertising::AdvertisingConstants::Places::GetBooster);

    m_Levels.OnLevelStarted.Subscribe(this, &BoostersByAdvertisingService::AllowAds);
    m_Levels.OnWinLevel.Subscribe(this, &BoostersByAdvertisingService::ForbidAds);
    m_Levels.OnLevelInterrupted.Subscribe(this, &BoostersByAdvertisingService::ForbidAds);
    m_ChallengeLevels.OnLevelStarted.Subscribe(this, &BoostersByAdvertisingService::ForbidAds);
    m_ShopAdvertising.CanUseAdsNowChanged.Subscribe(this, [this](const std::string& featureId) {
        // The event covers all registered features, so those of others are dropped.
        if (featureId == FeatureId)
            OnCanUseAdsNowChanged.SafeInvoke();
    });
}

void BoostersByAdvertisingService::AllowAds()
{
    m_IsCanUseAdsInCurrentLevel = true;
    // Each level starts afresh, with the popup count reset as well.
    m_IsAdsWasAvailableOnceInCurrentLevel = false;
    m_ShopAdvertising.ResetShopPopupDisplayedCount(FeatureId);
    OnCanUseAdsNowChanged.SafeInvoke();
}

void BoostersByAdvertisingService::ForbidAds()
{
    m_IsCanUseAdsInCurrentLevel = false;
    OnCanUseAdsNowChanged.SafeInvoke();
}

void BoostersByAdvertisingService::IncreaseShopPopupDisplayedCount()
{
    // Popups count only until ads have first become available in the level.
    if (m_IsCanUseAdsInCurrentLevel && !m_IsAdsWasAvailableOnceInCurrentLevel)
        m_ShopAdvertising.IncreaseShopPopupDisplayedCount(FeatureId);
}

bool BoostersByAdvertisingService::IsCanUseAdsForBooster(int price)
{
    if (!m_IsCanUseAdsInCurrentLevel)
        return false;
    const bool canUseAds =
        m_ShopAdvertising.CanUseAdsForBooster(FeatureId, price, !m_IsAdsWasAvailableOnceInCurrentLevel);
    // This query changes state: after the first true, later calls pass false as the last argument
    // until a new level resets it.
    m_IsAdsWasAvailableOnceInCurrentLevel |= canUseAds;
    return canUseAds;
}

} // namespace Features::BoostersByAdvertising
