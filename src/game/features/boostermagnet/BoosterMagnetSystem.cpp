/*
 * Registers the magnet's reward visuals and its vibrations once at start-up. The vibrations are
 * filed under two names, one for regular use and one for the revive.
 */
#include "game/features/boostermagnet/BoosterMagnetSystem.h"

#include "game/features/boostermagnet/BoosterMagnetConstants.h"
#include "game/features/boosterscomponents/BoosterRewardVisuals.h"
#include "game/features/mahjonggamevibration/MahjongGameVibrationsWithIntervalsProcessor.h"

namespace Features::BoosterMagnet {

void BoosterMagnetSystem::Init()
{
    using namespace BoosterMagnetConstants;
    using namespace MahjongGameVibration;
    using MahjongGameVibrationsTypes::Classic;

    RegisterRewardVisuals(m_Rewards, Names);
    m_Vibrations.RegisterBoosterUseProcessor(
        RegularBoosterName, std::make_shared<MahjongGameSingleVibrationProcessor>(Classic));
    // Two vibrations need one interval, the pause between them.
    m_Vibrations.RegisterBoosterUseProcessor(ReviveBoosterName,
        MakeShared<MahjongGameVibrationsWithIntervalsProcessor>(
            m_User, std::vector{Classic, Classic}, std::vector{View::VibrationInterval}));
}

} // namespace Features::BoosterMagnet
