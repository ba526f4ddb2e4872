/*
 * Declares the start-up command that binds the update prompt's classes and initialises its system.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Kestrel::Template::ApplicationUpdater {

class ApplicationUpdaterInitCommand : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitSystems() override;
};

} // namespace Kestrel::Template::ApplicationUpdater
