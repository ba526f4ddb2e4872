/*
 * Gives the eight-cell tutorial an interface type of its own, so that it can be bound and injected
 * separately.
 */
#pragma once

#include "game/features/boosters/boosterscomponents/IBoosterTutorialService.h"

namespace Features::BoosterEightCell {

class IBoosterEightCellTutorialService : public BoostersComponents::IBoosterTutorialService {};

} // namespace Features::BoosterEightCell
