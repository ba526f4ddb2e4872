#pragma once

#include "engine/core/Core.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Features::MahjongGame {

using GraphicsIds = std::vector<int>;

/// How a face is shown: an instance of `Template`, whose icon view is given `Picture`.
struct MahjongGameFace {
    std::string Template = "MahjongGame/Faces/Tile";
    std::string Picture;

    bool operator==(const MahjongGameFace&) const = default;

    RECORD(Template, Picture)
};

/// An entry of the catalogue: a face for tiles of one type and size.
struct GraphicsFactoryInfoItem {
    int GraphicsId = 0;
    Vector2Int Size;
    std::string Type;
    MahjongGameFace SceneObject;

    RECORD(GraphicsId, Size, Type, SceneObject)
};

struct MahjongGameGraphicProviderConfig {
    std::vector<GraphicsFactoryInfoItem> DominoGraphics;

    RECORD(DominoGraphics)
};

struct MahjongGraphicsFetchingRemoteConfig {
    int ConfigVersion = 0;
    int GraphicsDownloadLevel = 5;

    RECORD(ConfigVersion, GraphicsDownloadLevel)
};

struct NewTileRule {
    int NewTilesWeight = 100;
    int LevelsDuration = 5;

    RECORD(NewTilesWeight, LevelsDuration)
};

struct MahjongGraphicsFactoryIconsSelectionRemoteConfig {
    int ConfigVersion = 1;
    int DefaultWeight = 10;
    OrderedMap<std::string, std::set<int>> ColourGroups;
    std::vector<NewTileRule> NewTilesSequence;
    /// For the faces of the previous level.
    float WeightReductionMultiplier = 0.5f;

    RECORD(ConfigVersion, DefaultWeight, ColourGroups, NewTilesSequence, WeightReductionMultiplier)
};

struct TilesWeightOverrideInfo {
    std::set<int> Tiles;
    int Weight = 0;

    RECORD(Tiles, Weight)
};

struct MahjongGraphicsFactoryIconsSelectionOverrideRemoteConfig {
    int ConfigVersion = 1;
    std::vector<TilesWeightOverrideInfo> OverrideWeight;

    RECORD(ConfigVersion, OverrideWeight)
};

/// A face that may be drawn for the level.
struct MahjongGameWeightedSelectionDomino {
    int Id = 0;
    int Weight = 0;
    GraphicsFactoryInfoItem Graphic;
    /// Its weight is final.
    bool IsProcessed = false;
};

} // namespace Features::MahjongGame
