#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::UserProgress {

class UserProgressInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
    void InitDebug(IDebugService& debug) override;
};

/// Brings the displayed level up to date on the way to the lobby and the board. It runs after the features that
/// add those screens and their gates.
class UserProgressDisplayedLevelUpdateCommands final : public BaseFeatureInitCommand {
    void BindDependencies() override {}
    void InitNavigation(INavigator& navigator) override;
};

} // namespace Features::UserProgress
