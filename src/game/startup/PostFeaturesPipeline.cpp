/*
 * Adds the closing commands of three framework features whose services were set up in the
 * framework's own pipeline.
 */
#include "game/startup/Pipelines.h"
#include "kestrel/template/liveops/LiveOpsInitCommands.h"
#include "kestrel/template/payments/PaymentCommands.h"
#include "kestrel/template/usergroupsanalytics/UserGroupsAnalyticsInitCommands.h"

namespace Game::Initialization {

void AddPostFeaturesPipeline(InitializationCommandExecutor& executor)
{
    // Commands that depend on every feature.
    executor.Add<Kestrel::Template::Features::UserGroupsAnalytics::UserGroupsAnalyticsLoginTriggerCommand>();
    // The restoration service's bind and init commands are in the framework's pipeline, and the
    // game's features have had their turn since.
    executor.Add<Kestrel::Template::Features::Payments::PaymentRewardsRestorationServiceSwitchModeCommand>();
    executor.Add<Kestrel::Template::Features::LiveOps::LiveOpsResourcesDeleteCommand>();
}

} // namespace Game::Initialization
