#pragma once

#include "engine/core/Core.h"
#include "game/features/board/mahjonggame/MahjongDominoMap.h"

namespace Features::MahjongMapGenerator {

/// An inclusive range of layers; a negative end is open.
struct MahjongMapGeneratorLayersRule {
    int FromLayer = -1;
    int ToLayer = -1;

    RECORD(FromLayer, ToLayer)
};

/// One tile type's share of a layout.
struct MahjongMapGeneratorRule {
    /// How many sets; a set is as many tiles as clear together.
    int CombinationCount = 0;
    /// The editor sorts the rules by it. The generator sees only the resulting order.
    int Priority = 0;
    bool IsCanBeInBox = true;
    MahjongMapGeneratorLayersRule LayersRule;

    RECORD(CombinationCount, Priority, IsCanBeInBox, LayersRule)
};

struct MahjongMapGeneratorSecretTilesRule {
    int Count = 0;
    int FromLayer = -1;
    int ToLayer = -1;
    bool IsCanBeInBox = false;

    RECORD(Count, FromLayer, ToLayer, IsCanBeInBox)
};

/// The rules document of a layout. A copy is deep.
struct MahjongMapGeneratorRules {
    /// By tile type. The order decides the order of the draws.
    OrderedMap<std::string, MahjongMapGeneratorRule> Rules;
    std::optional<MahjongMapGeneratorSecretTilesRule> SecretTilesRule;

    RECORD(Rules, SecretTilesRule)
};

/// The gold-plates document: an object of layers and counts, where layer -1 is any layer.
struct MahjongMapGeneratorGoldPlatesRule {
    OrderedMap<int, int> LayerCount;

    Json ToJson() const { return Engine::ToJson(LayerCount); }
    void FromJson(const Json& json) { Populate(json, LayerCount); }
};

/// Everything that decides a generated board.
struct MahjongMapGeneratorConfig {
    /// The layout; generation leaves it as it is.
    MahjongGame::MahjongDominoMap Map;
    std::optional<MahjongMapGeneratorGoldPlatesRule> GoldPlatesRule;
    std::optional<MahjongMapGeneratorRules> Rules;
    /// How many different faces each tile type gets. A type without an entry is not placed.
    OrderedMap<std::string, int> UniqIdsMapGenerator;
    int Seed = 0;
};

} // namespace Features::MahjongMapGenerator
