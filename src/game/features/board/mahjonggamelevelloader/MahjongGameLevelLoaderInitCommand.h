/*
 * Declares the startup command that binds the level loader system and later registers its default
 * step.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::MahjongGameLevelLoader {

class MahjongGameLevelLoaderInitCommand final : public BaseFeatureInitCommand {
protected:
    void BindDependencies() override;
    Task<> InitSystems() override;

private:
    void RegisterDefaultParticipants();
};

} // namespace Features::MahjongGameLevelLoader
