/*
 * Fits the shuffle booster into the shared tutorial templates: the alias and the init command use
 * the same tutorial interface, and the command adds the booster's own service and the tutorial's
 * id.
 */
#pragma once

#include "game/features/boosters/boosterscomponents/BoosterTutorial.h"
#include "game/features/boosters/boostershuffle/IBoosterShuffleService.h"
#include "game/features/boosters/boostershuffle/IBoosterShuffleTutorialService.h"

namespace Features::BoosterShuffle {

using BoosterShuffleTutorialService = BoostersComponents::BoosterTutorialService<IBoosterShuffleTutorialService>;

class BoosterShuffleTutorialInitCommand final
    : public BoostersComponents::BoosterTutorialInitCommand<IBoosterShuffleTutorialService, IBoosterShuffleService> {
    std::string TutorialId() const override { return "BoosterShuffle"; }
};

} // namespace Features::BoosterShuffle
