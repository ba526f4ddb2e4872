/*
 * Declares the start-up step that both binds the monitoring service and initialises it.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Kestrel::Template::Features::SceneTransitionMonitoring {

class SceneTransitionMonitoringInitCommand : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
};

} // namespace Kestrel::Template::Features::SceneTransitionMonitoring
