/*
 * Passes the shop's popup requests on to the service, which keeps the count.
 */
#include "game/features/boosters/boostersbyadvertising/BoostersByAdvertisingSystem.h"

#include "game/features/boosters/boostersbyadvertising/BoostersByAdvertisingConfigs.h"

namespace Features::BoostersByAdvertising {

void BoostersByAdvertisingSystem::Init()
{
    m_Shop.ShowPopupDisplayRequested.Subscribe(this, [this](const std::string& place) {
        // Popups opened from other places do not count towards booster ads.
        if (place == BoostersByAdvertisingConstants::ShopPlace)
            m_Service.IncreaseShopPopupDisplayedCount();
    });
}

} // namespace Features::BoostersByAdvertising
