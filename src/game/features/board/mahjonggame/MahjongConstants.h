/*
 * Holds the names, times and limits that the board's code shares, and the starting tables for its
 * tile types. Both tables use the same type names as keys: one gives the size of a clearing group,
 * the other the hand's trigger. `MahjongGameInitCommand` passes the first to the service and the
 * second to the system. The constants are inline, so that many sources can include them and still
 * share one object each.
 */
#pragma once

#include "engine/core/Core.h"

namespace Features::MahjongGame {

/// Tile-type name -> how many equal tiles clear together.
using DominoTypeCounts = OrderedMap<std::string, int>;
/// Tile-type name -> the trigger that the hand plays when such a tile lands.
using HandAnimationTable = OrderedMap<std::string, std::string>;

namespace MahjongConstants {

inline constexpr char GraphicsProviderConfigLocalResourcePath[] = "MahjongGame/GraphicProviderConfigLocal";
inline constexpr char GraphicsProviderConfigRemoteResourcePath[] = "MahjongGame/GraphicProviderConfigRemote";
inline constexpr int GraphicsProviderExternalDownloadPriority = 100;

inline constexpr char DominoFlyAnimationTargetParam[] = "DominoFlyAnimationTargetParam";
inline constexpr char DominoFlyAnimationSizeParam[] = "DominoFlyAnimationSizeParam";
inline constexpr int MahjongAnimationIndexMin = 0;
inline constexpr int MahjongAnimationIndexMax = 5;
inline constexpr float DisableColorAnimationTime = 0.3f;
inline constexpr float DestroyFromHandTime = 0.1f;
inline constexpr float DestroyFromGameZoneTime = 0.1f;

inline constexpr char HandOverflowAnimationConfigKey[] = "HandOverflowAnimatonConfig";
inline constexpr char GraphicsFetchingRemoteConfigKey[] = "GraphicsFetchingRemoteConfig";
inline constexpr char GraphicsIconsSelectionRemoteConfigKey[] = "GraphicsFactoryIconsSelection";
inline constexpr char GraphicsIconsSelectionOverrideRemoteConfigKey[] = "GraphicsFactoryIconsSelectionOverride";

inline constexpr int IconSelectionOverridePriority = 100;
inline constexpr int MinimalSelectionWeight = 1;
inline constexpr int GoldTileIndex = 99;
inline constexpr char LoggerChannel[] = "GraphicFactory";
inline constexpr char DefaultColourGroupKey[] = "Default";

inline constexpr int DefaultHandSize = 7;
// Also the greatest weight that `ValidateMap` lets a tile have, so a lower value here makes it
// reject maps that passed before.
inline constexpr int ExtendedHandSize = 8;
// In cells. `ValidateGrid` also takes it as the area to keep free at each place of a box, whatever
// is queued there.
inline constexpr Vector2Int StandardTileSize{2, 2};

namespace Animations {
inline constexpr char HandAnimationLightShake[] = "LightShake";
inline constexpr char HandAnimationSimpleShake[] = "SimpleShake";
inline constexpr char HandAnimationHeavyShake[] = "HeavyShake";
} // namespace Animations

namespace DominoBaseAnimations {
inline constexpr char Fly[] = "Fly";
inline constexpr char Win[] = "Win";
} // namespace DominoBaseAnimations

namespace Sounds {
inline constexpr char DestroyTilesEvent[] = "DestroyTiles";
inline constexpr char TileHandLandEvent[] = "TileHandLand";
inline constexpr char TilesFlyAnimationEvent[] = "TilesFlyAnimation";
} // namespace Sounds

} // namespace MahjongConstants

namespace MahjongDominoDefaultConstants {

// Stands for a place that is not filled: `ValidateMap` rejects a playable tile of this type just
// as it does one with an empty type.
inline constexpr char NoneTileName[] = "None";
inline constexpr char SimpleTileName[] = "Simple";
inline constexpr char NormalTileName[] = "Normal";
inline constexpr char HardTileName[] = "Hard";

// Two Simple tiles clear together, three Normal and four Hard. None is listed with 0, which
// differs from the -1 that the service gives for an unregistered type.
inline const DominoTypeCounts BaseDominoesDestructionRules{
    {NoneTileName, 0}, {SimpleTileName, 2}, {NormalTileName, 3}, {HardTileName, 4}};

// The shake grows with the group: light for 2, simple for 3, heavy for 4. None is left out, and a
// type without an entry has an empty trigger.
inline const HandAnimationTable BaseDominoesHandAnimations{
    {SimpleTileName, MahjongConstants::Animations::HandAnimationLightShake},
    {NormalTileName, MahjongConstants::Animations::HandAnimationSimpleShake},
    {HardTileName, MahjongConstants::Animations::HandAnimationHeavyShake}};

inline const std::vector<std::string> BaseTilesName{NormalTileName};

} // namespace MahjongDominoDefaultConstants
} // namespace Features::MahjongGame
