#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Kestrel::Template::Conditions {

class ConditionsServiceInitCommand : public BaseFeatureInitCommand {
    void BindDependencies() override;
};

/// Registers the variables that tell who the player is, since when, with which build, and what they have bought.
class ConditionsBaseProvidersInitCommand : public BaseFeatureInitCommand {
    void BindDependencies() override {}
    Task<> InitServices() override;
};

} // namespace Kestrel::Template::Conditions
