/*
 * Connects secret tiles to the magnet booster and to vibration. Init registers the magnet
 * preprocessor, which reveals the secret tiles among the pulled buttons and waits for their
 * flight, and one pulse for clicks and fires.
 */
#include "game/features/board/mahjonggamesecrettile/SecretTilesSystem.h"

#include "game/features/board/mahjonggame/MahjongConstants.h"
#include "game/features/board/mahjonggame/views/MahjongGameDominoButton.h"
#include "game/features/board/mahjonggamesecrettile/SecretTileFeatureExtension.h"
#include "game/features/board/mahjonggamesecrettile/SecretTilesConstants.h"

namespace Features::MahjongGameSecretTile {

using namespace MahjongGame;
using namespace MahjongGameVibration;

Task<> SecretTilesBoosterMagnetAnimationPreprocessor::Process(DominoButtonList buttons)
{
    co_await Wait::Seconds(SecretTilesConstants::MagnetDelayBeforeReveal);

    float longestFlight = 0;
    for (const DominoButtonRef& button : buttons) {
        // Looked up before the reveal, which removes the extension. Null buttons and tiles that
        // hide nothing are skipped.
        const auto secret = button ? button->Model()->TryGetExtension<SecretTileFeatureExtension>() : nullptr;
        if (!secret || secret->SecretRevealed)
            continue;
        m_SecretTilesService.ForcedRevealTile(button->Model());
        // The reveals overlap, so only the longest flight counts: flights of 0.3 and 0.5 seconds
        // give one wait of 0.5.
        longestFlight = std::max(longestFlight, button->GetFlyTime());
    }
    // Without a secret tile among the buttons, the magnet waits no longer than the initial delay.
    if (longestFlight > 0)
        co_await Wait::Seconds(longestFlight);
}

SecretTilesSystem::SecretTilesSystem(BoosterMagnet::IBoosterMagnetSystem& magnetSystem, ISecretTilesService& service,
    IMahjongGameVibrationDominoSystem& vibrations)
    : m_BoosterMagnetSystem(magnetSystem),
      m_VibrationDominoSystem(vibrations),
      m_MagnetPreprocessor(MakeShared<SecretTilesBoosterMagnetAnimationPreprocessor>(service))
{
}

void SecretTilesSystem::Init()
{
    using MahjongConstants::StandardTileSize;
    using SecretTilesConstants::SecretTileName;

    // Passed by reference, so the object has to stay alive after this call.
    m_BoosterMagnetSystem.BindAnimationPostprocessor(*m_MagnetPreprocessor);
    const MahjongGameSingleVibrationProcessor pulse(MahjongGameVibrationsTypes::Medium);
    m_VibrationDominoSystem.RegisterDominoClickProcessor(SecretTileName, StandardTileSize, pulse);
    m_VibrationDominoSystem.RegisterDominoesFireProcessor(SecretTileName, StandardTileSize, pulse);
}

} // namespace Features::MahjongGameSecretTile
