/*
 * Declares two start-up commands for the player's segment, one that sets it up and one that fires
 * the login trigger.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"
#include "kestrel/platform/reinitialization/IReinitializationService.h"

namespace Kestrel::Template::Features::UserGroupsAnalytics {

// Has to run before the login command, which resolves the service bound here.
class UserGroupsAnalyticsInitCommand : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
    void InitDebug(IDebugService& debugService) override;
};

/// Fires "login" once every feature has started, and again after another state was loaded.
class UserGroupsAnalyticsLoginTriggerCommand : public BaseFeatureInitCommand,
                                               public Platform::Reinitialization::IReinitializationParticipant {
public:
    Task<> Reinitialize(ReinitializationProgress progress) override;

private:
    // Nothing of its own to bind; it uses what the other command has bound.
    void BindDependencies() override {}
    Task<> InitServices() override;
};

} // namespace Kestrel::Template::Features::UserGroupsAnalytics
