/*
 * Starts the analytics listener: it gives it the connection and configuration services, then lets
 * it begin, and completes without waiting for its events.
 */
#include "kestrel/template/googlepubsubanalytics/GooglePubSubAnalyticsInitCommand.h"

#include "hosted/pubsub/PubSubReceiver.h"
#include "kestrel/template/configs/IConfigService.h"
#include "kestrel/template/googlepubsubanalytics/GooglePubSubAnalyticsListener.h"
#include "kestrel/template/internetconnection/IInternetConnectionService.h"

namespace Kestrel::Template::Features::GooglePubSubAnalytics {

Task<> GooglePubSubAnalyticsInitCommand::InitServices()
{
    Hosted::PubSub::Serve();
    auto& listener = Resolve<GooglePubSubAnalyticsListener>();
    // Has to come before Init, which finds no record without the configuration service and would
    // turn the listener off.
    listener.InjectOptionalDependencies(
        Resolve<InternetConnection::IInternetConnectionService>(), Resolve<Configs::IConfigService>());
    listener.Init();
    return {};
}

} // namespace Kestrel::Template::Features::GooglePubSubAnalytics
