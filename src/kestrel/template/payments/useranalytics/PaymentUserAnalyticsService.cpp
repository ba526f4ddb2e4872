/*
 * Turns purchase events into saved totals and publishes them as user properties. A purchase
 * changes the storage, `ReadStats` derives the average and the day count from it, and
 * `SaveAndApply` stores and reports the result. `Init` hooks the service up and reports what was
 * saved earlier. The debug setters write the storage too, so that a later `ReadStats` agrees with
 * them.
 */
#include "kestrel/template/payments/useranalytics/PaymentUserAnalyticsService.h"

#include "kestrel/platform/apptime/AppTimeUtils.h"

#include <numeric>

namespace Kestrel::Template::Features::Payments::UserAnalytics {

using namespace PaymentUserAnalyticsConstants;

PaymentUserAnalyticsService::PaymentUserAnalyticsService(PaymentUserAnalyticsStorage& storage,
    Guarantor::IPaymentEventGuarantor& guarantor, Platform::Analytics::IAnalyticsManager& analyticsManager,
    Platform::AppTime::IAppTimeService& appTimeService,
    Platform::Reinitialization::IReinitializationService& reinitializationService)
    : m_Storage(storage),
      m_PaymentEventGuarantor(guarantor),
      m_AnalyticsManager(analyticsManager),
      m_AppTimeService(appTimeService),
      m_ReinitializationService(reinitializationService)
{
}

void PaymentUserAnalyticsService::Init()
{
    m_ReinitializationService.AddParticipant(*this);
    // Registered before `ReadStats`, so a purchase delivered during registration would already be
    // counted below.
    m_PaymentEventGuarantor.RegisterProductPurchasedListener(
        "PayUserAnalytics", [this](const auto& purchase) { OnProductPurchased(purchase); });
    ReadStats();
    ApplyStats();
}

Task<> PaymentUserAnalyticsService::Reinitialize(ReinitializationProgress)
{
    // The cached values are derived anew from the storage. There is nothing to save, since the
    // storage itself is not changed here.
    ReadStats();
    ApplyStats();
    return {};
}

void PaymentUserAnalyticsService::OnProductPurchased(
    const Platform::Payments::PaymentServiceEventsData::Purchase& purchase)
{
    // Without a product there is no price, so the purchase is not counted at all.
    if (!purchase.Product)
        return;
    const double price = purchase.Product->Product.VirtualPrice;
    ++m_Storage.TotalPurchasesCount;
    m_Storage.TotalSpentInVirtualPrice += price;
    m_Storage.LastPurchaseDate = Now();

    std::vector<double>& prices = m_Storage.Last5PurchasesVirtualPrices;
    prices.push_back(price);
    // Drops the oldest prices: 1, 2, 3, 4, 5 and a new 6 leave 2 to 6, with an average of 4.
    while (prices.size() > PurchasesToCountAverage)
        prices.erase(prices.begin());

    ReadStats();
    SaveAndApply();
}

void PaymentUserAnalyticsService::ReadStats()
{
    const std::vector<double>& prices = m_Storage.Last5PurchasesVirtualPrices;
    // The price list decides whether there were purchases, not `TotalPurchasesCount`. This also
    // keeps an unset date out of the subtraction.
    if (prices.empty()) {
        m_Average = 0;
        m_DaysSinceLastPurchase = NoPurchases;
    } else {
        m_Average = std::accumulate(prices.begin(), prices.end(), 0.0) / static_cast<double>(prices.size());
        m_DaysSinceLastPurchase = (Now() - m_Storage.LastPurchaseDate).Days();
    }
}

void PaymentUserAnalyticsService::ApplyStats()
{
    m_AnalyticsManager.SetUserProperty(PropTotalPurchasesCount, TotalPurchasesCount());
    m_AnalyticsManager.SetUserProperty(PropTotalSpentInVirtualPrice, ToText(TotalSpentInVirtualPrice(), "0.00"));
    m_AnalyticsManager.SetUserProperty(PropAverage5PurchaseSpentInVirtualPrice, ToText(m_Average, "0.00"));
    m_AnalyticsManager.SetUserProperty(PropDaysSinceLastPurchase, m_DaysSinceLastPurchase);
}

void PaymentUserAnalyticsService::SaveAndApply()
{
    m_Storage.Save();
    ApplyStats();
}

void PaymentUserAnalyticsService::SetTotalPurchasesCount(int value)
{
    m_Storage.TotalPurchasesCount = value;
    SaveAndApply();
}

void PaymentUserAnalyticsService::SetTotalSpentInVirtualPrice(double value)
{
    m_Storage.TotalSpentInVirtualPrice = value;
    SaveAndApply();
}

void PaymentUserAnalyticsService::SetAverageVirtualPriceOf5Purchases(double value)
{
    m_Average = value;
    // Fills the whole window, so the average can be derived again. After five times 2, a purchase
    // at 7 gives (4 × 2 + 7) / 5 = 3.
    m_Storage.Last5PurchasesVirtualPrices.assign(PurchasesToCountAverage, value);
    SaveAndApply();
}

void PaymentUserAnalyticsService::SetDaysSinceLastPurchase(std::int64_t value)
{
    m_Storage.LastPurchaseDate = Now().AddDays(-static_cast<double>(value));
    m_DaysSinceLastPurchase = value;
    // With an empty list `ReadStats` would go back to `NoPurchases` and ignore the date, so one
    // price is put in.
    if (value != NoPurchases && m_Storage.Last5PurchasesVirtualPrices.empty())
        m_Storage.Last5PurchasesVirtualPrices.push_back(1);
    SaveAndApply();
}

DateTime PaymentUserAnalyticsService::Now() const
{
    // Purchase dates and day counts use this one clock, so their difference is consistent.
    return Platform::AppTime::AppTimeUtils::TimestampToUtcTime(m_AppTimeService.GetCurrentTimestamp());
}

} // namespace Kestrel::Template::Features::Payments::UserAnalytics
