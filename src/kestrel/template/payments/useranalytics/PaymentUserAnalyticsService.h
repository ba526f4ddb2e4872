/*
 * Declares the service that keeps purchase statistics and the model they are saved in. The model
 * holds the raw facts, and the service caches two values derived from them. Purchases and the
 * debug setters change the model, and the getters only read.
 */
#pragma once

#include "kestrel/platform/analytics/IAnalyticsManager.h"
#include "kestrel/platform/apptime/IAppTimeService.h"
#include "kestrel/platform/reinitialization/IReinitializationService.h"
#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"
#include "kestrel/template/payments/guarantor/IPaymentEventGuarantor.h"
#include "kestrel/template/payments/useranalytics/IPaymentUserAnalyticsService.h"

namespace Kestrel::Template::Features::Payments::UserAnalytics {

class PaymentUserAnalyticsStorage : public BaseSaveModel<PaymentUserAnalyticsStorage> {
public:
    int TotalPurchasesCount = 0;
    double TotalSpentInVirtualPrice = 0;
    /// Oldest first.
    std::vector<double> Last5PurchasesVirtualPrices;
    // Has a meaning only while the price list is not empty.
    DateTime LastPurchaseDate;

    // A new field must be named here too if it is to belong to the record.
    RECORD(TotalPurchasesCount, TotalSpentInVirtualPrice, Last5PurchasesVirtualPrices, LastPurchaseDate)
};

// The participant base is private: only the service can pass itself on as one, which it does in
// `Init`.
class PaymentUserAnalyticsService final : public IPaymentUserAnalyticsService,
                                          public IPaymentUserAnalyticsServiceDebugger,
                                          private Platform::Reinitialization::IReinitializationParticipant {
public:
    PaymentUserAnalyticsService(PaymentUserAnalyticsStorage& storage, Guarantor::IPaymentEventGuarantor& guarantor,
        Platform::Analytics::IAnalyticsManager& analyticsManager, Platform::AppTime::IAppTimeService& appTimeService,
        Platform::Reinitialization::IReinitializationService& reinitializationService);

    void Init() override;
    int TotalPurchasesCount() const override { return m_Storage.TotalPurchasesCount; }
    double TotalSpentInVirtualPrice() const override { return m_Storage.TotalSpentInVirtualPrice; }
    double AverageVirtualPriceOf5Purchases() const override { return m_Average; }
    std::int64_t DaysSinceLastPurchase() const override { return m_DaysSinceLastPurchase; }

    void SetTotalPurchasesCount(int value) override;
    void SetTotalSpentInVirtualPrice(double value) override;
    void SetAverageVirtualPriceOf5Purchases(double value) override;
    void SetDaysSinceLastPurchase(std::int64_t value) override;

private:
    Task<> Reinitialize(ReinitializationProgress) override;
    void OnProductPurchased(const Platform::Payments::PaymentServiceEventsData::Purchase& purchase);
    // Refreshes the cached values from the storage. It reports nothing, so `ApplyStats` has to
    // follow.
    void ReadStats();
    void ApplyStats();
    void SaveAndApply();
    DateTime Now() const;

    // The service owns none of these references, so they must outlive it.
    PaymentUserAnalyticsStorage& m_Storage;
    Guarantor::IPaymentEventGuarantor& m_PaymentEventGuarantor;
    Platform::Analytics::IAnalyticsManager& m_AnalyticsManager;
    Platform::AppTime::IAppTimeService& m_AppTimeService;
    Platform::Reinitialization::IReinitializationService& m_ReinitializationService;
    // Not saved. It is 0 until `Init` has read the storage.
    double m_Average = 0;
    // Does not grow by itself as days pass. It is counted anew at `Init`, at a reinitialization
    // and at a purchase.
    std::int64_t m_DaysSinceLastPurchase = NoPurchases;
};

} // namespace Kestrel::Template::Features::Payments::UserAnalytics
