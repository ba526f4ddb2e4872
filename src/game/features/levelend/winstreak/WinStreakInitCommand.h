/*
 * Declares the win streak's start-up steps, as private overrides that are reached through the base
 * class.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::WinStreak {

class WinStreakInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
    void InitDebug(IDebugService& debug) override;
};

} // namespace Features::WinStreak
