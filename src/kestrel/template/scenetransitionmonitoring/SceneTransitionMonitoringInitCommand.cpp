/*
 * Binds the monitoring service and its logger, then resolves and initialises it, so that no other
 * code has to ask for the service first.
 */
#include "kestrel/template/scenetransitionmonitoring/SceneTransitionMonitoringInitCommand.h"

#include "kestrel/template/scenetransitionmonitoring/SceneTransitionMonitoringService.h"

namespace Kestrel::Template::Features::SceneTransitionMonitoring {

void SceneTransitionMonitoringInitCommand::BindDependencies()
{
    Bind<ISceneTransitionMonitoringService>().To<SceneTransitionMonitoringService>();
    BindLogger<SceneTransitionMonitoringService>("SceneTransitionMonitoringService");
}

Task<> SceneTransitionMonitoringInitCommand::InitServices()
{
    // Needs the binding made above, so BindDependencies must have run.
    Resolve<ISceneTransitionMonitoringService>().Init();
    return {};
}

} // namespace Kestrel::Template::Features::SceneTransitionMonitoring
