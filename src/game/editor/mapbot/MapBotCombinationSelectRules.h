#pragma once

#include "engine/core/Random.h"
#include "game/editor/mapbot/MapBotConfig.h"
#include "game/features/board/mahjonggame/MahjongDomino.h"

namespace Features::MapBot {

using MahjongGame::DominoList;
using MahjongGame::DominoPtr;

/// A rule ranks pick lists by a measure and by the name of their type, draws one rank, and then one list of that rank.
/// Both throw for a rule of the other family and for no lists.
namespace MapBotCombinationSelectRules {

/// The measure is the average layer.
DominoList SelectFullCombination(MapBotCombinationSelectRuleType rule, const std::vector<DominoList>& combinations,
    Random& random, const std::vector<float>& rankWeights);

/// The measure is the number of picks.
DominoList SelectPartCombination(MapBotCombinationSelectRuleType rule, const std::vector<DominoList>& pickLists,
    Random& random, const std::vector<float>& rankWeights);

} // namespace MapBotCombinationSelectRules
} // namespace Features::MapBot
