/*
 * Adds up collected rewards by type and announces each change with the type's name. The
 * subscription made in the constructor is what adds; ResetCurrency() and RemoveCurrency() stay
 * silent for a type that has no entry.
 */
#include "kestrel/template/advertising/debugging/AdvertisingDebuggingCurrencyContainer.h"

namespace Kestrel::Template::Advertising {

AdvertisingDebuggingCurrencyContainer::AdvertisingDebuggingCurrencyContainer(
    Features::RewardsService::IRewardsService& rewardsService)
{
    rewardsService.OnRewardsCollected.Subscribe(this, [this](const auto&, const auto& result, const auto&) {
        for (const RewardPtr& reward : result.CollectedRewards) {
            std::int64_t& total = m_Currencies[reward->Type];
            // Adding as unsigned makes an overflow wrap around, where signed addition would be
            // undefined behaviour.
            total = static_cast<std::int64_t>(
                static_cast<std::uint64_t>(total) + static_cast<std::uint64_t>(reward->Amount));
            // Raised after the total is stored, because listeners read it back through
            // GetCurrency().
            CurrencyChangedEvent.SafeInvoke(reward->Type);
        }
    });
}

void AdvertisingDebuggingCurrencyContainer::ResetCurrency(const std::string& type)
{
    // TryGet() avoids creating an entry for an unknown type, as the index operator above does.
    if (std::int64_t* total = m_Currencies.TryGet(type)) {
        *total = 0;
        CurrencyChangedEvent.SafeInvoke(type);
    }
}

void AdvertisingDebuggingCurrencyContainer::RemoveCurrency(const std::string& type)
{
    if (m_Currencies.erase(type) > 0)
        CurrencyChangedEvent.SafeInvoke(type);
}

} // namespace Kestrel::Template::Advertising
