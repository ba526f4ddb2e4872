/*
 * An empty subtype that keeps the undo tutorial's service type distinct.
 */
#pragma once

#include "game/features/boosterscomponents/IBoosterTutorialService.h"

namespace Features::BoosterUndo {

class IBoosterUndoTutorialService : public BoostersComponents::IBoosterTutorialService {};

} // namespace Features::BoosterUndo
