/*
 * Registers the reward visuals of the shuffle booster and links a use of its currency to a single
 * soft vibration.
 */
#include "game/features/boostershuffle/BoosterShuffleSystem.h"

#include "game/features/boosterscomponents/BoosterRewardVisuals.h"
#include "game/features/boostershuffle/BoosterShuffleConstants.h"

namespace Features::BoosterShuffle {

void BoosterShuffleSystem::Init()
{
    using namespace MahjongGameVibration;
    RegisterRewardVisuals(m_Rewards, BoosterShuffleConstants::Names);
    m_Vibrations.RegisterBoosterUseProcessor(BoosterShuffleConstants::CurrencyName,
        std::make_shared<MahjongGameSingleVibrationProcessor>(MahjongGameVibrationsTypes::Soft));
}

} // namespace Features::BoosterShuffle
