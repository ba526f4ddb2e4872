/*
 * Declares the gift's start-up hooks, one for its bindings and one for its system.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::BoosterGift {

class BoosterGiftInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitSystems() override;
};

} // namespace Features::BoosterGift
