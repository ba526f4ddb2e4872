/*
 * Declares the start-up step that makes the shuffle known to the rewards and vibration systems.
 */
#pragma once

#include "game/features/board/mahjonggamevibration/IMahjongGameVibration.h"
#include "kestrel/template/rewardsservice/IRewardsSystem.h"

namespace Features::BoosterShuffle {

class IBoosterShuffleSystem {
public:
    virtual ~IBoosterShuffleSystem() = default;

    virtual void Init() = 0;
};

/// Registers how the booster looks as a reward, and how it feels.
class BoosterShuffleSystem final : public IBoosterShuffleSystem {
public:
    // Only stores the references; nothing is registered until Init is called.
    BoosterShuffleSystem(IRewardsSystem& rewards, MahjongGameVibration::IMahjongGameVibrationBoosterSystem& vibrations)
        : m_Rewards(rewards), m_Vibrations(vibrations)
    {
    }

    void Init() override;

private:
    // Both systems are borrowed and must outlive this object.
    IRewardsSystem& m_Rewards;
    MahjongGameVibration::IMahjongGameVibrationBoosterSystem& m_Vibrations;
};

} // namespace Features::BoosterShuffle
