/*
 * Registers the shuffle's reward visuals and a single soft vibration for its use.
 */
#include "game/features/boosters/boostershuffle/BoosterShuffleSystem.h"

#include "game/features/boosters/boosterscomponents/BoosterRewardVisuals.h"
#include "game/features/boosters/boostershuffle/BoosterShuffleConstants.h"

namespace Features::BoosterShuffle {

void BoosterShuffleSystem::Init()
{
    using namespace MahjongGameVibration;
    RegisterRewardVisuals(m_Rewards, BoosterShuffleConstants::Names);
    // Filed under the currency name, which is what a later request for this vibration has to give.
    m_Vibrations.RegisterBoosterUseProcessor(BoosterShuffleConstants::CurrencyName,
        std::make_shared<MahjongGameSingleVibrationProcessor>(MahjongGameVibrationsTypes::Soft));
}

} // namespace Features::BoosterShuffle
