/*
 * Reacts to due and expired subscriptions in two ways: the default subscriber grants rewards and
 * confirms every item, while the debug subscriber writes to the log and confirms nothing.
 * Confirmation goes through the delegate passed with each list. An item that is merely logged is
 * therefore still open for the subscribers that come later.
 */
#include "kestrel/template/payments/subscriptions/SubscriptionStateSubscribers.h"

#include "kestrel/template/payments/PaymentRewardsExtension.h"

#include <ranges>

namespace Kestrel::Template::Features::Payments::Subscriptions {

void SubscriptionStateDefaultSubscriber::CollectDailyReward(
    std::vector<SubscriptionCachedModel> subscriptions, ProcessSubscriptionDelegate collectSubscription)
{
    m_Logger.Information("CollectDailyReward: count = {0}", subscriptions.size());
    for (const SubscriptionCachedModel& subscription : subscriptions) {
        // The virtual id keeps the reasons of different subscriptions apart: weekly_pass gives
        // "DailySubscription_weekly_pass".
        const auto reason =
            Format("{0}_{1}", SubscriptionServiceConstants::RewardsServiceReason, subscription.VirtualId);
        // Grant first, confirm second. If granting throws, this subscription is not confirmed and
        // the rest of the list is not reached.
        m_RewardsService.Collect(reason, ToRewardService(subscription.Rewards));
        collectSubscription(subscription);
    }
}

void SubscriptionStateDefaultSubscriber::SubscriptionsExpired(
    std::vector<SubscriptionCachedModel> subscriptions, ProcessSubscriptionDelegate removeSubscription)
{
    m_Logger.Information("SubscriptionsExpired: count = {0}", subscriptions.size());
    // Nothing is granted here; each expired item is just confirmed. An empty list logs a count of
    // zero.
    for (const SubscriptionCachedModel& subscription : subscriptions)
        removeSubscription(subscription);
}

void SubscriptionStateDebugSubscriber::CollectDailyReward(
    std::vector<SubscriptionCachedModel> subscriptions, ProcessSubscriptionDelegate)
{
    Log("CollectDailyReward", subscriptions);
}

void SubscriptionStateDebugSubscriber::SubscriptionsExpired(
    std::vector<SubscriptionCachedModel> subscriptions, ProcessSubscriptionDelegate)
{
    Log("SubscriptionsExpired", subscriptions);
}

void SubscriptionStateDebugSubscriber::Log(
    std::string_view call, const std::vector<SubscriptionCachedModel>& subscriptions) const
{
    // A lazy view that reads from the caller's vector while Join runs, so it must not be kept
    // beyond this call.
    const auto storeIds = subscriptions | std::views::transform(&SubscriptionCachedModel::StoreId);
    m_Logger.Information("{0} called: count = {1}", call, subscriptions.size());
    m_Logger.Information("{0} called: storeIds = {1}", call, Strings::Join(",", storeIds));
}

} // namespace Kestrel::Template::Features::Payments::Subscriptions
