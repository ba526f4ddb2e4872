#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Kestrel::Template::Features::Vibration {

class VibrationInitCommand : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitSystems() override;
};

/// Adds a screen with a button for each pulse, and the console's way to it.
class VibrationDebuggingInitCommand : public BaseFeatureInitCommand {
    void BindDependencies() override {}
    void InitNavigation(INavigator& navigator) override;
    void InitDebug(IDebugService& debug) override;
};

} // namespace Kestrel::Template::Features::Vibration
