/*
 * Hooks the chests into feature start-up, with bindings in one step and services in another.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::BoosterAds {

class BoosterAdsInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
};

} // namespace Features::BoosterAds
