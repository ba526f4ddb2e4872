/*
 * Holds the names, keys and times shared by the bomb tiles, their popup and their tracking. The
 * tile names tie the parts together: the same strings register the tiles, choose their duration
 * and select their animation and vibration.
 */
#pragma once

#include "kestrel/platform/popupmanager/IPopupManager.h"

#include <array>

namespace Features::MahjongGameBombTile {

namespace BombTileConstants {
inline constexpr char BombTilesRemoteConfig[] = "BombTilesConfig";
// These three are plain character pointers, so compare them with a std::string; comparing two
// pointers would compare addresses.
inline constexpr auto BlueBombTileName = "BlueBombTile";
inline constexpr auto RedBombTileName = "RedBombTile";
inline constexpr auto YellowBombTileName = "YellowBombTile";
// Decides what counts as a bomb, and is walked to register animations and vibrations. The
// service's constructor names the types on its own, so a new bomb has to be added there too.
inline constexpr std::array BombTilesTypes{BlueBombTileName, RedBombTileName, YellowBombTileName};
// Despite its name, this orders the map postprocessor that arms the bombs.
inline constexpr int BombPopupGenerationPriority = 0;
inline constexpr float BombTileBoomTime = 0.75f;
inline constexpr float BombTileInitializationDelay = 0.5f;
} // namespace BombTileConstants

namespace BombPopupConstants {
inline constexpr char BombPopupRemoteConfig[] = "BombPopupConfig";
inline constexpr char DisarmUsedReason[] = "Disarm_used";
inline constexpr char ReasonBombExploded[] = "BombExploded";
inline constexpr char BombPopupAssetName[] = "MahjongGame/BombPopup";
inline Kestrel::Platform::PopupManager::ShowParams BombPopupShowParams()
{
    using namespace Kestrel::Platform::PopupManager;
    return ShowParams::Silent(PopupLayers::Game);
}
} // namespace BombPopupConstants

namespace BombTilesTrackersConstants {
inline constexpr int BombExplodedLevelResultCode = 3;
inline constexpr char BombExplodedEventName[] = "sublevel_out_of_time";
} // namespace BombTilesTrackersConstants

} // namespace Features::MahjongGameBombTile
