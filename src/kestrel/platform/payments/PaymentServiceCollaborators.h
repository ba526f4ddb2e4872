#pragma once

#include "kestrel/platform/payments/PaymentRecords.h"

namespace Kestrel::Platform::Payments {

/// Which offer a store product was bought for.
struct ProcessingPayment {
    std::string VirtualId;
    std::string Place;
    /// Only a subscription's entry outlives its reward.
    bool OnceRewarded = false;

    RECORD(VirtualId, Place, OnceRewarded)
};

/// Purchases that the store has not answered yet, by store id, and the transactions delivered last. Every change is
/// saved at once.
class IProcessingPaymentStorage {
public:
    virtual ~IProcessingPaymentStorage() = default;

    virtual void Add(const std::string& storeId, ProcessingPayment payment) = 0;
    virtual std::optional<ProcessingPayment> Get(const std::string& storeId) const = 0;
    virtual void Remove(const std::string& storeId) = 0;

    /// The store finishes a transaction only after the game has saved its delivery, so a crash in between has the
    /// store deliver it again at the next start, when its entry is gone.
    virtual void AddDelivered(const std::string& transactionId) = 0;
    virtual bool WasDelivered(const std::string& transactionId) const = 0;
};

class IPaymentServiceRewardsCallback {
public:
    virtual ~IPaymentServiceRewardsCallback() = default;

    virtual void ProvideRewards(
        const std::string& paymentPlace, const PaymentRewardsList& rewards, bool isPaymentInitiatedByUser) = 0;
};

} // namespace Kestrel::Platform::Payments
