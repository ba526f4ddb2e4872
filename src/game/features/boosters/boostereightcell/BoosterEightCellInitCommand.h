/*
 * Declares the start-up steps of the eight-cell booster, which fill in the hooks of the shared
 * booster command.
 */
#pragma once

#include "game/features/boosters/boosterscomponents/BoosterInitCommand.h"

namespace Features::BoosterEightCell {

class BoosterEightCellInitCommand final : public BoostersComponents::BoosterInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
    Task<> InitSystems() override;
    void InitDebug(IDebugService& debug) override;
};

} // namespace Features::BoosterEightCell
