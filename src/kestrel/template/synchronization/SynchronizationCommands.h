#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Kestrel::Template::Synchronization {

/// Binds the service that keeps a load's backup.
class SynchronizationBackupServiceInitCommand : public InitializationCommand {
    Task<> ExecuteInternal() override;
};

/// Binds the collector, the processor with its filter, and the backup processor of store entries.
class SynchronizationImplementationsInitCommand : public InitializationCommand {
    Task<> ExecuteInternal() override;
};

/// Binds and starts the synchronisation service, which restores a backup that an interrupted load left.
class SynchronizationServiceInitCommand : public InitializationCommand {
    Task<> ExecuteInternal() override;
};

/// Fills the key filter and the field filter, once every feature has loaded its models.
class SynchronizationImplementationsFillFiltersCommand : public BaseFeatureInitCommand {
    void BindDependencies() override {}
    Task<> InitServices() override;
};

/// Until it has run, no save takes a snapshot.
class SynchronizationImplementationsMarkCollectorReady : public BaseFeatureInitCommand {
    void BindDependencies() override {}
    Task<> InitServices() override;
};

} // namespace Kestrel::Template::Synchronization
