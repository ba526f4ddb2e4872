/*
 * Fits the undo booster into the shared tutorial templates: the alias and the init command use the
 * same tutorial interface, and the command adds the undo service and the tutorial's id.
 */
#pragma once

#include "game/features/boosters/boosterscomponents/BoosterTutorial.h"
#include "game/features/boosters/boosterundo/IBoosterUndoService.h"
#include "game/features/boosters/boosterundo/IBoosterUndoTutorialService.h"

namespace Features::BoosterUndo {

using BoosterUndoTutorialService = BoostersComponents::BoosterTutorialService<IBoosterUndoTutorialService>;

class BoosterUndoTutorialInitCommand final
    : public BoostersComponents::BoosterTutorialInitCommand<IBoosterUndoTutorialService, IBoosterUndoService> {
    std::string TutorialId() const override { return "BoosterUndo"; }
};

} // namespace Features::BoosterUndo
