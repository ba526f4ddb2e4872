/*
 * Declares the feature's startup steps, which the base class's interface keeps apart as bindings,
 * services and systems.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::BoostersByAdvertising {

class BoostersByAdvertisingInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
    Task<> InitSystems() override;
};

} // namespace Features::BoostersByAdvertising
