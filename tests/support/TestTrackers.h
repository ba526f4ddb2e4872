#pragma once

#include "game/features/board/mahjonggametrackers/IMahjongGameTrackersService.h"

namespace Testing {

/// The sub-level reports without a board: a test raises their events to see what features add to them.
struct TestTrackers : Features::MahjongGameTrackers::IMahjongGameTrackersService {
    bool Paused() const override { return false; }
    void SetPaused(bool) override {}
    void RegisterCustomLevelsService(Features::Levels::ILevelsService&) override {}
    void CustomReviveUsed() override {}
    void CustomLevelInterruptionHappened(const std::string&) override {}
};

} // namespace Testing
