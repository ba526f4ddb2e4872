/*
 * Offers the test screen a total for each reward type, along with an event that names the type
 * whose total changed. The event carries no amount, so a listener asks GetCurrency() for it.
 */
#pragma once

#include "kestrel/template/rewardsservice/IRewardsService.h"

namespace Kestrel::Template::Advertising {

/// Totals of the rewards collected since it was made, whatever their reason.
class IAdvertisingDebuggingCurrencyContainer {
public:
    virtual ~IAdvertisingDebuggingCurrencyContainer() = default;

    // Also raised after a removal, when the type is no longer among GetAllCurrencies().
    Event<std::string> CurrencyChangedEvent;

    virtual std::int64_t GetCurrency(const std::string& type) const = 0;
    // The type stays listed with a total of 0.
    virtual void ResetCurrency(const std::string& type) = 0;
    // The type leaves the list until a reward of that type is collected again.
    virtual void RemoveCurrency(const std::string& type) = 0;
    virtual std::vector<std::string> GetAllCurrencies() const = 0;
};

class AdvertisingDebuggingCurrencyContainer final : public Owner, public IAdvertisingDebuggingCurrencyContainer {
public:
    explicit AdvertisingDebuggingCurrencyContainer(Features::RewardsService::IRewardsService& rewardsService);

    std::int64_t GetCurrency(const std::string& type) const override { return m_Currencies.GetOr(type); }
    void ResetCurrency(const std::string& type) override;
    void RemoveCurrency(const std::string& type) override;
    std::vector<std::string> GetAllCurrencies() const override { return m_Currencies.Keys(); }

private:
    OrderedMap<std::string, std::int64_t> m_Currencies;
};

} // namespace Kestrel::Template::Advertising
