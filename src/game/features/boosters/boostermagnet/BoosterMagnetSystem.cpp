/*
 * Registers how the magnet looks as a reward and how the phone vibrates when one is used. Regular
 * use and revive have separate names, so each gets its own processor.
 */
#include "game/features/boosters/boostermagnet/BoosterMagnetSystem.h"

#include "game/features/board/mahjonggamevibration/MahjongGameVibrationsWithIntervalsProcessor.h"
#include "game/features/boosters/boostermagnet/BoosterMagnetConstants.h"
#include "game/features/boosters/boosterscomponents/BoosterRewardVisuals.h"

namespace Features::BoosterMagnet {

void BoosterMagnetSystem::Init()
{
    using namespace BoosterMagnetConstants;
    using namespace MahjongGameVibration;
    using MahjongGameVibrationsTypes::Classic;

    RegisterRewardVisuals(m_Rewards, Names);
    m_Vibrations.RegisterBoosterUseProcessor(
        RegularBoosterName, std::make_shared<MahjongGameSingleVibrationProcessor>(Classic));
    // Two pulses have one pause between them, hence two types but a single interval.
    m_Vibrations.RegisterBoosterUseProcessor(ReviveBoosterName,
        MakeShared<MahjongGameVibrationsWithIntervalsProcessor>(
            m_User, std::vector{Classic, Classic}, std::vector{View::VibrationInterval}));
}

} // namespace Features::BoosterMagnet
