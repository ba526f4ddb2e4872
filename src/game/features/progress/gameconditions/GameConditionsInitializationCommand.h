#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::GameConditions {

/// Lets conditions test "level" and "attempt".
class GameConditionsInitializationCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override {}
    Task<> InitServices() override;
};

} // namespace Features::GameConditions
