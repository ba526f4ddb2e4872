#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"
#include "kestrel/platform/navigator/INavigator.h"

namespace Features::Reinitialization {

/// Adds the screen that is shown while a loaded state is applied.
class ReinitializationSceneInitCommand : public BaseFeatureInitCommand {
    void BindDependencies() override {}
    void InitNavigation(INavigator& navigator) override
    {
        navigator.AddConfig({.Name = "Reinitialization", .SceneName = "Scenes/Reinitialization"});
    }
};

} // namespace Features::Reinitialization
