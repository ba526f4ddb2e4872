/*
 * Declares the start-up step that makes the popup's analytics service available for injection.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::MahjongGameInterruptionPopup {

class MahjongGameInterruptionAnalyticsInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
};

} // namespace Features::MahjongGameInterruptionPopup
