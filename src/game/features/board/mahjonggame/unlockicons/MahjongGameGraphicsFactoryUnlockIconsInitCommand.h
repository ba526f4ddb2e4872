/*
 * Start-up command of the icon unlocks, with one override for the binding and one for the
 * asynchronous start that depends on it.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::MahjongGameGraphicsFactoryUnlockIcons {

class MahjongGameGraphicsFactoryUnlockIconsInitCommand final : public BaseFeatureInitCommand {
protected:
    void BindDependencies() override;
    Task<> InitServices() override;
};

} // namespace Features::MahjongGameGraphicsFactoryUnlockIcons
