/*
 * Turns each change of infinite lives into a balance-change action whose diff holds the old and
 * new seconds; Init has to run before the first change that is to be reported.
 */
#include "game/features/progress/lives/LivesAnalyticsService.h"

#include "kestrel/template/analytics/BalanceChangeExtension.h"

namespace Features::Lives {

void LivesAnalyticsService::Init()
{
    m_Lives.InfinityLivesChanged.Subscribe(this, [this](const InfinityLivesChangesModel& change) {
        Json diff;
        diff["Amount"]["new"] = change.NewValue;
        diff["Amount"]["old"] = change.PrevValue;
        m_Analytics.Send(Kestrel::Template::Analytics::BalanceChangeAnalyticsAction{.Model = change.EventModel,
            .Reason = change.Reason,
            .Diff = diff.Dump(),
            .ExtraParams = change.ExtraParams});
    });
}

} // namespace Features::Lives
