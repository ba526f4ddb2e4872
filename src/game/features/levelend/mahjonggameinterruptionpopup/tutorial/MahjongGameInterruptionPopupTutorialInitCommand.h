/*
 * Declares the start-up step for the popup's tutorials, with services and systems initialised in
 * separate phases.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::MahjongGameInterruptionPopup {

class MahjongGameInterruptionPopupTutorialInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
    Task<> InitSystems() override;
};

} // namespace Features::MahjongGameInterruptionPopup
