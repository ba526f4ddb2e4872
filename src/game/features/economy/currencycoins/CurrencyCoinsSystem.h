/*
 * Declares the link between coins, their visuals and the shop. The service only raises an event on
 * a refused charge, and this system reacts, so the service needs no knowledge of popups.
 */
#pragma once

#include "game/features/economy/currencycoins/ICurrencyCoinsService.h"
#include "game/features/economy/shoppopup/IShopPopupSystem.h"
#include "kestrel/template/rewardsservice/IRewardsSystem.h"

namespace Features::CurrencyCoins {

class ICurrencyCoinsSystem {
public:
    virtual ~ICurrencyCoinsSystem() = default;

    virtual void Init() = 0;
};

/// Registers how coins look, and opens the shop when they run short.
class CurrencyCoinsSystem final : public ICurrencyCoinsSystem, public Owner {
public:
    CurrencyCoinsSystem(IRewardsSystem& rewards, ICurrencyCoinsService& coins,
        Kestrel::Platform::PopupManager::IPopupManager& popups, ShopPopup::IShopPopupSystem& shop)
        : m_Rewards(rewards), m_Coins(coins), m_Popups(popups), m_Shop(shop)
    {
    }

    // Must run before a charge is refused, or the shop will not open for it.
    void Init() override;

private:
    IRewardsSystem& m_Rewards;
    ICurrencyCoinsService& m_Coins;
    // Only asked whether a popup is open.
    Kestrel::Platform::PopupManager::IPopupManager& m_Popups;
    ShopPopup::IShopPopupSystem& m_Shop;
};

} // namespace Features::CurrencyCoins
