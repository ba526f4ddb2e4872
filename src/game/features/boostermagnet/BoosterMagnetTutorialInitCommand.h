/*
 * Sets up the magnet's tutorial by filling the shared booster tutorial templates with the magnet's
 * interfaces. The setup logic lives in the base command; the one thing supplied here is the
 * tutorial's id.
 */
#pragma once

#include "game/features/boostermagnet/IBoosterMagnetService.h"
#include "game/features/boostermagnet/IBoosterMagnetTutorialService.h"
#include "game/features/boosterscomponents/BoosterTutorial.h"

namespace Features::BoosterMagnet {

using BoosterMagnetTutorialService = BoostersComponents::BoosterTutorialService<IBoosterMagnetTutorialService>;

class BoosterMagnetTutorialInitCommand final
    : public BoostersComponents::BoosterTutorialInitCommand<IBoosterMagnetTutorialService, IBoosterMagnetService> {
    std::string TutorialId() const override { return "BoosterMagnet"; }
};

} // namespace Features::BoosterMagnet
