/*
 * Declares the start-up step that binds the name generator and loads its names.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::NameGenerator {

class NameGeneratorInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
};

} // namespace Features::NameGenerator
