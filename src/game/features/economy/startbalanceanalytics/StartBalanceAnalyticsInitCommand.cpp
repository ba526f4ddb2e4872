/*
 * Binds the start-balance analytics service and starts it, which sends the first report at once.
 */
#include "game/features/economy/startbalanceanalytics/StartBalanceAnalyticsInitCommand.h"

#include "game/features/economy/startbalanceanalytics/StartBalanceAnalyticsService.h"

namespace Features::StartBalanceAnalytics {

void StartBalanceAnalyticsInitCommand::BindDependencies()
{
    Bind<IStartBalanceAnalyticsService>().To<StartBalanceAnalyticsService>();
}

Task<> StartBalanceAnalyticsInitCommand::InitServices()
{
    // Init reads boosters, coins, lives and leagues, so those services must be ready by now.
    Resolve<IStartBalanceAnalyticsService>().Init();
    return {};
}

} // namespace Features::StartBalanceAnalytics
