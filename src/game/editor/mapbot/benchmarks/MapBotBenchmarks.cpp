#include "support/BotBench.h"
#include "support/LogCapture.h"
#include "support/TestBoards.h"

#include <benchmark/benchmark.h>

namespace Testing {
namespace {

/// A board easy enough that nearly every play goes through all of its tiles.
void BotPlaysOf150Tiles(benchmark::State& state)
{
    const LogCapture quiet;
    GameDriver game;
    BotBench bench(game);
    auto& bot = game.Resolve<Features::MapBot::IMapBotService>();
    const auto map = HeapMap(150, 7);

    double wins = 0;
    for (auto _ : state) {
        ++bench.Settings.Seed;
        wins += bot.PassMap(map, bench.Settings).IsCleanWin();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["won"] = {wins, benchmark::Counter::kAvgIterations};
}
BENCHMARK(BotPlaysOf150Tiles)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Testing
