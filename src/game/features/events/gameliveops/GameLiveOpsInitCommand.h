/*
 * Binds the service that turns level changes into activation passes, then starts it; the binding
 * must come first, because InitServices resolves the service by its interface.
 */
#pragma once

#include "game/features/events/gameliveops/GameLiveOpsService.h"
#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::GameLiveOps {

class GameLiveOpsInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override { Bind<IGameLiveOpsService>().To<GameLiveOpsService>(); }

    Task<> InitServices() override
    {
        Resolve<IGameLiveOpsService>().Init();
        return {};
    }
};

} // namespace Features::GameLiveOps
