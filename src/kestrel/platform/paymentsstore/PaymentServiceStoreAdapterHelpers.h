#pragma once

#include "hosted/store/IStore.h"
#include "kestrel/platform/payments/IPaymentDatabase.h"
#include "kestrel/platform/payments/IPaymentServiceAdapter.h"
#include "kestrel/platform/paymentsstore/PaymentServiceStoreAdapterHooks.h"

namespace Kestrel::Platform::PaymentsStore::Internal {

/// None when the receipt has no order id, or is no receipt.
std::optional<std::string> TryExtractOrderId(const std::string& receipt);

/// Registers products with a running store, one request at a time.
class PaymentServiceStoreAdapterFetchAdditionalProductsHelper final : public Owner {
public:
    PaymentServiceStoreAdapterFetchAdditionalProductsHelper(Hosted::Store::IStore& store, Logger logger);

    /// A failure is logged, and not retried.
    Task<> FetchNewProducts(std::vector<Hosted::Store::ProductDefinition> definitions);

private:
    Hosted::Store::IStore& m_Store;
    Logger m_Logger;
    bool m_FetchInProgress = false;
    bool m_RequestingProducts = false;
};

class PaymentServiceStoreAdapterIosPromotionalPurchaseHelper final : public Owner {
public:
    PaymentServiceStoreAdapterIosPromotionalPurchaseHelper(
        IPaymentServiceStoreAdapterIosPromoPurchase& iosPromoPurchase, Hosted::Store::IStore& store, Logger logger);

    void SetupBuilder(Hosted::Store::StoreConfiguration& configuration);
    void RegisterProducts();

private:
    void SetVisibility(const std::vector<std::string>& storeIds, Hosted::Store::PromotionVisibility visibility);
    Task<> OnApplePromotionalPurchase(std::string storeId);

    IPaymentServiceStoreAdapterIosPromoPurchase& m_IosPromoPurchase;
    Hosted::Store::IStore& m_Store;
    Logger m_Logger;
};

void SetupGoogleCallbacks(
    Hosted::Store::StoreConfiguration& configuration, IPaymentServiceStoreAdapterGoogleCallbacks& hook, Logger logger);

/// Buys a subscription, or switches to it from the active one of its group.
struct PaymentServiceStoreAdapterSubscriptionHelper {
    const Logger& Log;
    Hosted::Store::IStore& Store;
    const Payments::IPaymentDatabase& Database;
    const Payments::IPaymentServiceAdapter& Adapter;

    void PurchaseSubscription(const Payments::PaymentProduct& product) const;

private:
    std::optional<Payments::PaymentProduct> FindActive(const Payments::PaymentProduct& product) const;
};

} // namespace Kestrel::Platform::PaymentsStore::Internal
