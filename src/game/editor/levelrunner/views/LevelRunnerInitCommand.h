#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::LevelRunner {

/// The runner screen, "LaunchSettings", and the CI server's stand-in that its pipelines run on.
class LevelRunnerInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    void InitNavigation(INavigator& navigator) override;
    void InitDebug(IDebugService& debug) override;
};

} // namespace Features::LevelRunner
