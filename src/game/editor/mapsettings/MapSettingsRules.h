#pragma once

#include "game/features/board/mahjongmapgenerator/MahjongMapGeneratorConfig.h"

/// What the generator rules editor counts and stores, apart from its screen.
namespace Features::MapSettings {

using MahjongGame::MahjongDominoMap;
using MahjongMapGenerator::MahjongMapGeneratorRule;
using MahjongMapGenerator::MahjongMapGeneratorRules;
using MahjongMapGenerator::MahjongMapGeneratorSecretTilesRule;

namespace MapSettingsConstants {
inline constexpr std::string_view RulesField = "map_generator_rules";
inline constexpr std::string_view GoldPlatesField = "map_generator_gold_plates";
namespace Navigation {
inline constexpr char Name[] = "MapSettings";
inline constexpr char SceneName[] = "Scenes/MapSettings";
} // namespace Navigation
} // namespace MapSettingsConstants

/// The tiles that the layout's boxes hold, boxes inside boxes included.
int BoxCapacity(const MahjongDominoMap& map);
/// The places that the generator fills: unset ones of a normal tile's size.
int FreePlaces(const MahjongDominoMap& map);

/// One tile type's row: its sets, how many clear together, and whether its tiles may go into boxes.
struct TypeUse {
    int BoxUse = 0;
    int GeneralUse = 0;

    static TypeUse Of(int sets, int clearCount, bool inBox, int boxCapacity);
};

struct Available {
    int Sets = 0;
    int TilesLeft = 0;
};

/// How many more sets of a row's type fit, given every row's use and the gold tiles.
Available AvailableFor(
    int freePlaces, int boxCapacity, const std::vector<TypeUse>& uses, int goldTiles, int clearCount, bool inBox);

/// The gold rows merged by layer, in the order each layer first comes.
OrderedMap<int, int> MergeGoldRows(const std::vector<std::pair<int, int>>& rows);

/// Orders the rules by priority, highest first, keeping the order of equal ones.
OrderedMap<std::string, MahjongMapGeneratorRule> ByPriority(
    const OrderedMap<std::string, MahjongMapGeneratorRule>& rules);

/// A whole number as the editor's fields hold it: an optional sign and decimal digits; empty gives the fallback.
/// Throws `FormatException` for anything else.
int ReadWholeNumber(std::string_view text, int fallback);

} // namespace Features::MapSettings
