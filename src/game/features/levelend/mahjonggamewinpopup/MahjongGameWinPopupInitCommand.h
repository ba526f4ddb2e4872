/*
 * Declares the start-up command through which the win popup's bindings, services and system are
 * set up.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::MahjongGameWinPopup {

class MahjongGameWinPopupInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
    Task<> InitSystems() override;
};

} // namespace Features::MahjongGameWinPopup
