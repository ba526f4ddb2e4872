/*
 * Declares the two stock subscribers and fixes their place in the queue. The debug one sorts first
 * and the default one sits at 100, which leaves room between them for game code that wants to
 * handle a reward itself.
 */
#pragma once

#include "kestrel/template/payments/subscriptions/ISubscriptionService.h"
#include "kestrel/template/rewardsservice/IRewardsService.h"

namespace Kestrel::Template::Features::Payments::Subscriptions {

/// Grants daily rewards without showing them, and drops what has expired.
class SubscriptionStateDefaultSubscriber final : public ISubscriptionStateDefaultSubscriber {
public:
    SubscriptionStateDefaultSubscriber(Logger logger, RewardsService::IRewardsService& rewardsService)
        : m_Logger(std::move(logger)), m_RewardsService(rewardsService)
    {
    }

    // A subscriber must return less than 100 to take a reward before it is granted silently; one
    // with 50, for example, is served first.
    int Order() const override { return 100; }
    void CollectDailyReward(
        std::vector<SubscriptionCachedModel> subscriptions, ProcessSubscriptionDelegate collectSubscription) override;
    void SubscriptionsExpired(
        std::vector<SubscriptionCachedModel> subscriptions, ProcessSubscriptionDelegate removeSubscription) override;

private:
    Logger m_Logger;
    // Borrowed, so the rewards service must outlive this subscriber.
    RewardsService::IRewardsService& m_RewardsService;
};

/// Only logs, before everybody else.
class SubscriptionStateDebugSubscriber final : public ISubscriptionStateSubscriber {
public:
    // No int is smaller, so another subscriber can at best tie with this one.
    int Order() const override { return std::numeric_limits<int>::min(); }
    void CollectDailyReward(std::vector<SubscriptionCachedModel> subscriptions, ProcessSubscriptionDelegate) override;
    void SubscriptionsExpired(std::vector<SubscriptionCachedModel> subscriptions, ProcessSubscriptionDelegate) override;

private:
    void Log(std::string_view call, const std::vector<SubscriptionCachedModel>& subscriptions) const;

    // Creates its own logger, which leaves the class default constructible.
    Logger m_Logger = LoggerCreator::ForChannel("SubscriptionStateDebugSubscriber");
};

} // namespace Kestrel::Template::Features::Payments::Subscriptions
