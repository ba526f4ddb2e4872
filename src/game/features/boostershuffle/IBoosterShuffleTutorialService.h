/*
 * An empty subtype that gives the shuffle tutorial a type of its own.
 */
#pragma once

#include "game/features/boosterscomponents/IBoosterTutorialService.h"

namespace Features::BoosterShuffle {

class IBoosterShuffleTutorialService : public BoostersComponents::IBoosterTutorialService {};

} // namespace Features::BoosterShuffle
