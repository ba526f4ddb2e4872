/*
 * Gives the shuffle tutorial an interface type of its own, without adding members.
 */
#pragma once

#include "game/features/boosters/boosterscomponents/IBoosterTutorialService.h"

namespace Features::BoosterShuffle {

class IBoosterShuffleTutorialService : public BoostersComponents::IBoosterTutorialService {};

} // namespace Features::BoosterShuffle
