#include "LevelSources.h"

#include "game/features/levels/LevelsConstants.h"
#include "game/features/levels/LevelsLevelConfig.h"
#include "support/BotBench.h"
#include "support/LogCapture.h"
#include "support/SourceFolder.h"

#include <fstream>
#include <iostream>

namespace Testing::LevelMaker {
namespace {

using namespace Features::Levels;
using BoardConfig = BotBench::BoardConfig;

constexpr auto Help = R"(Usage: wayfarer-levels make FIRST LAST | challenge FIRST LAST | measure FIRST LAST

  make       writes those levels of tools/levels/curve.txt into content/, the same on every run
  challenge  writes those days of tools/levels/challenge.txt, the challenge's week, into content/
  measure    prints the bot's win rates on the built-in levels, in plays that had no say in their choice
)";

constexpr auto Version = "v1";
constexpr auto ChallengeVersion = "dwc1";
/// The challenge's boards are as wide as its screen's grid, and as tall as their shapes.
constexpr int ChallengeColumns = 14;
constexpr auto SettingsName = "default";
constexpr int VariantsPerDifficulty = 3;
constexpr int MostSeedsTried = 60;
constexpr double CloseEnough = 0.06;

struct Difficulty {
    const char* Name;
    /// How much of the way from the level's win rate to a sure win it goes.
    double Ease;
    int Attempts;
};
constexpr Difficulty Difficulties[] = {{"Challenging", 0, 2}, {"Fair", 0.5, 2}, {"Gentle", 1, 3}};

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
    std::multimap<double, LevelsMapTilesIdsConfig> byDistance;
    double faces = mostFaces;
    for (int tried = 0, close = 0; tried < MostSeedsTried && close < VariantsPerDifficulty; ++tried) {
        board.Seed = firstSeed + tried;
        board.UniqIdsMapGenerator["Normal"] = static_cast<int>(std::ceil(faces));
        const double rate = WinRate(bench, board, 1, BotBench::StandardPlays);
        if (rate > 0)
            byDistance.insert({std::abs(rate - target), {board.Seed, board.UniqIdsMapGenerator}});
        if (std::abs(rate - target) <= CloseEnough)
            ++close;
        else
            faces = std::clamp<double>(faces + rate - target, std::min(FewestFaces, mostFaces), mostFaces);
    }

    LevelsLevelSettings::Variants variants;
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
    if (!(std::ofstream(path) << text << '\n'))
        throw IOException("Can't write " + path.string());
}

void WriteMap(const std::string& name, const BoardConfig& board, const char* version)
{
    std::vector<std::string> tiles;
    for (const auto& tile : board.Map.Dominoes)
        tiles.push_back(Serialize(tile));
    Write(LevelsConstants::GetLevelMapFile(name, version),
        Format("{{\"Size\":{0},\"Dominoes\":[\n{1}\n]}}", Serialize(board.Map.Size), Strings::Join(",\n", tiles)));
    Write(LevelsConstants::GetMapConfigFile(name, SettingsName, version), Serialize(board.Rules));
    Write(LevelsConstants::GetMapGoldConfigFile(name, SettingsName, version), Serialize(board.GoldPlatesRule));
}

void Make(const BotBench& bench, const LevelSource& level, const char* version, int faceLevel)
{
    LevelsLevelSettings settings;
    int firstSeed = level.Number * 10'000;
    for (const auto& source : level.Boards) {
        const BoardConfig board = BuildBoard(source);
        LevelsMapConfig subLevel{
            .MapName = Format("{0:000}-{1}", level.Number, source.Shape), .MapSettingsName = SettingsName};
        WriteMap(subLevel.MapName, board, version);

        // The boards before the last are a warm-up. Early levels have few faces.
        const double target = &source == &level.Boards.back() ? level.WinRate : 1;
        const int sets = board.Rules->Rules.at("Normal").CombinationCount;
        const int mostFaces = std::min({(2 * sets + 2) / 3, 4 + faceLevel, 20});
        for (const auto& difficulty : Difficulties) {
            settings.AttemptsSettings[subLevel.MapName][difficulty.Name] =
                ChooseVariants(bench, board, std::lerp(target, 1, difficulty.Ease), mostFaces, firstSeed += 100);
            subLevel.Attempts.insert(subLevel.Attempts.end(), difficulty.Attempts, difficulty.Name);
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
    constexpr int FirstSeed = 1001;
    constexpr int Plays = 30;
    OrderedMap<std::string, OrderedMap<std::string, std::vector<double>>> ratesByDifficultyAndMap;
    for (const auto& variant : bench.VariantsOf(level))
        ratesByDifficultyAndMap[variant.Difficulty][variant.MapName].push_back(
            WinRate(bench, variant.Board, FirstSeed, Plays));

    std::cout << level;
    for (const auto& [difficulty, ratesByMap] : ratesByDifficultyAndMap) {
        double chance = 1;
        for (const auto& [map, rates] : ratesByMap)
            chance *= std::reduce(rates.begin(), rates.end()) / static_cast<double>(rates.size());
        std::cout << Format(" {0:F2}", chance);
    }
    std::cout << std::endl;
}

int Run(std::string_view command, int first, int last)
{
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
    return log.Problems().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace Testing::LevelMaker

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() != 3 || (arguments[0] != "make" && arguments[0] != "challenge" && arguments[0] != "measure")) {
        std::cerr << Testing::LevelMaker::Help;
        return 2;
    }
    try {
        return Testing::LevelMaker::Run(arguments[0], std::stoi(arguments[1]), std::stoi(arguments[2]));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
