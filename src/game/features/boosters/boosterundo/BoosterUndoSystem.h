/*
 * Puts the registration of the undo booster's looks and vibration behind a small interface, so
 * that the init command has a single Init to call.
 */
#pragma once

#include "game/features/board/mahjonggamevibration/IMahjongGameVibration.h"
#include "kestrel/template/rewardsservice/IRewardsSystem.h"

namespace Features::BoosterUndo {

class IBoosterUndoSystem {
public:
    virtual ~IBoosterUndoSystem() = default;

    virtual void Init() = 0;
};

/// Registers how the booster looks as a reward, and how it feels.
class BoosterUndoSystem final : public IBoosterUndoSystem {
public:
    BoosterUndoSystem(IRewardsSystem& rewards, MahjongGameVibration::IMahjongGameVibrationBoosterSystem& vibrations)
        : m_Rewards(rewards), m_Vibrations(vibrations)
    {
    }

    void Init() override;

private:
    // Both services are only referenced, so they must outlive the system.
    IRewardsSystem& m_Rewards;
    MahjongGameVibration::IMahjongGameVibrationBoosterSystem& m_Vibrations;
};

} // namespace Features::BoosterUndo
