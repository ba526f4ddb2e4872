/*
 * Connects the shop popup to the service that decides on advertisements for boosters. The
 * constructor only stores the two references, so both objects must outlive the system, and the
 * work of connecting them is left to `Init`.
 */
#pragma once

#include "game/features/boosters/boostersbyadvertising/IBoostersByAdvertisingService.h"
#include "game/features/economy/shoppopup/IShopPopupSystem.h"

namespace Features::BoostersByAdvertising {

class IBoostersByAdvertisingSystem {
public:
    virtual ~IBoostersByAdvertisingSystem() = default;

    virtual void Init() = 0;
};

/// Counts the times that the shop opens for a booster.
class BoostersByAdvertisingSystem final : public IBoostersByAdvertisingSystem, public Owner {
public:
    BoostersByAdvertisingSystem(IBoostersByAdvertisingService& service, ShopPopup::IShopPopupSystem& shop)
        : m_Service(service), m_Shop(shop)
    {
    }

    void Init() override;

private:
    IBoostersByAdvertisingService& m_Service;
    ShopPopup::IShopPopupSystem& m_Shop;
};

} // namespace Features::BoostersByAdvertising
