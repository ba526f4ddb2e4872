/*
 * Declares the startup command that binds the secret tile service and system and initializes both.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::MahjongGameSecretTile {

class SecretTilesInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
    Task<> InitSystems() override;
};

} // namespace Features::MahjongGameSecretTile
