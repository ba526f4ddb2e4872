/*
 * Binds the tracker's classes, then creates its service so that it starts listening.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::MahjongGameTrackers {

class MahjongGameTrackersInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
};

} // namespace Features::MahjongGameTrackers
