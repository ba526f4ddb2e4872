#include "engine/device/Files.h"
#include "game/editor/levelrunner/LevelRunnerProgressTableSubLevelItemView.h"
#include "game/editor/levelrunner/LevelRunnerService.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "support/BotBench.h"
#include "support/Journey.h"

namespace Testing {
namespace {

using namespace Features::LevelRunner;
using Row = LevelRunnerProgressTableSubLevelItemView;

class LevelRunnerJourney : public Journey {
protected:
    /// Every play of every map of a search of level 20's rocket, which has swap tiles and gold.
    std::string SearchRocket(const BotBench& bench, std::string seedsKey)
    {
        return Search(*this, bench.VariantsOf(20).front(), bench.Settings, std::move(seedsKey));
    }

    static std::string Search(GameDriver& game, const BotBench::Variant& variant,
        const Features::MapBot::MapBotConfig& settings, std::string seedsKey)
    {
        LevelBotSubLevelConfig config{
            .MapName = variant.MapName, .MapSettingsName = "default", .BotConfigName = "Standard"};
        config.UniqIds["Normal"] = {.Min = 4, .Max = 12, .Step = 1};
        LevelBotRunData data;
        data.Map = variant.Board.Map;
        data.MahjongMapGeneratorRules = variant.Board.Rules;
        if (variant.Board.GoldPlatesRule)
            data.MapGeneratorGoldPlatesRules = variant.Board.GoldPlatesRule->LayerCount;
        data.MapBotSettings = settings;
        data.DifficultySettings.emplace()["Few"] =
            Features::MapDifficultySettings::MapDifficultySettingData{.MaxAttempts = 40,
                .MapSeedsPerUniqIds = 2,
                .ItemsData = {{.Number = 0, .WinRateFrom = 101, .WinRateTo = 101, .BotAttempts = 4}}};

        struct Recording : Features::MapBot::IMapBotService {
            Features::MapBot::IMapBotService& Bot;
            std::string Plays;
            std::vector<Features::MapBot::MapBotConfig> Settings;
            std::vector<Features::MapBot::MapBotInfo> Infos;
            explicit Recording(Features::MapBot::IMapBotService& bot) : Bot(bot) {}
            Features::MapBot::MapBotResult PassMap(const Features::MahjongGame::MahjongDominoMap& map,
                const Features::MapBot::MapBotConfig& settings, const Features::MapBot::MapBotInfo& info) override
            {
                auto result = Bot.PassMap(map, settings, info);
                Settings.push_back(settings);
                Infos.push_back(info);
                Plays += Format("{0}/{1}/{2}:{3},{4},{5};", info.MapSeed, Serialize(info.UniqIdsMapGenerator),
                    settings.Seed, static_cast<int>(result.Status), result.Events.back().CurrentMapDominoesCount,
                    result.GoldDominoesCollected);
                return result;
            }
        } recording(game.Resolve<Features::MapBot::IMapBotService>());
        Row row(game.Resolve<Features::MahjongMapGenerator::IMahjongMapGeneratorService>(), recording,
            game.Resolve<Features::MahjongGame::IMahjongService>());
        row.Init(config, data, seedsKey);
        game.Await(row.Run());

        // Each play gives what it gives on a board of its own, whatever the plays of the map before it drew.
        auto& generator = game.Resolve<Features::MahjongMapGenerator::IMahjongMapGeneratorService>();
        for (std::size_t play = 0; play < recording.Infos.size(); play += 3) {
            auto board = variant.Board;
            board.Seed = recording.Infos[play].MapSeed;
            board.UniqIdsMapGenerator = recording.Infos[play].UniqIdsMapGenerator;
            const auto alone = game.Resolve<Features::MapBot::IMapBotService>().PassMap(
                generator.Generate(board), recording.Settings[play], recording.Infos[play]);
            const auto& info = recording.Infos[play];
            EXPECT_EQ(Strings::Split(recording.Plays, ";").at(play),
                Format("{0}/{1}/{2}:{3},{4},{5}", info.MapSeed, Serialize(info.UniqIdsMapGenerator),
                    recording.Settings[play].Seed, static_cast<int>(alone.Status),
                    alone.Events.back().CurrentMapDominoesCount, alone.GoldDominoesCollected));
        }
        return recording.Plays;
    }
};

// A play depends on its board, its settings and its seed alone: a run finds the same in a process that played
// before it, and a run of another name plays other seeds.
TEST_F(LevelRunnerJourney, ASearchPlaysTheSameWhateverThePlayedBefore)
{
    const BotBench bench(*this);
    const auto first = SearchRocket(bench, "BotRun1\n20\n0");
    EXPECT_THAT(first, ::testing::HasSubstr(";"));
    for (const auto& variant : bench.VariantsOf(24))
        bench.Play(variant.Board, 3);
    EXPECT_EQ(SearchRocket(bench, "BotRun1\n20\n0"), first);
    EXPECT_NE(SearchRocket(bench, "BotRun2\n20\n0"), first);
}

// A batch step plays as a fresh player at level 1; the runner screen as a designer further on.
TEST_F(LevelRunnerJourney, ASearchPlaysTheSameAtAnyLevel)
{
    const BotBench bench(*this);
    const auto variant = bench.VariantsOf(20).front();
    const auto settings = bench.Settings;
    const auto atThirty = Search(*this, variant, settings, "BotRun1\n20\n0");
    Quit();
    GameDriver fresh;
    fresh.Options.Device.IsDevelopment = true;
    fresh.AsksForConsent = false;
    fresh.Start();
    // Away from the board, which would show the bot's picks.
    fresh.Resolve<Kestrel::Platform::Navigator::INavigator>().Navigate(
        Features::MapBot::MapBotConstants::Navigation::Name);
    fresh.Until("mapBot");
    EXPECT_EQ(Search(fresh, variant, settings, "BotRun1\n20\n0"), atThirty);
}

// Started for a batch step, the development build runs it once the start-up is done, and shows no first screen.
TEST_F(LevelRunnerJourney, ABatchStepTakesThePlaceOfTheFirstScreen)
{
    const Files::TemporaryFolder folder;
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    Options.Device.IsDevelopment = true;
    Launch();
    LevelRunnerService::SetCommandLineArguments({"wayfarer-dev", "--UploadLevelRunResults"});
    LevelRunnerService::SetBatchMode(true);
    Until([] { return LevelRunnerService::ExitCode().has_value(); }, 60, "the upload step");
    // With no results to upload, the step fails.
    EXPECT_EQ(LevelRunnerService::ExitCode(), 1);
    Frames(30);
    EXPECT_FALSE(Sees("lobby"));
    EXPECT_FALSE(Sees("board"));
    std::filesystem::current_path(previous);
}

} // namespace
} // namespace Testing
