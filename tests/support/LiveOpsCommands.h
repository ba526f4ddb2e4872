/*
 * Gathers the conditions service, the live operations services and a feature's own commands in one
 * executor, and runs them as a single task. The caller's commands are added last, behind the
 * services they take part in.
 */
#pragma once

#include "kestrel/platform/initialization/InitializationCommandExecutor.h"
#include "kestrel/template/conditions/ConditionsInitCommands.h"
#include "kestrel/template/liveops/LiveOpsInitCommands.h"

namespace Testing {

/// Starts the conditions and live operations in the container, and then the commands of a feature that takes part:
///
///     Await(StartWithLiveOps<GameEventsManagerInitCommand>(&container));
template <class... Commands>
Task<> StartWithLiveOps(Container* container)
{
    using namespace Kestrel::Template::Features::LiveOps;
    // The container is used until the task ends, so it must outlive the task, and the pointer must
    // not be null.
    Kestrel::Platform::Initialization::InitializationCommandExecutor executor(*container);
    executor.Add<Kestrel::Template::Conditions::ConditionsServiceInitCommand>();
    executor.Add<LiveOpsConditionalProductsServiceInitCommand>();
    executor.Add<LiveOpsDefinedVariablesServiceInitCommand>();
    executor.Add<LiveOpsTriggersServiceInitCommand>();
    executor.Add<LiveOpsConfigsAutoUpdateServiceInitCommand>();
    executor.Add<LiveOpsResourcesInitCommand>();
    executor.Add<LiveOpsTimerServiceInitCommand>();
    executor.Add<LiveOpsActivationServiceInitCommand>();
    executor.Add<LiveOpsViewsSystemInitCommand>();
    executor.Add<LiveOpsAutomaticDisplayInitCommand>();
    executor.Add<LiveOpsToolsInitCommand>();
    (executor.Add<Commands>(), ...);
    // Awaiting here, instead of returning the inner task, keeps the local executor alive until the
    // run has ended.
    co_await executor.ExecuteAsync();
}

} // namespace Testing
