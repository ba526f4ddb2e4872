#pragma once

#include "kestrel/platform/payments/PaymentRecords.h"
#include "kestrel/platform/payments/PaymentSettings.h"

namespace Kestrel::Platform::Payments {

/// The adapter's own failures. The store's carry its reason codes.
namespace PaymentErrors {
inline constexpr int NotReadyErrorCode = -102;
inline constexpr auto NotReadyError = "NotReady";
inline constexpr int NoStoreServicesErrorCode = -103;
inline constexpr auto NoStoreServicesError = "ServicesNotAvailable";
} // namespace PaymentErrors

class IPaymentServiceAdapterCallbacks {
public:
    virtual ~IPaymentServiceAdapterCallbacks() = default;

    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(int errorCode, const std::string& errorMessage) = 0;
    virtual void OnPurchaseDeferred(const std::string& storeId) = 0;
    /// Also for what nobody asked for: transactions of an earlier run, renewals, restored purchases.
    virtual void OnPurchaseFinished(const std::string& storeId, bool purchaseRestored, const std::string& transactionId,
        const std::optional<std::string>& orderId) = 0;
    virtual void OnPurchaseFailed(
        const std::string& storeId, bool canceled, int errorCode, const std::string& errorMessage) = 0;
    virtual void OnRestoreStarted(bool calledManually) = 0;
    virtual void OnRestoreFinished(bool calledManually) = 0;
};

/// The purchase service's side of a store.
class IPaymentServiceAdapter {
public:
    virtual ~IPaymentServiceAdapter() = default;

    virtual bool Ready() const = 0;
    /// May end before the store is ready. The callbacks must live as long as the game.
    virtual Task<> Init(IPaymentServiceAdapterSettings settings, IPaymentServiceAdapterCallbacks* callbacks) = 0;
    virtual Task<> UpdateConfigs() = 0;
    /// Answered by exactly one of finished, failed and deferred, possibly before it returns.
    virtual void Purchase(const PaymentProduct& product) = 0;
    /// Always answered by `OnRestoreFinished(true)`.
    virtual void Restore() = 0;
    virtual std::optional<PaymentProductLocalInfo> GetLocalInfo(const PaymentProduct& product) const = 0;
    virtual bool EnableFeature(const std::string& featureName, bool enabled) = 0;
    virtual std::optional<PaymentSubscriptionInfo> GetSubscriptionInfo(const PaymentProduct& product) const = 0;
};

} // namespace Kestrel::Platform::Payments
