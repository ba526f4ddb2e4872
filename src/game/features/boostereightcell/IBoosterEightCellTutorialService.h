/*
 * Gives the eight-cell tutorial a type of its own, adding nothing to the shared interface.
 */
#pragma once

#include "game/features/boosterscomponents/IBoosterTutorialService.h"

namespace Features::BoosterEightCell {

class IBoosterEightCellTutorialService : public BoostersComponents::IBoosterTutorialService {};

} // namespace Features::BoosterEightCell
