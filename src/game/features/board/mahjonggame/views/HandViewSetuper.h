/*
 * Declares the hand's layouts and the component that chooses between them, on request and not by
 * itself when availability changes.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/features/boosters/boostereightcell/IBoosterEightCellService.h"

namespace Features::MahjongGame {

// One layout: the flag is the key that SetupHand searches by, the other two values are what it
// applies.
struct MahjongGameHandSetupKeeper {
    bool IsBoosterEightCellAvailable = false;
    float FieldWidth = 0;
    bool IsLastDelimiterVisible = false;

    RECORD(IsBoosterEightCellAvailable, FieldWidth, IsLastDelimiterVisible)
};

/// Fits a hand's tray to whether the eighth slot is shown.
class HandViewSetuper : public Component {
    Q_OBJECT
    FIELD(SceneObject, hand, m_Hand)
    FIELD(SceneObject, lastDelimiter, m_LastDelimiter)
    FIELD(std::vector<MahjongGameHandSetupKeeper>, keepers, m_MahjongGameHandSetupKeepers)

public:
    // Must run before SetupHand, which uses the pointer without a null check.
    void Construct(BoosterEightCell::IBoosterEightCellService& eightCellService)
    {
        m_BoosterEightCellService = &eightCellService;
    }

    void SetupHand();

private:
    BoosterEightCell::IBoosterEightCellService* m_BoosterEightCellService = nullptr;
};

} // namespace Features::MahjongGame
