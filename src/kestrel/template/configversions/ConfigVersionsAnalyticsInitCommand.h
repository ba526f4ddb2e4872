/*
 * Declares the start step that binds the version list, fills it from the configuration and adds
 * its debug action.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Kestrel::Template::Configs {

class ConfigVersionsAnalyticsInitCommand : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
    void InitDebug(IDebugService& debugService) override;
};

} // namespace Kestrel::Template::Configs
