/*
 * Turns a level's configuration into boards ready to play. For each sub-level `ChooseVariant`
 * picks the difficulty and variant for the attempt, the map's files are loaded one after another,
 * and the generator builds a board from them with the variant's seed. `GetAttemptExcludeBanned`
 * serves that choice by leaving out banned variants. The first missing file ends the whole load
 * with an exception.
 */
#include "game/features/progress/levels/LevelsUtils.h"

#include "game/utils/LevelTable.h"

namespace Features::Levels::LevelsUtils {
namespace {

struct VariantChoice {
    // The place in the list of attempts, not the variant's number.
    int AttemptIndex = 0;
    LevelsMapTilesIdsConfig Variant;
};

VariantChoice ChooseVariant(int attempt, const LevelsMapConfig& subLevel, const LevelsLevelSettings& level,
    const MapOverrideSettingsConfig& overrides)
{
    const auto& attempts = overrides.Attempts.empty() ? subLevel.Attempts : overrides.Attempts;
    const int repeatLast = overrides.RepeatLast >= 1 ? overrides.RepeatLast : subLevel.RepeatLast;
    // The last valid index goes in, so an empty list passes -1. A negative result means that there
    // is no entry to play.
    const int index = Game::Utils::FoldLevel(attempt, static_cast<int>(attempts.size()) - 1, repeatLast);
    if (index < 0)
        throw InvalidOperationException(
            Format("The map {0} has no difficulty for attempt {1}", subLevel.MapName, attempt));

    const auto entry = attempts.begin() + index;
    // Counts the earlier turns of the same difficulty: in the list easy, hard, easy the index 2
    // gives 1, which picks the second easy variant left after the bans.
    const auto occurrence = static_cast<int>(std::count(attempts.begin(), entry, *entry));
    const auto& variants = level.AttemptsSettings.at(subLevel.MapName).at(*entry);
    const int number =
        GetAttemptExcludeBanned(occurrence, static_cast<int>(variants.size()), overrides.BanList.GetOr(*entry));
    return {index, variants.at(number)};
}

// Passes a loaded file on, or names the map and its settings in the exception when the load came
// back empty.
template <class T>
T Require(std::optional<T> file, std::string_view kind, const LevelsMapConfig& subLevel)
{
    if (!file)
        throw IOException(
            Format("The {0} of the map {1} ({2}) can't be found", kind, subLevel.MapName, subLevel.MapSettingsName));
    return std::move(*file);
}

} // namespace

Task<LevelServiceLoadMapsResult> GetLoadMapsResult(int attempt, LevelsLevelConfig loadedLevelConfig,
    std::optional<LevelsMapsOverrideSettingsConfig> mapsOverrideSettingsConfig, ILevelLoadService* levelsLoadService,
    MahjongMapGenerator::IMahjongMapGeneratorService* mahjongMapGeneratorService)
{
    if (!loadedLevelConfig.LevelConfig)
        throw InvalidOperationException(Format("Level {0} has no settings", loadedLevelConfig.Level));
    if (!mapsOverrideSettingsConfig)
        throw InvalidOperationException("The maps' override settings are missing");

    LevelServiceLoadMapsResult result{.DifficultLevel = loadedLevelConfig.DifficultLevel};
    for (const auto& subLevel : loadedLevelConfig.LevelConfig->SubLevels) {
        const auto& name = subLevel.MapName;
        const auto choice = ChooseVariant(attempt, subLevel, *loadedLevelConfig.LevelConfig,
            mapsOverrideSettingsConfig->OverrideMapsSettings.GetOr(name));
        // The number of boards finished so far is this sub-level's position, so a map used twice
        // gets two keys, such as a_0 and a_1.
        result.CurrentMapIndexes[Format("{0}_{1}", name, result.Levels.size())] = choice.AttemptIndex;

        MahjongMapGenerator::MahjongMapGeneratorConfig config;
        config.Map = Require(co_await levelsLoadService->LoadMap(name), "layout", subLevel);
        config.GoldPlatesRule = Require(
            co_await levelsLoadService->LoadGoldPlatesRule(name, subLevel.MapSettingsName), "gold plates", subLevel);
        config.Rules =
            Require(co_await levelsLoadService->LoadMapSettingRules(name, subLevel.MapSettingsName), "rules", subLevel);
        config.UniqIdsMapGenerator = choice.Variant.UniqIdsMapGenerator;
        config.Seed = choice.Variant.MapSeed;

        auto map = mahjongMapGeneratorService->Generate(config);
        MahjongGame::ValidateMap(map);
        // `config` may be moved only now that the board has been generated from it.
        result.Levels.push_back({std::move(map), std::move(config), subLevel, choice.Variant});
    }
    co_return result;
}

int GetAttemptExcludeBanned(int attempt, int difficultyAttemptsCount, const std::vector<int>& bannedAttempts)
{
    if (attempt < 0)
        return attempt;

    // Without a count nothing goes round, and this many numbers are sure to reach the turn.
    const int count =
        difficultyAttemptsCount > 0 ? difficultyAttemptsCount : attempt + 1 + static_cast<int>(bannedAttempts.size());
    std::vector<int> allowed;
    for (int number = 0; number < count; ++number) {
        if (std::ranges::find(bannedAttempts, number) == bannedAttempts.end())
            allowed.push_back(number);
    }
    // With 3 variants and number 1 banned, the allowed ones are 0 and 2, so the turns 0, 1, 2 give
    // 0, 2, 0. With all three banned, turn 4 gives 4 % 3 = 1.
    return allowed.empty() ? attempt % count : allowed[static_cast<std::size_t>(attempt) % allowed.size()];
}

} // namespace Features::Levels::LevelsUtils
