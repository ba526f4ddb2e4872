/*
 * Declares the feature's start-up step, which adds its screen to navigation and has no
 * dependencies to bind.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::BotResultsSync {

/// The results browser, "BotResultsSync".
class BotResultsSyncInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override {}
    void InitNavigation(INavigator& navigator) override;
};

} // namespace Features::BotResultsSync
