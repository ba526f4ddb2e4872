/*
 * Runs a feature's steps strictly in sequence, with bindings first, so that the service and system
 * steps can resolve what the feature has just bound.
 */
#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Kestrel::Platform::Initialization {

Task<> BaseFeatureInitCommand::ExecuteInternal()
{
    BindDependencies();
    co_await InitServices();
    co_await InitSystems();
    if (auto* navigator = GetContainer().TryResolve<INavigator>())
        InitNavigation(*navigator);
    if (auto* debugService = GetContainer().TryResolve<IDebugService>())
        InitDebug(*debugService);
}

} // namespace Kestrel::Platform::Initialization
