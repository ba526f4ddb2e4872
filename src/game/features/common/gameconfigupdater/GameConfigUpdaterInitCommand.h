/*
 * Hooks the config updater's bindings, initialisation and debug action into the start-up steps
 * that the base command defines.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::GameConfigUpdater {

class GameConfigUpdaterInitCommand : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
    void InitDebug(IDebugService& debugService) override;
};

} // namespace Features::GameConfigUpdater
