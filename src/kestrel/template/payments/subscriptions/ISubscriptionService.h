#pragma once

#include "kestrel/platform/payments/PaymentRecords.h"

namespace Kestrel::Template::Features::Payments::Subscriptions {

namespace SubscriptionServiceConstants {
inline constexpr auto DailyRewardsPurpose = "Daily";
inline constexpr auto RewardsServiceReason = "DailySubscription";
} // namespace SubscriptionServiceConstants

struct SubscriptionCachedModel {
    std::string VirtualId;
    std::string StoreId;
    /// The UTC day of the last daily collection; the minimum date for never.
    DateTime LastRewardDate;
    /// For information: only the store's answer ends a subscription.
    DateTime ExpirationDate;
    Platform::Payments::PaymentRewardsList Rewards;

    RECORD(VirtualId, StoreId, LastRewardDate, ExpirationDate, Rewards)

    void UpdateRewardTime(DateTime time) { LastRewardDate = time; }
    void UpdateExpirationDate(DateTime time) { ExpirationDate = time; }
};

using ProcessSubscriptionDelegate = std::function<void(const SubscriptionCachedModel&)>;

/// Passes each subscription that it has handled to the delegate; the others wait for the subscribers after it.
class ISubscriptionStateSubscriber {
public:
    virtual ~ISubscriptionStateSubscriber() = default;

    /// Lower values are served first.
    virtual int Order() const = 0;
    virtual void CollectDailyReward(
        std::vector<SubscriptionCachedModel> subscriptions, ProcessSubscriptionDelegate collectSubscription) = 0;
    virtual void SubscriptionsExpired(
        std::vector<SubscriptionCachedModel> subscriptions, ProcessSubscriptionDelegate removeSubscription) = 0;
};

class ISubscriptionStateDefaultSubscriber : public ISubscriptionStateSubscriber {};

/// Turns the player's subscriptions into daily rewards. It looks once in a run, as soon as the store is ready.
class ISubscriptionService {
public:
    virtual ~ISubscriptionService() = default;

    virtual bool Initialized() const = 0;
    virtual void Init() = 0;
    /// The subscriber must live as long as the game.
    virtual void SubscribeForUpdates(ISubscriptionStateSubscriber& subscriber, bool updateImmediately) = 0;
    /// Serves the subscriber with what nobody has handled yet. False before the service is initialised.
    virtual bool AskForUpdate(ISubscriptionStateSubscriber& subscriber) = 0;
};

class ISubscriptionServiceDebugger {
public:
    virtual ~ISubscriptionServiceDebugger() = default;

    virtual void RewindDailyCollectTime() = 0;
    virtual void RestartInitialization() = 0;
};

} // namespace Kestrel::Template::Features::Payments::Subscriptions
