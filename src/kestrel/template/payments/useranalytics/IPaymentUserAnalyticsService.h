/*
 * Gives read access to a player's purchase statistics and names the analytics properties they are
 * reported under. Changing the numbers goes through a separate debugger interface, so ordinary
 * users of the service see no setters.
 */
#pragma once

#include <cstdint>

namespace Kestrel::Template::Features::Payments::UserAnalytics {

namespace PaymentUserAnalyticsConstants {
inline constexpr auto PropTotalPurchasesCount = "total_purchase_count";
inline constexpr auto PropTotalSpentInVirtualPrice = "ltv_iap_usd_approx";
inline constexpr auto PropAverage5PurchaseSpentInVirtualPrice = "avg_5_purch_usd_approx";
inline constexpr auto PropDaysSinceLastPurchase = "days_since_last_purchase";
// How many of the latest purchases the average covers. The property name and the method names
// carry the same 5.
inline constexpr unsigned PurchasesToCountAverage = 5;
} // namespace PaymentUserAnalyticsConstants

/// What the player has bought, in the catalogue's approximate prices.
class IPaymentUserAnalyticsService {
public:
    // Lies below the ordinary day counts, which begin at 0 for a purchase made today.
    static constexpr std::int64_t NoPurchases = -1;

    virtual ~IPaymentUserAnalyticsService() = default;

    virtual void Init() = 0;

    virtual int TotalPurchasesCount() const = 0;
    virtual double TotalSpentInVirtualPrice() const = 0;
    // With fewer than five purchases it is the average of those there are, and 0 with none.
    virtual double AverageVirtualPriceOf5Purchases() const = 0;
    /// NoPurchases before the first.
    virtual std::int64_t DaysSinceLastPurchase() const = 0;
};

class IPaymentUserAnalyticsServiceDebugger {
public:
    virtual ~IPaymentUserAnalyticsServiceDebugger() = default;

    virtual void SetTotalPurchasesCount(int value) = 0;
    virtual void SetTotalSpentInVirtualPrice(double value) = 0;
    virtual void SetAverageVirtualPriceOf5Purchases(double value) = 0;
    virtual void SetDaysSinceLastPurchase(std::int64_t value) = 0;
};

} // namespace Kestrel::Template::Features::Payments::UserAnalytics
