#pragma once

#include "kestrel/template/rewardsservice/IRewardsService.h"

namespace Kestrel::Template::Advertising {

/// Totals of the rewards collected since it was made, whatever their reason.
class AdvertisingDebuggingCurrencyContainer final : public Owner {
public:
    explicit AdvertisingDebuggingCurrencyContainer(Features::RewardsService::IRewardsService& rewardsService);

    Event<std::string> CurrencyChangedEvent;

    std::int64_t GetCurrency(const std::string& type) const { return m_Currencies.GetOr(type); }
    void ResetCurrency(const std::string& type);
    void RemoveCurrency(const std::string& type);
    std::vector<std::string> GetAllCurrencies() const { return m_Currencies.Keys(); }

private:
    OrderedMap<std::string, std::int64_t> m_Currencies;
};

} // namespace Kestrel::Template::Advertising
