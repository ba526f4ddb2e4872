/*
 * Runs the level service through whole levels and checks what it raises, stores and deals. The
 * fixture appends a word for each event to one string, so a single comparison covers both which
 * events came and in what order. Tests that need their own level files replace resources by path
 * and tell the chosen variants apart by generator seed. StartAndListen has to come before anything
 * that reads the heard text or the loaded result, since its subscriptions fill both.
 */
#include "engine/core/Resources.h"
#include "game/features/board/mahjonggame/graphics/IMahjongGameGraphicsFactory.h"
#include "game/features/progress/levels/LevelsUserModel.h"
#include "game/features/progress/levels/LevelsUtils.h"
#include "support/LevelsTest.h"
#include "support/TestBoards.h"

namespace Features::Levels {
namespace {

using Testing::FlatMap;

class LevelsServiceTest : public Testing::LevelsTest {
protected:
    void StartAndListen(int level)
    {
        StartLevels(level);
        const auto note = [this](auto& event, std::string name) {
            // The name is captured by value because the handler runs after note has returned.
            event.Subscribe(this, [this, name] { m_Heard += name + " "; });
        };
        note(Levels().OnLevelStarted, "started");
        note(Levels().OnMapCompleted, "cleared");
        note(Levels().OnHandOverflow, "overflow");
        note(Levels().OnWinLevel, "won");
        note(Levels().OnWinLevelDistributeRewards, "rewards");
        note(Levels().OnLevelInterrupted, "interrupted");
        note(Progress().OnLevelChanged, "level");
        Levels().OnSubLevelLoaded.Subscribe(this, [this](int index) { m_Heard += Format("board{0} ", index); });
        // Level and attempt are read as the event arrives, so up(5,-1) proves that the level had
        // already risen and the attempt been reset by then.
        Levels().OnWinLevelPostLevelUp.Subscribe(
            this, [this] { m_Heard += Format("up({0},{1}) ", Progress().GetLevel(), Progress().GetAttempt()); });
        Levels().OnLevelStarted.Subscribe(this, [this](const auto& loaded) { m_Loaded = loaded; });
    }

    // Emptying the log on each read means a result covers only what came since the last one; a
    // call whose result is dropped just clears it.
    std::string Heard() { return Strings::Trim(std::exchange(m_Heard, {})); }

    /// Level 1 becomes the first level's map twice, with these attempts. A variant's seed tells which it is.
    static void UseAttempts(const std::string& attempts, int repeatLast)
    {
        Json variants;
        // Easy gets seeds 10 to 12 and Hard 20 to 22, so 21 can only be Hard's variant 1.
        for (const auto& [difficulty, firstSeed] : {std::pair("Easy", 10), std::pair("Hard", 20)}) {
            for (int number = 0; number < 3; ++number)
                variants[difficulty][ToText(number)] =
                    ToJson(LevelsMapTilesIdsConfig{firstSeed + number, {{"Normal", 3}}});
        }
        const auto subLevel = ToJson(LevelsMapConfig{"test", "default", Strings::Split(attempts, " "), repeatLast});
        const auto settings = Json::Object({{"SubLevels", Json::Array({subLevel, subLevel})},
            {"AttemptsSettings", Json::Object({{"test", variants}})}});

        auto layout = FlatMap("AAAAAA");
        for (const auto& place : layout.Dominoes) {
            place->Id = -1;
            place->Type = "None";
        }
        Resources::Override("Levels/v1/1.json", Json::Object({{"LevelConfig", settings}}).Dump());
        Resources::Override("Maps/v1/test/map.json", Serialize(layout));
        // A CombinationCount of 2 and the variants' 3 fit the six tiles; with 3 here the level
        // fails to load, as the damage test expects.
        Resources::Override("Maps/v1/test/Configs/default.json", R"({"Rules": {"Normal": {"CombinationCount": 2}}})");
        Resources::Override("Maps/v1/test/GoldConfigs/default.json", "{}");
    }

    // Starts the level repeatedly without winning, which raises the attempt by one each time. From
    // -1 the first start is attempt 0; the seed recorded is that of the first board.
    std::vector<int> SeedsOfAttempts(int count)
    {
        Progress().ChangeAttempt("test", -1);
        std::vector<int> seeds;
        while (std::ssize(seeds) < count) {
            PlayLevel();
            seeds.push_back(m_Loaded.Levels.at(0).GeneratorConfig.Seed);
        }
        return seeds;
    }

    std::string m_Heard;
    LevelServiceLoadMapsResult m_Loaded;
};

TEST_F(LevelsServiceTest, ALevelRunsThroughItsBoardsToOneWin)
{
    StartAndListen(4);
    PlayLevel({FlatMap("AAA"), FlatMap("BBB")});
    EXPECT_EQ(Heard(), "started board0");
    EXPECT_EQ(Progress().GetAttempt(), 0);
    EXPECT_EQ(Stored<LevelsUserModel>(),
        R"({"m_LastStartedLevelForceUpdateDataIndex":0,"m_LastStartedLevel":4,"m_LastMapVersion":"v1","m_LastConfigVersion":"v1"})");

    WinLevel();
    // Clearing board 0 only brings board 1; clearing that wins the level. The level is raised and
    // its attempt reset before the post-level-up event, and rewards come last.
    EXPECT_EQ(Heard(), "cleared board1 cleared won level up(5,-1) rewards");
    // After the win the service stays in the level and keeps displaying 4, though progress already
    // says 5, until the level is left.
    EXPECT_TRUE(Levels().IsInLevel());
    EXPECT_EQ(Progress().GetDisplayedLevel(), 4);

    // A board update after the win must not win again, and leaving a won level is no interruption,
    // so neither is heard.
    Board().BoardUpdated();
    Levels().InterruptLevel();
    EXPECT_EQ(Heard(), "");
    EXPECT_FALSE(Levels().IsInLevel());
}

TEST_F(LevelsServiceTest, LeavingAnUnwonLevelInterruptsItOnce)
{
    StartAndListen(1);
    PlayLevel({FlatMap("ABCDEFGH")});
    OverflowHand();
    // Starting over an unwon level interrupts it first, and the second start counts as attempt 1.
    PlayLevel({FlatMap("AAA")});
    EXPECT_EQ(Heard(), "started board0 overflow interrupted started board0");
    EXPECT_EQ(Progress().GetAttempt(), 1);

    Levels().InterruptLevel();
    Levels().InterruptLevel();
    ClearBoard();
    EXPECT_EQ(Heard(), "interrupted");
}

TEST_F(LevelsServiceTest, WhatHappensWhileALevelLoadsDoesNotReachIt)
{
    StartAndListen(1);
    PlayLevel();
    WinLevel();
    Heard();

    const auto abandoned = Levels().StartLevel();
    Levels().InterruptLevel();
    Advance(1);
    EXPECT_TRUE(abandoned.IsCanceled());

    const auto overtaken = Levels().StartLevel();
    const auto latest = Levels().StartLevel();
    // An update that arrives during the load must not count as clearing the new level, which would
    // raise progress to 3.
    Board().BoardUpdated();
    Await(latest);
    EXPECT_TRUE(overtaken.IsCanceled());
    EXPECT_EQ(Heard(), "started board0");
    EXPECT_EQ(Progress().GetLevel(), 2);
}

TEST_F(LevelsServiceTest, ALevelWithoutBoardsIsWonAtOnce)
{
    m_Log.AllowError("GraphicFactory");
    StartAndListen(1);
    PlayLevel({});
    EXPECT_EQ(Heard(), "started won level up(2,-1) rewards");
}

TEST_F(LevelsServiceTest, ADamagedLevelFailsToStartAndCostsNothing)
{
    m_Log.AllowError("NotFound404");
    m_Config.Patch("LevelsVersion", R"({"ChunkSize": 0})");
    StartAndListen(1);
    const auto layoutWith = [](MahjongGame::DominoPtr tile) {
        auto layout = Deserialize<MahjongGame::MahjongDominoMap>(*Resources::ReadText("Maps/v1/test/map.json"));
        layout.Dominoes.push_back(std::move(tile));
        return Serialize(layout);
    };
    // Has to come before the table, because layoutWith reads the map that this puts in place.
    UseAttempts("Easy", 1);

    // Each row replaces one file; nullopt stands for a file that isn't there.
    const std::pair<const char*, std::optional<std::string>> damages[] = {
        {"Levels/v1/1.json", std::nullopt},
        {"Levels/v1/1.json", "{}"},
        {"Levels/v1/1.json", R"({"LevelConfig": {"SubLevels": [{"MapName": "test"}]}})"},
        {"Levels/v1/1.json", R"({"LevelConfig": {"SubLevels": [{"MapName": "test", "Attempts": ["Easy"]}]}})"},
        {"Maps/v1/test/map.json", std::nullopt},
        {"Maps/v1/test/map.json", R"({"Dominoes": [)"},
        {"Maps/v1/test/map.json", "{}"},
        {"Maps/v1/test/map.json", layoutWith(Testing::Tile(0, 19, 5))},
        {"Maps/v1/test/map.json", layoutWith(Testing::Tile(0, 1, 5))},
        {"Maps/v1/test/map.json", layoutWith(Testing::Tile(0, 5, 5, -1))},
        {"Maps/v1/test/Configs/default.json", std::nullopt},
        {"Maps/v1/test/Configs/default.json", R"({"Rules": {"Normal": {"CombinationCount": 3}}})"},
        {"Maps/v1/test/Configs/default.json", "{}"},
        {"Maps/v1/test/GoldConfigs/default.json", std::nullopt},
    };
    for (const auto& [path, text] : damages) {
        SCOPED_TRACE(path + (": " + text.value_or("missing")));
        // Puts all four files back, so each pass has just one damaged.
        UseAttempts("Easy", 1);
        Resources::Override(path, text);

        EXPECT_THROW(PlayLevel(), Exception);
        // The failed start still leaves the service in a level, so each pass has to leave it;
        // neither step raises an event.
        EXPECT_TRUE(Levels().IsInLevel());
        Levels().InterruptLevel();
        EXPECT_EQ(Heard(), "");
    }
    // Each failed start still counts as an attempt: from -1, the 14 rows lead to 13.
    EXPECT_EQ(Progress().GetAttempt(), std::ssize(damages) - 1);
}

TEST_F(LevelsServiceTest, AttemptsWalkTheDifficultiesAndTheirVariants)
{
    StartAndListen(1);
    UseAttempts("Easy Hard Easy Hard", 2);
    // Each difficulty counts its own variants, so the four attempts give 10, 20, 11, 21. After
    // them the last two repeat: attempt 4 goes back to index 2 and attempt 5 to index 3, the index
    // stored for both boards.
    EXPECT_EQ(SeedsOfAttempts(6), (std::vector{10, 20, 11, 21, 11, 21}));
    EXPECT_EQ(Serialize(m_Loaded.CurrentMapIndexes), R"({"test_0":3,"test_1":3})");

    // An empty list and a zero leave the file's attempts and repeat count in force, so only the
    // ban shows: Easy starts at 11. A ban on all of Hard's variants has no effect, and RepeatLast
    // 1 repeats only 21. With three attempts and the file's repeat of 2, the fourth goes back to
    // the second, seed 21.
    const std::pair<std::string, std::vector<int>> overrides[] = {
        {R"({"Attempts": [], "RepeatLast": 0, "BanList": {"Easy": [0]}})", {11, 20, 12, 21, 12}},
        {R"({"BanList": {"Hard": [0, 1, 2]}, "RepeatLast": 1})", {10, 20, 11, 21, 21}},
        {R"({"Attempts": ["Hard", "Hard", "Easy"]})", {20, 21, 10, 21, 10}},
    };
    for (const auto& [changes, seeds] : overrides) {
        m_Config.Set("MapsOverrideSettingsConfig", R"({"OverrideMapsSettings": {"test": )" + changes + "}}");
        EXPECT_EQ(SeedsOfAttempts(5), seeds) << changes;
    }

    m_Config.Set("MapsOverrideSettingsConfig", R"({"OverrideMapsSettings": {"test": {"RepeatLast": 9}}})");
    EXPECT_THROW(SeedsOfAttempts(5), InvalidOperationException);
    m_Config.Remove("MapsOverrideSettingsConfig");
    EXPECT_EQ(SeedsOfAttempts(2), (std::vector{10, 20}));
}

// The seeds in the level files were chosen by playing these very boards, so a change to the generator or the faces
// must leave them as they are. The expected tiles and faces were worked out from the rules of the generator and of
// the faces, apart from this code; a level that is remade on purpose needs its values worked out again.
TEST_F(LevelsServiceTest, ShippedLevelsDealTheBoardsAndFacesTheirSeedsWereChosenFor)
{
    const auto tilesOf = [](const MahjongGame::MahjongDominoMap& map) {
        std::vector<std::string> tiles;
        for (const auto& tile : map.Dominoes)
            tiles.push_back(tile->Type.substr(0, 1) + ToText(tile->Id));
        return Strings::Join(" ", tiles);
    };

    StartAndListen(1);
    PlayLevel();
    EXPECT_EQ(tilesOf(m_Loaded.Levels.at(0).Map), "N1 N0 N0 N2 N0 N1 N2 N1 N1 N2 N0 N1 N0 N0 N1 N2 N2 N2");
    auto& faces = m_Container.Resolve<MahjongGame::IMahjongGameGraphicsFactory>();
    std::vector<std::optional<int>> shown;
    for (const auto& tile : m_Loaded.Levels.at(0).Map.Dominoes | std::views::take(4))
        shown.push_back(faces.GetGraphicsId(*tile));
    // The first four tiles are N1 N0 N0 N2, so the two equal ones share face 62.
    EXPECT_EQ(shown, (std::vector<std::optional<int>>{42, 62, 62, 53}));

    Progress().ChangeLevel("test", 8);
    const std::vector<std::vector<std::string>> boardsByAttempt{
        {"N1 N0 N1 N3 N3 N0 N0 N2 N4 N2 N0 N4 N5 N3 N3 N99 N5 N0 N2 N3 N3 N4 N1 N99 N4 N4 N99 N5 N4 N0",
            "N2 N3 N2 N8 N7 N11 N11 N10 N1 N4 N2 N11 N10 N10 N5 N1 N4 N1 N8 N6 N8 N0 N8 N3 N10 N3 N4 N3 N4 N6 N3 N4 "
            "N11 N9 N0 N1 N8 N5 N1 N7 N99 N4 N11 N2 N11 N9 N3 N9 N0 N2 N99 N10 N10 N6 N8 N5 N1 N99 N2 N7"},
        {"N2 N1 N2 N3 N0 N0 N1 N0 N2 N4 N4 N99 N5 N4 N3 N1 N5 N2 N2 N1 N2 N0 N1 N5 N0 N99 N1 N3 N0 N99",
            "N9 N10 N2 N1 N5 N6 N6 N2 N9 N2 N0 N11 N1 N7 N5 N6 N4 N10 N6 N0 N4 N11 N8 N5 N3 N4 N7 N10 N1 N7 N9 N11 "
            "N4 N10 N99 N1 N4 N2 N0 N10 N5 N5 N2 N3 N0 N99 N10 N1 N0 N6 N8 N8 N6 N5 N1 N99 N4 N3 N2 N0"},
        {"N4 N4 N1 N99 N4 N4 N3 N1 N2 N0 N0 N2 N5 N1 N2 N0 N3 N3 N3 N99 N4 N1 N3 N5 N5 N1 N99 N1 N4 N3",
            "N9 N1 N2 N3 N9 N99 N8 N1 N4 N7 N8 N5 N5 N10 N4 N99 N7 N2 N5 N9 N8 N6 N1 N6 N8 N1 N1 N7 N5 N9 N9 N10 N3 "
            "N0 N10 N10 N8 N9 N1 N3 N4 N7 N3 N99 N5 N4 N5 N3 N10 N6 N7 N4 N8 N3 N4 N7 N0 N0 N10 N2"},
    };
    // Puts the attempt back so that the first row belongs to attempt 0.
    Progress().ChangeAttempt("test", -1);
    for (const auto& boards : boardsByAttempt) {
        PlayLevel();
        ASSERT_EQ(m_Loaded.Levels.size(), boards.size());
        for (std::size_t index = 0; index < boards.size(); ++index)
            EXPECT_EQ(tilesOf(m_Loaded.Levels[index].Map), boards[index]) << "attempt " << Progress().GetAttempt();
    }
}

TEST(LevelsUtilsTest, BannedVariantsAreSkipped)
{
    using LevelsUtils::GetAttemptExcludeBanned;
    // Arguments are the attempt, the number of variants and the banned ones. Attempt 3 of three
    // variants wraps to 0; with 1 banned it wraps over {0, 2}, where 3 % 2 picks 2. A number of 0
    // means no wrapping: past the banned 0 and 1 come 2, 3, 4, so attempt 2 gives 4. A negative
    // attempt comes back unchanged.
    EXPECT_EQ(GetAttemptExcludeBanned(3, 3, {}), 0);
    EXPECT_EQ(GetAttemptExcludeBanned(3, 3, {1}), 2);
    EXPECT_EQ(GetAttemptExcludeBanned(7, 3, {0, 2}), 1);
    EXPECT_EQ(GetAttemptExcludeBanned(2, 0, {0, 1}), 4);
    EXPECT_EQ(GetAttemptExcludeBanned(-2, 3, {}), -2);
}

TEST_F(LevelsServiceTest, ADifficultyGoesByTheHighestThresholdItReaches)
{
    StartLevels();
    const auto nameOf = [&](int difficulty) {
        Resources::Override("Levels/v1/1.json", Serialize(LevelsLevelConfig{.DifficultLevel = difficulty}));
        return Await(Levels().GetDifficultLevelName(1));
    };

    // The numbers are the lowest difficulty for each name: 1 reaches none, 2 reaches Tough and
    // Hard alike and gets Hard, and 9 gets Expert, the highest threshold below it.
    m_Config.Patch("LevelsVersion", R"({"DifficultLevelName": {"Expert": 3, "Tough": 2, "Hard": 2}})");
    EXPECT_EQ(nameOf(1), std::nullopt);
    EXPECT_EQ(nameOf(2), "Hard");
    EXPECT_EQ(nameOf(9), "Expert");
    m_Config.Patch("LevelsVersion", R"({"DifficultLevelName": null})");
    EXPECT_EQ(nameOf(9), std::nullopt);
}

} // namespace
} // namespace Features::Levels
