#pragma once

#include <cstdint>

namespace Kestrel::Template::Features::Payments::UserAnalytics {

/// What the player has bought, in the catalogue's approximate prices.
class IPaymentUserAnalyticsService {
public:
    static constexpr std::int64_t NoPurchases = -1;

    virtual ~IPaymentUserAnalyticsService() = default;

    virtual int TotalPurchasesCount() const = 0;
    virtual double TotalSpentInVirtualPrice() const = 0;
    virtual double AverageVirtualPriceOf5Purchases() const = 0;
    /// NoPurchases before the first.
    virtual std::int64_t DaysSinceLastPurchase() const = 0;
};

class EmptyPaymentUserAnalyticsService final : public IPaymentUserAnalyticsService {
public:
    int TotalPurchasesCount() const override { return 0; }
    double TotalSpentInVirtualPrice() const override { return 0; }
    double AverageVirtualPriceOf5Purchases() const override { return 0; }
    std::int64_t DaysSinceLastPurchase() const override { return NoPurchases; }
};

} // namespace Kestrel::Template::Features::Payments::UserAnalytics
