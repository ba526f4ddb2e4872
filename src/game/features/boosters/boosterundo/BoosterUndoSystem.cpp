/*
 * Registers how the undo booster looks as a reward, and a single light vibration for its use. The
 * vibration is stored under the currency name, which the vibration controller passes when it
 * vibrates.
 */
#include "game/features/boosters/boosterundo/BoosterUndoSystem.h"

#include "game/features/boosters/boosterscomponents/BoosterRewardVisuals.h"
#include "game/features/boosters/boosterundo/BoosterUndoConstants.h"

namespace Features::BoosterUndo {

void BoosterUndoSystem::Init()
{
    using namespace MahjongGameVibration;
    RegisterRewardVisuals(m_Rewards, BoosterUndoConstants::Names);
    m_Vibrations.RegisterBoosterUseProcessor(BoosterUndoConstants::CurrencyName,
        std::make_shared<MahjongGameSingleVibrationProcessor>(MahjongGameVibrationsTypes::Light));
}

} // namespace Features::BoosterUndo
