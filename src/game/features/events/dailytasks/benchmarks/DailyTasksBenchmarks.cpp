#include "game/features/board/mahjonggame/MahjongService.h"
#include "game/features/events/dailytasks/IDailyTasksService.h"
#include "support/BoardPlay.h"
#include "support/LobbyPlay.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>

namespace Features::DailyTasks {
namespace {

using namespace Testing;

/// Three tasks that hear the board: its picture, gold tiles and the magnet.
constexpr std::string_view ThreeListeningTasks = R"({"Conditions": ["[level;>=;11]"], "StartUtcTime": "04:00",
    "SpecificDailyTaskDaysAmount": 1, "SpecificDailyTaskComplexityLevels": [{"DailyTaskConfigs": [
    {"Id": 1, "DailyTaskType": 2, "Description": "dailyTaskCollectTile", "TargetAmount": 1000, "Rewards": []},
    {"Id": 2, "DailyTaskType": 7, "Description": "dailyTaskCollectGold", "TargetAmount": 1000, "Rewards": []},
    {"Id": 3, "DailyTaskType": 5, "Description": "dailyTaskUseMagnet", "TargetAmount": 1000, "Rewards": []}]}]})";

/// Times the click that clears a group: the third of three free tiles of one kind of a 200-tile board.
void TimeClearingClicks(benchmark::State& state, MahjongGame::IMahjongService& rules)
{
    const MahjongDominoMap map = HeapMap(200, 12);
    rules.StartGame(map);
    // Found once: the same map gives the same board.
    std::map<int, std::vector<std::size_t>> free;
    for (std::size_t i = 0; i < rules.Dominoes().size(); ++i) {
        if (rules.Dominoes()[i]->Unlocked)
            free[rules.Dominoes()[i]->Id].push_back(i);
    }
    const auto group = std::ranges::find_if(free, [](const auto& entry) { return entry.second.size() >= 3; });
    if (group == free.end()) {
        state.SkipWithError("The board has no three free tiles of one kind");
        return;
    }
    const std::vector<std::size_t> kind = group->second;

    for (auto _ : state) {
        rules.StartGame(map);
        const DominoList tiles = rules.Dominoes();
        rules.Click(tiles[kind[0]]);
        rules.Click(tiles[kind[1]]);
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(rules.Click(tiles[kind[2]]));
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

/// The rules alone, as BoardClick but clearing a group.
void BoardClearingClick(benchmark::State& state)
{
    MahjongGame::MahjongService rules;
    rules.Init(MahjongGame::MahjongDominoDefaultConstants::BaseDominoesDestructionRules);
    TimeClearingClicks(state, rules);
}
BENCHMARK(BoardClearingClick)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

/// The same in the running game at level 11, with every listener of its rules, and with (1) or without (0) the day's
/// three tasks listening. The board's screen, whose views follow each click, is left first. Budget: 10 microseconds,
/// as a click in the rules alone.
void GameBoardClearingClick(benchmark::State& state)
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
    GoToLobby(game);
    const std::size_t tasks = state.range(0) == 1 ? 3 : 0;
    if (game.Resolve<IDailyTasksService>().DailyTasks().size() != tasks) {
        state.SkipWithError("The day's tasks are not the ones wanted");
        return;
    }
    TimeClearingClicks(state, game.Resolve<MahjongGame::IMahjongService>());
}
BENCHMARK(GameBoardClearingClick)->Arg(0)->Arg(1)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Features::DailyTasks
