#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::Advertising {

/// Runs before the framework's ad command, so that the places are of the game's own class.
class AdvertisingPreInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
};

class AdvertisingInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitSystems() override;
    void InitDebug(IDebugService& debug) override;
};

} // namespace Features::Advertising
