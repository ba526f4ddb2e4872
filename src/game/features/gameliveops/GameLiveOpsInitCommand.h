/*
 * Binds the live-ops service to itself and initialises it in the service stage; nothing is
 * awaited, so the returned task is empty.
 */
#pragma once

#include "game/features/gameliveops/GameLiveOpsService.h"
#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::GameLiveOps {

class GameLiveOpsInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override { Bind<GameLiveOpsService>().ToSelf(); }

    Task<> InitServices() override
    {
        Resolve<GameLiveOpsService>().Init();
        return {};
    }
};

} // namespace Features::GameLiveOps
