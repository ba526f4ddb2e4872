#pragma once

#include "engine/core/Core.h"

// The store adapter uses each of these when the game binds it.
namespace Kestrel::Platform::PaymentsStore {

class IPaymentServiceStoreAdapterForegroundMonitor {
public:
    virtual ~IPaymentServiceStoreAdapterForegroundMonitor() = default;

    Event<> AppEntersForeground;
};

class IPaymentServiceStoreAdapterGoogleCallbacks {
public:
    virtual ~IPaymentServiceStoreAdapterGoogleCallbacks() = default;

    virtual bool ListenToServiceDisconnect() const = 0;
    virtual void OnServiceDisconnect() = 0;
    virtual bool ListenToProductQueryFailed() const = 0;
    virtual void OnProductQueryFailed(int retryCount) = 0;
};

/// Products that are sold on the store's own page.
class IPaymentServiceStoreAdapterIosPromoPurchase {
public:
    virtual ~IPaymentServiceStoreAdapterIosPromoPurchase() = default;

    /// The store holds the purchase until this ends.
    virtual Task<> ProcessPromotionalPurchase(std::string storeId) = 0;
    virtual std::optional<std::vector<std::string>> GetPromotionalStoreIds() const = 0;
    virtual std::optional<std::vector<std::string>> GetPromotionalStoreIdsToDisable() const = 0;
};

} // namespace Kestrel::Platform::PaymentsStore
