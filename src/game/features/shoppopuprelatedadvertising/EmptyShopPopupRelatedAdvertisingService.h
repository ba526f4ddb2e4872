/*
 * Implements the shop's advertising interface with nothing behind it: registrations, settings and
 * counts are dropped.
 */
#pragma once

#include "game/features/shoppopuprelatedadvertising/IShopPopupRelatedAdvertisingService.h"

namespace Features::ShopPopupRelatedAdvertising {

class EmptyShopPopupRelatedAdvertisingService : public IShopPopupRelatedAdvertisingService {
public:
    void RegisterFeature(const std::string&, const std::string&) override {}
    void SetActiveSettings(const std::string&, std::optional<ShopPopupRelatedAdvertisingSettings>) override {}
    void IncreaseShopPopupDisplayedCount(const std::string&) override {}
    void ResetShopPopupDisplayedCount(const std::string&) override {}
    // Refuses whatever the arguments are, so a caller that asks first gets no advertisement for a
    // booster.
    bool CanUseAdsForBooster(const std::string&, int, bool) override { return false; }
};

} // namespace Features::ShopPopupRelatedAdvertising
