/*
 * Declares the start-up steps this feature overrides from BaseFeatureInitCommand; the service and
 * system steps return tasks, the other two plain void.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::MahjongGame {

class MahjongGameInitCommand final : public BaseFeatureInitCommand {
protected:
    void BindDependencies() override;
    Task<> InitServices() override;
    Task<> InitSystems() override;
    void InitDebug(IDebugService& debug) override;
};

} // namespace Features::MahjongGame
