/*
 * Gives the undo tutorial an interface type of its own, without adding members.
 */
#pragma once

#include "game/features/boosters/boosterscomponents/IBoosterTutorialService.h"

namespace Features::BoosterUndo {

class IBoosterUndoTutorialService : public BoostersComponents::IBoosterTutorialService {};

} // namespace Features::BoosterUndo
