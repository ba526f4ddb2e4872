/*
 * Connects coins to the rewards visuals and to the shop.
 */
#include "game/features/economy/currencycoins/CurrencyCoinsSystem.h"

#include "game/features/economy/currencycoins/CurrencyCoinsConstants.h"

namespace Features::CurrencyCoins {

void CurrencyCoinsSystem::Init()
{
    using namespace CurrencyCoinsConstants;
    using enum RewardSystemResourceType;
    // All three kinds use the same name, the one the service registers its collector under, so a
    // coin reward finds its visuals.
    m_Rewards[Icon].RegisterResource(CurrencyCoinsName, CurrencyCoinsRewardResourcePath);
    m_Rewards[Container].RegisterResource(CurrencyCoinsName, CurrencyCoinsRewardContainerResourcePath);
    m_Rewards[Trail].RegisterResource(CurrencyCoinsName, CurrencyCoinsRewardResourceTrail);

    // An open popup answers a refusal itself.
    m_Coins.OnCoinsNotEnough.Subscribe(this, [this](const std::string& reason, std::int64_t, const Json&) {
        // Checked at the moment of refusal, not when subscribing.
        if (!m_Popups.HasPopups())
            m_Shop.ShowPopupFromNoCoins(reason);
    });
}

} // namespace Features::CurrencyCoins
