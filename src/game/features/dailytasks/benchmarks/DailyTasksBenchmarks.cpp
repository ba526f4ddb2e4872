#include "game/features/dailytasks/IDailyTasksService.h"
#include "game/features/mahjonggame/IMahjongService.h"
#include "support/BoardPlay.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace Features::DailyTasks {
namespace {

using namespace Testing;

/// Three tasks that hear the board: its picture, gold tiles and the magnet.
constexpr std::string_view ThreeListeningTasks = R"({"Conditions": ["[level;>=;11]"], "StartUtcTime": "04:00",
    "SpecificDailyTaskDaysAmount": 1, "SpecificDailyTaskComplexityLevels": [{"DailyTaskConfigs": [
    {"Id": 1, "DailyTaskType": 2, "Description": "dailyTaskCollectTile", "TargetAmount": 1000, "Rewards": []},
    {"Id": 2, "DailyTaskType": 7, "Description": "dailyTaskCollectGold", "TargetAmount": 1000, "Rewards": []},
    {"Id": 3, "DailyTaskType": 5, "Description": "dailyTaskUseMagnet", "TargetAmount": 1000, "Rewards": []}]}]})";

/// A click in the rules on the board screen at level 11, with every listener of the game, and with (1) or without (0)
/// the day's three tasks listening: the third tile of a kind, whose group clears for the tile task to look at.
/// Budget: 10 microseconds, as a click in the rules alone.
void GameBoardClick(benchmark::State& state)
{
    GameDriver game;
    game.ShowsTutorials = false;
    game.AsksForName = false;
    game.AsksForNotifications = false;
    if (state.range(0) == 1)
        game.Config("DailyTasks", ThreeListeningTasks);
    else
        game.Config("DailyTasks", R"({"Conditions": ["[level;>;1000]"], "StartUtcTime": "04:00"})");
    StartAtLevel(game, 11);
    UntilBoardReady(game);
    const std::size_t tasks = state.range(0) == 1 ? 3 : 0;
    if (game.Resolve<IDailyTasksService>().DailyTasks().size() != tasks)
        state.SkipWithError("The day's tasks are not the ones wanted");

    auto& rules = game.Resolve<MahjongGame::IMahjongService>();
    const MahjongDominoMap map = FlatMap("AABBCCAABBCCDDEEFFDDEEFF");
    for (auto _ : state) {
        state.PauseTiming();
        rules.StartGame(map);
        const DominoList tiles = rules.Dominoes();
        rules.Click(tiles[0]);
        rules.Click(tiles[1]);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(rules.Click(tiles[6]));
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(GameBoardClick)->Arg(0)->Arg(1)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Features::DailyTasks
