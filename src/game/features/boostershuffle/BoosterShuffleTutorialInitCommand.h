/*
 * Fits the shared booster tutorial to the shuffle booster, with an alias that joins the common
 * service to the shuffle interface and a command that adds just the tutorial's id.
 */
#pragma once

#include "game/features/boosterscomponents/BoosterTutorial.h"
#include "game/features/boostershuffle/IBoosterShuffleService.h"
#include "game/features/boostershuffle/IBoosterShuffleTutorialService.h"

namespace Features::BoosterShuffle {

using BoosterShuffleTutorialService = BoostersComponents::BoosterTutorialService<IBoosterShuffleTutorialService>;

class BoosterShuffleTutorialInitCommand final
    : public BoostersComponents::BoosterTutorialInitCommand<IBoosterShuffleTutorialService, IBoosterShuffleService> {
    std::string TutorialId() const override { return "BoosterShuffle"; }
};

} // namespace Features::BoosterShuffle
