/*
 * Declares the start-up command for coins: bindings, then separate steps for the service, the
 * system and the debug option.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::CurrencyCoins {

class CurrencyCoinsInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
    Task<> InitSystems() override;
    void InitDebug(IDebugService& debug) override;
};

} // namespace Features::CurrencyCoins
