/*
 * Declares the magnet's start-up steps, which override the hooks of the shared booster command and
 * are private here.
 */
#pragma once

#include "game/features/boosters/boosterscomponents/BoosterInitCommand.h"

namespace Features::BoosterMagnet {

class BoosterMagnetInitCommand final : public BoostersComponents::BoosterInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
    Task<> InitSystems() override;
    void InitDebug(IDebugService& debug) override;
};

} // namespace Features::BoosterMagnet
