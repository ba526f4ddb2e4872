/*
 * Fits the shared booster tutorial to the magnet by filling in its templates with the magnet's
 * interfaces. The only thing added by hand is the id that tells this tutorial from others.
 */
#pragma once

#include "game/features/boosters/boostermagnet/IBoosterMagnetService.h"
#include "game/features/boosters/boostermagnet/IBoosterMagnetTutorialService.h"
#include "game/features/boosters/boosterscomponents/BoosterTutorial.h"

namespace Features::BoosterMagnet {

using BoosterMagnetTutorialService = BoostersComponents::BoosterTutorialService<IBoosterMagnetTutorialService>;

class BoosterMagnetTutorialInitCommand final
    : public BoostersComponents::BoosterTutorialInitCommand<IBoosterMagnetTutorialService, IBoosterMagnetService> {
    std::string TutorialId() const override { return "BoosterMagnet"; }
};

} // namespace Features::BoosterMagnet
