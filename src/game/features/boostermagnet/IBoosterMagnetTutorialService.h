/*
 * Gives the magnet's tutorial a type of its own, with nothing added to the shared interface.
 */
#pragma once

#include "game/features/boosterscomponents/IBoosterTutorialService.h"

namespace Features::BoosterMagnet {

class IBoosterMagnetTutorialService : public BoostersComponents::IBoosterTutorialService {};

} // namespace Features::BoosterMagnet
