/*
 * Sends one event for a model's next change: the tracker puts itself in a static slot, and
 * TrackNextChange finds it there and attaches a handler to the model that reports once.
 */
#include "kestrel/template/analytics/BalanceChangeExtension.h"

#include "kestrel/platform/analytics/IAnalyticsManager.h"

namespace Kestrel::Template::Analytics {
namespace {

struct ActiveTracker {
    BalanceChangeTracker* Tracker = nullptr;
};

} // namespace

BalanceChangeTracker::BalanceChangeTracker(Platform::Analytics::IAnalyticsManager& analytics) : m_Analytics(analytics)
{
    Static<ActiveTracker>().Tracker = this;
}

BalanceChangeTracker::~BalanceChangeTracker()
{
    Static<ActiveTracker>().Tracker = nullptr;
}

void BalanceChangeTracker::TrackNextChange(
    Platform::SerializableUserModel::IUserModel& model, std::string reason, Json extraParams)
{
    auto* tracker = Static<ActiveTracker>().Tracker;
    if (!tracker)
        return;

    BalanceChangeAnalyticsAction action{std::string(model.ModelName()), std::move(reason), {}, std::move(extraParams)};
    // The handler has to cancel a subscription that exists only after Subscribe returns, so both
    // share it through a pointer that is filled in afterwards.
    const auto subscription = std::make_shared<Subscription>();
    *subscription = model.OnChanged.Subscribe(
        tracker, [tracker, subscription, action = std::move(action)](const std::string& diff) mutable {
            subscription->Cancel();
            // The diff is known only now; the other fields were fixed when the change was
            // announced.
            action.Diff = diff;
            tracker->m_Analytics.Send(action);
        });
}

} // namespace Kestrel::Template::Analytics
