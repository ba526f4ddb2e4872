#include "kestrel/template/analytics/AnalyticsInitCommand.h"

#include "kestrel/platform/analytics/AnalyticsManager.h"
#include "kestrel/platform/analytics/LogAnalyticsListener.h"
#include "kestrel/template/analytics/AnalyticsConstants.h"
#include "kestrel/template/analytics/AnalyticsGameModeManager.h"
#include "kestrel/template/analytics/BalanceChangeExtension.h"
#include "kestrel/template/analytics/RecordingAnalyticsListener.h"
#include "kestrel/template/googlepubsubanalytics/GooglePubSubAnalyticsListener.h"
#include "kestrel/template/userdata/UserModel.h"

namespace Kestrel::Template::Analytics {

using namespace Platform::Analytics;

Task<> AnalyticsInitCommand::ExecuteInternal()
{
    Bind<IAnalyticsManager>().To<AnalyticsManager>();
    Bind<IAnalyticsGameModeManager>().To<AnalyticsGameModeManager>();
    Bind<Features::GooglePubSubAnalytics::GooglePubSubAnalyticsListener>().ToSelf();
    Create<BalanceChangeTracker>();

    auto& analytics = Resolve<IAnalyticsManager>();
    if (Resolve<UserData::UserModel>().IsDev())
        analytics.AddListener(Create<LogAnalyticsListener>());
    analytics.AddListener(Create<RecordingAnalyticsListener>());
    analytics.AddListener(Resolve<Features::GooglePubSubAnalytics::GooglePubSubAnalyticsListener>());

    analytics.GetNewEvent(AnalyticsConstants::AppStarted)->Send();
    return {};
}

} // namespace Kestrel::Template::Analytics
