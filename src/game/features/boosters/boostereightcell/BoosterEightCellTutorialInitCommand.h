/*
 * Sets up the eight-cell tutorial from shared templates, which are given this booster's tutorial
 * interface and service interface as type arguments.
 */
#pragma once

#include "game/features/boosters/boostereightcell/IBoosterEightCellService.h"
#include "game/features/boosters/boostereightcell/IBoosterEightCellTutorialService.h"
#include "game/features/boosters/boosterscomponents/BoosterTutorial.h"

namespace Features::BoosterEightCell {

using BoosterEightCellTutorialService = BoostersComponents::BoosterTutorialService<IBoosterEightCellTutorialService>;

class BoosterEightCellTutorialInitCommand final
    : public BoostersComponents::BoosterTutorialInitCommand<IBoosterEightCellTutorialService,
          IBoosterEightCellService> {
    // The one thing supplied here by hand. It is a literal of its own, not tied to the remote
    // config key of the same spelling.
    std::string TutorialId() const override { return "BoosterEightCell"; }
};

} // namespace Features::BoosterEightCell
