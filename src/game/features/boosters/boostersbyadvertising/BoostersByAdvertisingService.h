/*
 * Keeps two flags for the current level: whether ads are allowed, and whether they have been
 * available yet. Both start false, so ads stay off until a level start is reported. The shop
 * advertising service holds the popup count itself.
 */
#pragma once

#include "game/features/boosters/boostersbyadvertising/IBoostersByAdvertisingService.h"
#include "game/features/economy/shoppopuprelatedadvertising/IShopPopupRelatedAdvertisingService.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeLevelsService.h"
#include "game/features/progress/levels/ILevelsService.h"

namespace Features::BoostersByAdvertising {

class BoostersByAdvertisingService final : public IBoostersByAdvertisingService, public Owner {
public:
    BoostersByAdvertisingService(DailyWeeklyChallenge::IDailyWeeklyChallengeLevelsService& challengeLevels,
        ShopPopupRelatedAdvertising::IShopPopupRelatedAdvertisingService& shopAdvertising,
        Levels::ILevelsService& levels)
        : m_ChallengeLevels(challengeLevels), m_ShopAdvertising(shopAdvertising), m_Levels(levels)
    {
    }

    void Init() override;
    void IncreaseShopPopupDisplayedCount() override;
    // Not a plain getter: a positive answer is remembered for the level.
    bool IsCanUseAdsForBooster(int price) override;

private:
    void AllowAds();
    // Leaves the second flag alone; `AllowAds` clears it.
    void ForbidAds();

    DailyWeeklyChallenge::IDailyWeeklyChallengeLevelsService& m_ChallengeLevels;
    ShopPopupRelatedAdvertising::IShopPopupRelatedAdvertisingService& m_ShopAdvertising;
    Levels::ILevelsService& m_Levels;
    bool m_IsCanUseAdsInCurrentLevel = false;
    bool m_IsAdsWasAvailableOnceInCurrentLevel = false;
};

} // namespace Features::BoostersByAdvertising
