/*
 * Binds the routines service to its interface, so that other features can depend on
 * IGameVisualRoutinesService and not on the class.
 */
#pragma once

#include "game/features/common/gamevisualroutines/GameVisualRoutinesService.h"
#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::GameVisualRoutines {

class GameVisualRoutinesServiceInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override { Bind<IGameVisualRoutinesService>().To<GameVisualRoutinesService>(); }
};

} // namespace Features::GameVisualRoutines
