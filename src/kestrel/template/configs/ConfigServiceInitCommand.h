/*
 * Declares the start-up command that binds the config service and its sources, initializes the
 * service and adds its debug options.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Kestrel::Template::Configs {

class ConfigServiceInitCommand : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
    void InitDebug(IDebugService& debugService) override;

    void BindResourcesSource();
    void BindHostedSource();
};

} // namespace Kestrel::Template::Configs
