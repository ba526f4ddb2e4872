/*
 * Times one whole generation of a board with 200 places, eight layers of 5 by 5. The layout and
 * the rules are built once outside the timed loop; inside it only the seed changes.
 */
#include "game/features/board/mahjonggame/MahjongService.h"
#include "game/features/board/mahjongmapgenerator/MahjongMapGeneratorService.h"

#include <benchmark/benchmark.h>

namespace Features::MahjongMapGenerator {
namespace {

using namespace MahjongGame;

/// The budget is one millisecond.
void GenerateBoardOf200Tiles(benchmark::State& state)
{
    MahjongService board;
    board.Init(MahjongDominoDefaultConstants::BaseDominoesDestructionRules);
    MahjongMapGeneratorService generator(board);

    // The rules fill the board to the last place: 62 sets of three Normal tiles, 2 sets of four
    // Hard ones and 6 gold make 186 + 8 + 6 = 200.
    MahjongMapGeneratorConfig config{.GoldPlatesRule = MahjongMapGeneratorGoldPlatesRule{.LayerCount = {{-1, 6}}},
        .Rules = MahjongMapGeneratorRules{.Rules = {{"Normal", {.CombinationCount = 62}},
                                              {"Hard", {.CombinationCount = 2}}}},
        .UniqIdsMapGenerator = {{"Normal", 20}, {"Hard", 2}}};
    for (int index = 0; index < 200; ++index) {
        // Index 37 gives column 2 and row 2, so position (9, 9), on layer 1.
        const Vector2Int position{5 + index % 5 * 2, 5 + index / 5 % 5 * 2};
        config.Map.Dominoes.push_back(std::make_shared<MahjongDomino>(MahjongDomino{
            .Id = -1, .Type = "None", .Size = {2, 2}, .Position = position, .Weight = 1, .LayerId = index / 25}));
    }

    for ([[maybe_unused]] auto iteration : state) {
        ++config.Seed;
        benchmark::DoNotOptimize(generator.Generate(config));
    }
}
BENCHMARK(GenerateBoardOf200Tiles)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Features::MahjongMapGenerator
