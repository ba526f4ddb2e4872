/*
 * Gives the magnet's tutorial service a type of its own, without adding members.
 */
#pragma once

#include "game/features/boosters/boosterscomponents/IBoosterTutorialService.h"

namespace Features::BoosterMagnet {

class IBoosterMagnetTutorialService : public BoostersComponents::IBoosterTutorialService {};

} // namespace Features::BoosterMagnet
