#pragma once

#include "kestrel/template/rewardsservice/IRewardsService.h"

namespace Kestrel::Template::Features::Payments::Debugging {

/// What the test screen shows of the collected rewards, by type.
class IPaymentDebuggingCurrencies {
public:
    virtual ~IPaymentDebuggingCurrencies() = default;

    Event<std::string> CurrencyChangedEvent;

    /// 0 for an unknown type.
    virtual std::int64_t GetCurrency(const std::string& type) const = 0;
    virtual void ResetCurrency(const std::string& type) = 0;
    virtual void RemoveCurrency(const std::string& type) = 0;
    virtual std::vector<std::string> GetAllCurrencies() const = 0;
};

/// Sums up every collected reward by its type.
class PaymentDebuggingCurrencies final : public IPaymentDebuggingCurrencies, public Owner {
public:
    explicit PaymentDebuggingCurrencies(RewardsService::IRewardsService& rewardsService);

    std::int64_t GetCurrency(const std::string& type) const override { return m_Currencies.GetOr(type); }
    void ResetCurrency(const std::string& type) override;
    void RemoveCurrency(const std::string& type) override;
    std::vector<std::string> GetAllCurrencies() const override { return m_Currencies.Keys(); }

private:
    OrderedMap<std::string, std::int64_t> m_Currencies;
};

} // namespace Kestrel::Template::Features::Payments::Debugging
