#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Kestrel::Template::UserState {

/// Binds and starts the player-state services and the system of the screens.
class UserStateServiceInitCommand : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
    Task<> InitSystems() override;
};

/// The start-up save, unless a migration is pending, awaited until the cloud has taken or refused it, for a few seconds
/// at most, but on a fresh install.
class UserStateAutoSyncTriggerInitializationCommand : public BaseFeatureInitCommand {
    void BindDependencies() override {}
    Task<> InitServices() override;
};

/// The last command of start-up: moves into a pending state behind the title screen.
class UserStateProgressMigrationTriggerCommand : public BaseFeatureInitCommand {
    void BindDependencies() override {}
    Task<> InitServices() override;
};

} // namespace Kestrel::Template::UserState
