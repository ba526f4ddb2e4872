#pragma once

#include "kestrel/platform/payments/IPaymentDatabase.h"

namespace Kestrel::Platform::Payments {

/// What a buyer wants reported with a purchase.
using PaymentExtraArgs = OrderedMap<std::string, std::string>;

/// The keys that a finished purchase adds to its extra data.
namespace PaymentExtraArgsConstants {
inline constexpr auto TransactionId = "transaction_Id";
inline constexpr auto OrderId = "order_Id";
} // namespace PaymentExtraArgsConstants

enum class PaymentAsyncResultState { Failed, Canceled, Deferred, Purchased };

struct PaymentAsyncResult {
    PaymentAsyncResultState State = PaymentAsyncResultState::Failed;
    /// Already granted. Empty unless the state is Purchased.
    PaymentRewardsList Rewards = {};
};

namespace PaymentServiceEventsData {

struct InitFailed {
    int Code = 0;
    std::string Message;
};

struct Restore {
    bool CalledManually = false;
};

struct Purchase {
    /// Null when the store finished something that the game can't attribute to an offer.
    PaymentProductForPlacePtr Product;
    PaymentExtraArgs ExtraData;
    /// The buyer was waiting for this answer.
    bool IsInitiatedByUser = false;
};

struct PurchaseFailed {
    PaymentProductForPlacePtr Product;
    bool Canceled = false;
    int Code = 0;
    std::string Message;
    PaymentExtraArgs ExtraData;
};

} // namespace PaymentServiceEventsData

/// The events of every step of a purchase and a restore.
struct IPaymentServiceEvents {
    Event<> ServiceInitialized;
    Event<PaymentServiceEventsData::InitFailed> ServiceInitializationFailed;
    Event<> PurchaseProcessStarted;
    /// After every answer of the store that leaves no purchase open, asked for or not.
    Event<> PurchaseProcessEnded;
    Event<PaymentServiceEventsData::Restore> RestoreProcessStarted;
    Event<PaymentServiceEventsData::Restore> RestoreProcessEnded;
    Event<PaymentServiceEventsData::Purchase> ProductPurchaseInitiated;
    /// To see every purchase exactly once, across restarts too, register with `IPaymentEventGuarantor` instead.
    Event<PaymentServiceEventsData::Purchase> ProductPurchased;
    Event<PaymentServiceEventsData::PurchaseFailed> ProductPurchaseFailed;
};

/// The one place through which the game buys. A disabled service logs each request and answers none.
class IPaymentService {
public:
    virtual ~IPaymentService() = default;

    virtual IPaymentServiceEvents& Events() = 0;
    virtual bool Enabled() const = 0;
    /// Enabled, and the store is ready.
    virtual bool Available() const = 0;
    virtual IPaymentDatabase& Database() = 0;

    /// May end before the store is ready.
    virtual Task<> Init() = 0;
    /// Tells the store of a changed catalogue, once running purchases and restores are over.
    virtual void UpdateConfigs() = 0;

    virtual void Purchase(PaymentProductForPlacePtr paymentProductForPlace, PaymentExtraArgs extraArgs = {}) = 0;
    virtual Task<std::optional<PaymentAsyncResult>> PurchaseAsync(
        PaymentProductForPlacePtr paymentProductForPlace, PaymentExtraArgs extraArgs = {}) = 0;
    virtual void Restore() = 0;
    virtual Task<> RestoreAsync() = 0;

    /// None while the store does not know the product.
    virtual std::optional<PaymentProductLocalInfo> GetProductLocalInfo(const std::string& storeId) const = 0;
    virtual void SetPlatformSpecificFeature(const std::string& featureName, bool enabled) = 0;
    /// None for a subscription that was never bought.
    virtual std::optional<PaymentSubscriptionInfo> GetSubscriptionInfo(const std::string& storeId) const = 0;
};

} // namespace Kestrel::Platform::Payments
