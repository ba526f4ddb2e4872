/*
 * Hooks the head start into the game's start-up, with one step for binding and one for starting.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::MahjongGameCollectTopLayer {

class MahjongGameCollectTopLayerInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
};

} // namespace Features::MahjongGameCollectTopLayer
