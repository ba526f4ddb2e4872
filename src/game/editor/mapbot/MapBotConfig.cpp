/*
 * Copies part of a play's settings, and merges stored rule weights into a table that is already
 * filled.
 */
#include "game/editor/mapbot/MapBotConfig.h"

namespace Features::MapBot {

MapBotConfig MapBotConfig::Clone() const
{
    return {
        .Debug = Debug,
        .Seed = Seed,
        .GoldDominoesPriority = GoldDominoesPriority,
        .MapBotCombinationSelectWeights = MapBotCombinationSelectWeights,
        .MapBotPartCombinationSelectWeights = MapBotPartCombinationSelectWeights,
        .MapBotCombinationDestinationWeights = MapBotCombinationDestinationWeights,
        .MapBotBoosterTypeWeights = MapBotBoosterTypeWeights,
        .CombinationSelectWeights = CombinationSelectWeights,
    };
}

void MapBotConfig::RuleOverlay::Read(const Json& json, RuleWeights& weights)
{
    // Rules absent from the JSON keep their weight: storing only MinAvLayerSimple as 0.7 changes
    // its default 0.1 and leaves the other three alone.
    for (const auto& [rule, weight] : FromJson<RuleWeights>(json))
        weights[rule] = weight;
}

} // namespace Features::MapBot
