#pragma once

#include "kestrel/template/rewardsservice/IRewardsService.h"

namespace Kestrel::Template::Features::Payments::Debugging {

/// Sums up every collected reward by its type.
class PaymentDebuggingCurrencies final : public Owner {
public:
    Event<std::string> CurrencyChangedEvent;

    explicit PaymentDebuggingCurrencies(RewardsService::IRewardsService& rewardsService);

    std::int64_t GetCurrency(const std::string& type) const { return m_Currencies.GetOr(type); }
    void ResetCurrency(const std::string& type);
    void RemoveCurrency(const std::string& type);
    std::vector<std::string> GetAllCurrencies() const { return m_Currencies.Keys(); }

private:
    OrderedMap<std::string, std::int64_t> m_Currencies;
};

} // namespace Kestrel::Template::Features::Payments::Debugging
