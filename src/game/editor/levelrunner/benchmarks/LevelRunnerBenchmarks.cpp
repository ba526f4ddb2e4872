#include "engine/device/Files.h"
#include "game/editor/levelrunner/LevelRunnerProgressTableSubLevelItemView.h"
#include "support/BotBench.h"
#include "support/LogCapture.h"
#include "support/TestBoards.h"

#include <benchmark/benchmark.h>

#include <fstream>

namespace Testing {
namespace {

using namespace Features::LevelRunner;

/// The resident memory of the process.
double ResidentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// A search on the bot's board of 150 tiles with seven faces whose band no map meets, so that it goes on until its
/// budget of plays is spent: every map generated, played `playsPerMap` times and followed by a frame of the game.
int Search(GameDriver& game, const BotBench& bench, int playsPerMap, int maps)
{
    auto& bot = game.Resolve<Features::MapBot::IMapBotService>();
    LevelBotSubLevelConfig config{.MapName = "Heap", .MapSettingsName = "default", .BotConfigName = "Standard"};
    config.UniqIds["Normal"] = {.Min = 7, .Max = 7, .Step = 1};
    LevelBotRunData data;
    // The bot's board as a layout: its places without faces.
    auto layout = HeapMap(150, 7);
    for (const auto& place : layout.Dominoes) {
        place->Id = Features::MahjongGame::MahjongDomino::PlaceholderId;
        place->Type = Features::MahjongGame::MahjongDominoDefaultConstants::NoneTileName;
    }
    data.Map = std::move(layout);
    data.MahjongMapGeneratorRules.emplace().Rules["Normal"].CombinationCount = 50;
    data.MapBotSettings = bench.Settings;
    data.DifficultySettings.emplace()["Unreachable"] =
        Features::MapDifficultySettings::MapDifficultySettingData{.MaxAttempts = maps * playsPerMap,
            .MapSeedsPerUniqIds = 1,
            .ItemsData = {{.Number = 0, .WinRateFrom = 101, .WinRateTo = 101, .BotAttempts = playsPerMap}}};

    int plays = 0;
    struct Counting : Features::MapBot::IMapBotService {
        Features::MapBot::IMapBotService& Bot;
        int& Plays;
        Counting(Features::MapBot::IMapBotService& bot, int& plays) : Bot(bot), Plays(plays) {}
        Features::MapBot::MapBotResult PassMap(const Features::MahjongGame::MahjongDominoMap& map,
            const Features::MapBot::MapBotConfig& settings, const Features::MapBot::MapBotInfo& info) override
        {
            ++Plays;
            return Bot.PassMap(map, settings, info);
        }
    } counting(bot, plays);
    LevelRunnerProgressTableSubLevelItemView row(
        game.Resolve<Features::MahjongMapGenerator::IMahjongMapGeneratorService>(), counting,
        game.Resolve<Features::MahjongGame::IMahjongService>());
    row.Init(config, data, "Bench");
    game.Await(row.Run(), 3600);
    return plays;
}

void RunnerPlaysOf150Tiles(benchmark::State& state)
{
    const LogCapture quiet;
    GameDriver game;
    const BotBench bench(game);
    int plays = 0;
    for (auto _ : state)
        plays += Search(game, bench, 20, 100);
    state.SetItemsProcessed(plays);
}
BENCHMARK(RunnerPlaysOf150Tiles)->Unit(benchmark::kMillisecond)->Iterations(1);

/// Whether a long search keeps its memory: the resident memory after a search of 10,000 maps, less that after the
/// first 1,000.
void RunnerSearchOf10000Maps(benchmark::State& state)
{
    const LogCapture quiet;
    GameDriver game;
    const BotBench bench(game);
    for (auto _ : state) {
        Search(game, bench, 1, 1000);
        const double before = ResidentMegabytes();
        Search(game, bench, 1, 10000);
        state.counters["rss_growth_mb"] = ResidentMegabytes() - before;
    }
}
BENCHMARK(RunnerSearchOf10000Maps)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace Testing
