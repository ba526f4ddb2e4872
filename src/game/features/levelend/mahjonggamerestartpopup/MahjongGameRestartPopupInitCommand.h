/*
 * Start-up command of the restart flow, whose only step is to bind its system.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::MahjongGameRestartPopup {

class MahjongGameRestartPopupInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
};

} // namespace Features::MahjongGameRestartPopup
