/*
 * Builds levels from their text sources, measures them with a bot, and prints work for the level
 * runner. For "make" and "challenge", each board from BuildBoard is written out as map, rules and
 * gold; then the bot plays it with many seeds and face counts, and the variants nearest to the
 * wanted win rate go into the level's own file. "measure" replays the built-in variants, and
 * "queue" reads the written files back without starting the game. The writing and the reading side
 * share the version and the settings name, so these must change together.
 */
#include "LevelSources.h"

#include "engine/device/Files.h"
#include "game/editor/levelrunner/LevelBotRunConfig.h"
#include "game/features/progress/levels/LevelsConstants.h"
#include "game/features/progress/levels/LevelsLevelConfig.h"
#include "support/BotBench.h"
#include "support/LogCapture.h"
#include "support/SourceFolder.h"

#include <fstream>
#include <iostream>

namespace Testing::LevelMaker {
namespace {

using namespace Features::Levels;
using BoardConfig = BotBench::BoardConfig;

constexpr auto Help = R"(Usage: wayfarer-levels make|challenge|measure|queue FIRST LAST

  make       writes those levels of tools/levels/curve.txt into content/, the same on every run
  challenge  writes those days of tools/levels/challenge.txt, the challenge's week, into content/
  measure    prints the bot's win rates on the built-in levels, in plays that had no say in their choice
  queue      prints a queue of the level runner for those built-in levels, for tools/levels/run-queue.sh: their
             maps with the settings "default", the three difficulty tables and the bot's "Standard" settings, the
             normal faces ranging from a little below the levels' own to a little above, into the results
             folder "Default"
)";

// Make hands this to the file names, and Queue looks for a folder of this name under
// content/Levels and content/Maps.
constexpr auto Version = "v1";
constexpr auto ChallengeVersion = "dwc1";
/// The challenge's boards are as wide as its screen's grid, and as tall as their shapes.
constexpr int ChallengeColumns = 14;
constexpr auto SettingsName = "default";
constexpr int VariantsPerDifficulty = 3;
// Must not exceed 100, the distance that Make leaves between the first seeds of two difficulties,
// or their ranges would overlap.
constexpr int MostSeedsTried = 60;
constexpr double CloseEnough = 0.06;

struct Difficulty {
    const char* Name;
    /// How much of the way from the level's win rate to a sure win it goes.
    double Ease;
    int Attempts;
};
// From the hardest to the easiest. For a win rate of 0.6 the targets are 0.6, 0.8 and 1. Make
// lists the attempts in this order: two Challenging, two Fair, three Gentle.
constexpr Difficulty Difficulties[] = {{"Challenging", 0, 2}, {"Fair", 0.5, 2}, {"Gentle", 1, 3}};

// The share of clean wins over consecutive seeds from firstSeed on. Calls with the same firstSeed
// and plays use the same seeds, so their rates can be compared.
double WinRate(const BotBench& bench, const BoardConfig& board, int firstSeed, int plays)
{
    int wins = 0;
    for (int play = 0; play < plays; ++play)
        wins += bench.Play(board, firstSeed + play).IsCleanWin();
    return static_cast<double>(wins) / plays;
}

/// Tries seed after seed, with more faces after an easy board and fewer after a hard one, and keeps the nearest.
LevelsLevelSettings::Variants ChooseVariants(
    const BotBench& bench, BoardConfig board, double target, int mostFaces, int firstSeed)
{
    constexpr int FewestFaces = 4;
    // Sorted by distance from the target, nearest first; a multimap, because several seeds may be
    // equally far off.
    std::multimap<double, LevelsMapTilesIdsConfig> byDistance;
    // A fraction, so that small misses add up before the count changes. From 12 faces, a rate of
    // 0.3 against a target of 0.9 gives 11.4, still 12 when rounded up, and a second such miss
    // gives 10.8, which is 11.
    double faces = mostFaces;
    for (int tried = 0, close = 0; tried < MostSeedsTried && close < VariantsPerDifficulty; ++tried) {
        board.Seed = firstSeed + tried;
        board.UniqIdsMapGenerator["Normal"] = static_cast<int>(std::ceil(faces));
        const double rate = WinRate(bench, board, 1, BotBench::StandardPlays);
        // A board that the bot never won is not kept, however near the target is to zero.
        if (rate > 0)
            byDistance.insert({std::abs(rate - target), {board.Seed, board.UniqIdsMapGenerator}});
        // A close try leaves the faces alone, so the next seed is tried with the same count. The
        // lower bound is the smaller of the two limits, because clamp needs its bounds in order
        // even when a small board allows fewer than four faces.
        if (std::abs(rate - target) <= CloseEnough)
            ++close;
        else
            faces = std::clamp<double>(faces + rate - target, std::min(FewestFaces, mostFaces), mostFaces);
    }

    LevelsLevelSettings::Variants variants;
    // Takes the three nearest under the keys 0 to 2, the nearest first. Fewer than three boards
    // that can be won end the run with an exception.
    for (auto best = byDistance.begin(); variants.size() < VariantsPerDifficulty; ++best) {
        if (best == byDistance.end())
            throw Exception("The bot can't win this board");
        variants[static_cast<int>(variants.size())] = best->second;
    }
    return variants;
}

void Write(const LevelFile& file, const std::string& text)
{
    const auto path = SourceFolder().parent_path() / "content" / file.RemotePath();
    std::filesystem::create_directories(path.parent_path());
    // A stream that failed to open also fails the output, so this one test covers both.
    if (!(std::ofstream(path) << text << '\n'))
        throw IOException("Can't write " + path.string());
}

void WriteMap(const std::string& name, const BoardConfig& board, const char* version)
{
    std::vector<std::string> tiles;
    for (const auto& tile : board.Map.Dominoes)
        tiles.push_back(Serialize(tile));
    // Puts each tile on a line of its own. The doubled braces come out as single ones.
    Write(LevelsConstants::GetLevelMapFile(name, version),
        Format("{{\"Size\":{0},\"Dominoes\":[\n{1}\n]}}", Serialize(board.Map.Size), Strings::Join(",\n", tiles)));
    Write(LevelsConstants::GetMapConfigFile(name, SettingsName, version), Serialize(board.Rules));
    Write(LevelsConstants::GetMapGoldConfigFile(name, SettingsName, version), Serialize(board.GoldPlatesRule));
}

void Make(const BotBench& bench, const LevelSource& level, const char* version, int faceLevel)
{
    LevelsLevelSettings settings;
    // Each level has its own 10,000 seeds and each difficulty of a board the next 100 of them, so
    // level 7 starts its first three searches at 70100, 70200 and 70300.
    int firstSeed = level.Number * 10'000;
    for (const auto& source : level.Boards) {
        const BoardConfig board = BuildBoard(source);
        // Level 7 with the shape heart becomes 007-heart. The name is also the key in
        // AttemptsSettings, so the boards of one level need different shapes, or the later one
        // replaces the earlier.
        LevelsMapConfig subLevel{
            .MapName = Format("{0:000}-{1}", level.Number, source.Shape), .MapSettingsName = SettingsName};
        WriteMap(subLevel.MapName, board, version);

        // The boards before the last are a warm-up. Early levels have few faces.
        const double target = &source == &level.Boards.back() ? level.WinRate : 1;
        const int sets = board.Rules->Rules.at("Normal").CombinationCount;
        // Two thirds of the sets, rounded up, but no more than the level allows and never above
        // 20. With 18 sets, level 5 gets min(12, 9, 20) = 9 faces and level 30 gets 12.
        const int mostFaces = std::min({(2 * sets + 2) / 3, 4 + faceLevel, 20});
        for (const auto& difficulty : Difficulties) {
            settings.AttemptsSettings[subLevel.MapName][difficulty.Name] =
                ChooseVariants(bench, board, std::lerp(target, 1, difficulty.Ease), mostFaces, firstSeed += 100);
            subLevel.Attempts.insert(subLevel.Attempts.end(), difficulty.Attempts, difficulty.Name);
            // Overwritten on each turn, so the value of the last difficulty, 3, remains.
            subLevel.RepeatLast = difficulty.Attempts;
        }
        settings.SubLevels.push_back(std::move(subLevel));
    }
    Write(LevelsConstants::GetLevelConfigFile(level.Number, version),
        Serialize(LevelsLevelConfig{level.Number, level.DifficultLevel, settings}));
}

/// Prints the level's number and, for each difficulty, the chance to win all its boards.
void Measure(const BotBench& bench, int level)
{
    // ChooseVariants plays from seed 1 up. Starting beyond its seeds keeps the measure from
    // repeating the plays by which the variants were picked.
    constexpr int FirstSeed = 1001;
    constexpr int Plays = 30;
    OrderedMap<std::string, OrderedMap<std::string, std::vector<double>>> ratesByDifficultyAndMap;
    for (const auto& variant : bench.VariantsOf(level))
        ratesByDifficultyAndMap[variant.Difficulty][variant.MapName].push_back(
            WinRate(bench, variant.Board, FirstSeed, Plays));

    std::cout << level;
    for (const auto& [difficulty, ratesByMap] : ratesByDifficultyAndMap) {
        // Averages the variants of each map and multiplies the averages: maps at 0.9 and 0.5 give
        // 0.45.
        double chance = 1;
        for (const auto& [map, rates] : ratesByMap)
            chance *= std::reduce(rates.begin(), rates.end()) / static_cast<double>(rates.size());
        std::cout << Format(" {0:F2}", chance);
    }
    std::cout << std::endl;
}

/// The built-in levels as runs of the level runner, one for each level.
std::string Queue(int first, int last)
{
    using namespace Features::LevelRunner;
    const auto content = SourceFolder().parent_path() / "content";
    std::vector<LevelBotRunConfig> runs;
    for (int level = first; level <= last; ++level) {
        const auto text = Files::Read(content / "Levels" / Version / Format("{0}.json", level));
        if (!text)
            throw Exception(Format("There is no built-in level {0}", level));
        const auto file = Deserialize<LevelsLevelConfig>(*text);
        LevelBotRunConfig run{.RunName = Format("Level{0}", level),
            .Folder = "Default",
            .Level = level,
            .DifficultLevel = file.DifficultLevel};
        for (const auto& board : file.LevelConfig.value().SubLevels) {
            LevelBotSubLevelConfig sub{.MapName = board.MapName,
                .MapSettingsName = SettingsName,
                .BotConfigName = "Standard",
                .RepeatLast = board.RepeatLast,
                .Attempts = board.Attempts};
            for (const auto& difficulty : Difficulties)
                sub.Difficulties.push_back(difficulty.Name);
            // From a little below the fewest faces the level uses to a little above the most, as far as its sets can
            // show: with more the bot loses nearly every map, and the search, which takes a step up at the start of
            // each band, would end up there.
            int fewest = std::numeric_limits<int>::max();
            int most = 0;
            // A variant without "Normal" leaves both bounds as they are, since the fallback is the
            // bound itself.
            for (const auto& [difficulty, variants] : file.LevelConfig->AttemptsSettings.at(board.MapName)) {
                for (const auto& [number, variant] : variants) {
                    fewest = std::min(fewest, variant.UniqIdsMapGenerator.GetOr("Normal", fewest));
                    most = std::max(most, variant.UniqIdsMapGenerator.GetOr("Normal", most));
                }
            }
            const auto rules =
                Files::Read(content / "Maps" / Version / board.MapName / "Configs" / Format("{0}.json", SettingsName));
            // Without a rules file the fewest faces stand in for the number of sets.
            const int sets = rules ? Deserialize<Features::MahjongMapGenerator::MahjongMapGeneratorRules>(*rules)
                                         .Rules.GetOr("Normal", {})
                                         .CombinationCount
                                   : fewest;
            // A level that uses 9 to 12 faces on 18 sets gets the range 5 to 14. The outer max in
            // the next line keeps Max from falling below Min when there are fewer than four sets.
            const int least = std::max(4, std::min(fewest, sets) - 4);
            sub.UniqIds["Normal"] = {.Min = least, .Max = std::max(least, std::min(sets, most + 2)), .Step = 1};
            // The special tiles keep the faces the level gives them.
            for (const auto& [difficulty, variants] : file.LevelConfig->AttemptsSettings.at(board.MapName)) {
                // The first variant that names a type decides its faces; later ones are passed
                // over.
                for (const auto& [number, variant] : variants) {
                    for (const auto& [type, faces] : variant.UniqIdsMapGenerator) {
                        if (type != "Normal" && !sub.UniqIds.contains(type))
                            sub.UniqIds[type] = {.Min = faces, .Max = faces, .Step = 1};
                    }
                }
            }
            run.LevelBotSublevelsConfigs.push_back(std::move(sub));
        }
        runs.push_back(std::move(run));
    }
    return WriteRunQueue(runs);
}

int Run(std::string_view command, int first, int last)
{
    // Handled before the game starts, as it needs only the files in content.
    if (command == "queue") {
        std::cout << Queue(first, last) << std::endl;
        return EXIT_SUCCESS;
    }

    // Declared before the game, so it is destroyed after it. What it has gathered by the end
    // decides the exit code.
    LogCapture log;
    GameDriver game;
    const BotBench bench(game);
    if (command == "measure") {
        for (int level = first; level <= last; ++level)
            Measure(bench, level);
    } else {
        const bool challenge = command == "challenge";
        const auto levels = challenge
            ? ReadLevelSources(SourceFolder().parent_path() / "tools/levels", "challenge.txt", ChallengeColumns)
            : ReadLevelSources(SourceFolder().parent_path() / "tools/levels");
        for (const auto& level : levels) {
            if (level.Number < first || level.Number > last)
                continue;
            std::cout << "Level " << level.Number << std::endl;
            // The challenge's boards are seen a part at a time, so they have a few more faces than the first levels
            // only.
            Make(bench, level, challenge ? ChallengeVersion : Version, challenge ? level.Number + 4 : level.Number);
        }
    }
    for (const auto& problem : log.Problems())
        std::cerr << problem << '\n';
    // A logged problem fails the run even though its files have been written by then.
    return log.Problems().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace Testing::LevelMaker

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Run treats whatever is not "queue" or "measure" as a build, so unknown commands must be
    // stopped here. Wrong usage exits with 2, a failed run with EXIT_FAILURE.
    if (arguments.size() != 3
        || (arguments[0] != "make" && arguments[0] != "challenge" && arguments[0] != "measure"
            && arguments[0] != "queue")) {
        std::cerr << Testing::LevelMaker::Help;
        return 2;
    }
    try {
        // A bound that is not a number makes stoi throw, which the handler below reports like any
        // other failure.
        return Testing::LevelMaker::Run(arguments[0], std::stoi(arguments[1]), std::stoi(arguments[2]));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
