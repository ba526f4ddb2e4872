/*
 * Checks the search for tile counts of one sub-level from the bottom up: the trees of candidate
 * counts, the steps between them, the measures of played maps, and then whole runs. In the
 * fixture, AddTable fills the run data, and Search builds a row, initialises it and awaits it,
 * after which status, results and error report are read from the row. The fake bot wins (10 - n) ×
 * 10 % of ten plays with n faces, so the path of a search can be worked out by hand.
 */
#include "game/editor/levelrunner/LevelRunnerProgressTableSubLevelItemView.h"
#include "game/editor/levelrunner/tests/RunnerFakes.h"
#include "game/features/board/mahjonggame/MahjongService.h"
#include "support/RuleTest.h"
#include "support/TestBoards.h"

namespace Testing {
namespace {

using namespace Features::LevelRunner;
using Features::MahjongMapGenerator::MahjongMapGeneratorConfig;
using Features::MapBot::MapBotResult;
using Features::MapDifficultySettings::MapDifficultySettingData;
using Features::MapDifficultySettings::MapDifficultySettingItemData;
using Row = LevelRunnerProgressTableSubLevelItemView;
using Status = MapBotResult::StatusType;

// Ten plays make the win rate a multiple of 10 %, and the open completion window leaves that rate
// to decide. The indentation is how many faces fewer a band must use than the one before it.
MapDifficultySettingItemData BandOf(int number, int winFrom, int winTo, int indentation = 0)
{
    return {.Number = number,
        .WinRateFrom = winFrom,
        .WinRateTo = winTo,
        .CompletionFrom = 0,
        .CompletionTo = 100,
        .BotAttempts = 10,
        .IdIndentation = indentation};
}

class SubLevelSearchTest : public RuleTest {
protected:
    SubLevelSearchTest()
    {
        m_Board.Init(Features::MahjongGame::MahjongDominoDefaultConstants::BaseDominoesDestructionRules);
        m_Config.MapName = "Heap";
        // These names pick no documents, as m_Data is filled by hand; they reappear in the error
        // messages.
        m_Config.MapSettingsName = "Standard";
        m_Config.BotConfigName = "default";
        m_Config.UniqIds["Normal"] = {.Min = 1, .Max = 9, .Step = 1};
        m_Data.Map = HeapMap(100, 10);
        // The optional parts of the run data are filled here because a run ends in an error if one
        // is missing. AddTable also relies on DifficultySettings holding a value.
        m_Data.MahjongMapGeneratorRules.emplace().Rules["Normal"].CombinationCount = 33;
        m_Data.MapBotSettings.emplace();
        m_Data.DifficultySettings.emplace();
    }

    // The default of 1000 attempts is roomy enough that a test runs out only when it asks for
    // fewer.
    void AddTable(
        std::string name, std::vector<MapDifficultySettingItemData> bands, int maxAttempts = 1000, int seedsPerIds = 1)
    {
        (*m_Data.DifficultySettings)[name] =
            MapDifficultySettingData{.MaxAttempts = maxAttempts, .MapSeedsPerUniqIds = seedsPerIds, .ItemsData = bands};
    }

    std::unique_ptr<Row> Search(std::string seedsKey = "BotRun1")
    {
        auto row = std::make_unique<Row>(m_Generator, m_Bot, m_Board);
        row->Init(m_Config, m_Data, seedsKey);
        Await(row->Run());
        return row;
    }

    /// The normal faces and seeds of every found variant, by table.
    static std::string Found(const Row& row)
    {
        std::string text;
        // A band without a variant has an empty entry instead of being left out, so positions
        // still match the bands. A table with 5 and 2 faces reads "Normal: 5 2;".
        for (const auto& [table, variants] : row.GetResultsData()) {
            text += table + ":";
            for (const auto& variant : variants)
                text += variant ? Format(" {0}", variant->TilesIds.at("Normal")) : std::string(" none");
            text += ";";
        }
        return text;
    }

    // Rows work on these objects without owning them, so they must live as long as a row that
    // runs.
    FakeGenerator m_Generator;
    FakeBot m_Bot;
    Features::MahjongGame::MahjongService m_Board;
    LevelBotSubLevelConfig m_Config;
    LevelBotRunData m_Data;
};

TEST(IdsBisectionTest, RangesBecomeBalancedTreesRootedAtTheirUpperMiddle)
{
    struct Case {
        LevelRunnerRunUniqRange Range;
        int Middle;
        std::string Tree;
    };
    // Prints a leaf as its value, an inner node with both children and a missing child as "-". The
    // std::function is what lets the lambda call itself.
    const std::function<std::string(const Row::Trees::mapped_type&)> print = [&](const auto& node) -> std::string {
        if (!node)
            return "-";
        if (!node->Left && !node->Right)
            return ToText(node->Value);
        return Format("{0}({1} {2})", node->Value, print(node->Left), print(node->Right));
    };
    // A middle of -1 takes the upper middle of the listed values: 5 to 20 by 4 lists 5, 9, 13, 17,
    // so 13 is the root. A given middle of 9 becomes the root instead, with 5 on its left and 13
    // and 17 on its right.
    for (const auto& [range, middle, tree] : std::vector<Case>{
             {{1, 7, 1}, -1, "4(2(1 3) 6(5 7))"},
             {{1, 4, 1}, -1, "3(2(1 -) 4)"},
             {{4, 10, 2}, -1, "8(6(4 -) 10)"},
             {{5, 20, 4}, -1, "13(9(5 -) 17)"},
             {{5, 20, 4}, 9, "9(5 17(13 -))"},
             {{5, 20, 4}, 11, "11(- 13(9(5 -) 17))"},
             // A step below 1 counts as 1 rather than listing the first value for ever.
             {{2, 4, 0}, -1, "3(2 4)"},
             {{2, 4, -3}, -1, "3(2 4)"},
         })
        EXPECT_EQ(print(Row::GetBinaryTreeForIdsRange("Normal", range, middle)), tree) << tree;

    // A type whose range ends at 0 or below is left out without an error, even 3 to 0, which ends
    // before it starts. With a positive end, as in 6 to 2 below, the same disorder throws.
    const auto trees = Row::GetUniqIds({{"Normal", {1, 7, 1}}, {"Swap", {3, 0, 1}}, {"Bomb", {-2, -1, 1}}});
    EXPECT_EQ(trees.Keys(), std::vector<std::string>{"Normal"});

    try {
        Row::GetUniqIds({{"Bomb", {6, 2, 1}}});
        ADD_FAILURE() << "A range that ends before it starts has no values";
    } catch (const ArgumentException& error) {
        // The message must name the type, since a run can hold several ranges.
        EXPECT_THAT(error.what(), ::testing::HasSubstr("\"Bomb\""));
    }
}

TEST(IdsBisectionTest, EachStepMovesOneTypeOneLevelDownItsTree)
{
    Random shuffles(3);
    const Row::Ranges ranges{{"Normal", {1, 7, 1}}, {"Bomb", {4, 10, 2}}};
    const auto trees = Row::GetUniqIds(ranges);

    // Without current counts each type starts at the root of its tree: 4 for 1 to 7, and 8 for 4,
    // 6, 8, 10.
    const auto start = Row::GetNextIds(trees, {}, ranges, false, shuffles);
    EXPECT_EQ(start, (Row::Ids{{"Normal", 4}, {"Bomb", 8}}));

    // One type changes per step, to a child on the asked side.
    auto ids = Row::GetNextIds(trees, start, ranges, true, shuffles);
    // Which type moves is left to the random source, so both outcomes are accepted: Normal from 4
    // to 6, or Bomb from 8 to 10.
    EXPECT_TRUE(ids == (Row::Ids{{"Normal", 6}, {"Bomb", 8}}) || ids == (Row::Ids{{"Normal", 4}, {"Bomb", 10}}));
    // The counts passed in stay as they were; the step returns new ones.
    EXPECT_EQ(start, (Row::Ids{{"Normal", 4}, {"Bomb", 8}}));

    // At the ends of both trees only a step of one is left, held inside the range.
    const Row::Ids top{{"Normal", 7}, {"Bomb", 10}};
    // One more would be 8 and 11, which the ranges cut back to 7 and 10, so the counts repeat.
    EXPECT_EQ(Row::GetNextIds(trees, top, ranges, true, shuffles), top);
    ids = Row::GetNextIds(trees, {{"Normal", 1}, {"Bomb", 4}}, ranges, false, shuffles);
    EXPECT_EQ(ids, (Row::Ids{{"Normal", 1}, {"Bomb", 4}}));

    // 5 is off the grid of 4, 6, 8, 10, where a step of one took it: no child on either side, so the next
    // step is one again.
    const Row::Ranges bombs{{"Bomb", {4, 10, 2}}};
    const auto bombTree = Row::GetUniqIds(bombs);
    EXPECT_EQ(Row::GetNextIds(bombTree, {{"Bomb", 5}}, bombs, true, shuffles), (Row::Ids{{"Bomb", 6}}));
    EXPECT_EQ(Row::GetNextIds(bombTree, {{"Bomb", 5}}, bombs, false, shuffles), (Row::Ids{{"Bomb", 4}}));
}

TEST(MapMeasuresTest, WinRateCompletionAndBands)
{
    const auto play = [](bool won, int left = 0) {
        MapBotResult result;
        result.Status = won ? Status::Passed : Status::Failed;
        result.MapBotInfo.TotalMapDominoesCount = 100;
        result.Events.push_back({.Name = "completed", .CurrentMapDominoesCount = left});
        return result;
    };
    // No plays give 0 instead of a division by zero.
    EXPECT_EQ(Row::GetWinRate({}), 0.f);
    EXPECT_EQ(Row::GetCompletionPercent({}), 0.f);
    std::vector<MapBotResult> seven(7, play(false, 50));
    seven[0] = seven[3] = seven[5] = play(true);
    // This compares floats exactly, so the expected value is computed in the same order: divide
    // first, then multiply by 100.
    EXPECT_EQ(Row::GetWinRate(seven), 3.f / 7.f * 100.f);
    // Completion averages the lost plays: 20 and 30 tiles left of 100 give 80 and 70, hence 75.
    // Counting the won play as 100 would give about 83.
    EXPECT_FLOAT_EQ(Row::GetCompletionPercent({play(true), play(false, 20), play(false, 30)}), 75.f);
    EXPECT_FLOAT_EQ(Row::GetCompletionPercent({play(false, 10), play(false, 50), play(false, 30)}), 70.f);
    // With no lost play to average, the completion is 100.
    EXPECT_EQ(Row::GetCompletionPercent({play(true), play(true)}), 100.f);

    const MapDifficultySettingItemData band{
        .WinRateFrom = 40, .WinRateTo = 60, .CompletionFrom = 70, .CompletionTo = 100};
    // Both ends of a window belong to it: 40 and 70 just fit, as do 60 and 100 on the next line.
    EXPECT_TRUE(Row::IsSuitableForDifficultySettingsItem(band, 40, 70));
    EXPECT_TRUE(Row::IsSuitableForDifficultySettingsItem(band, 60, 100));
    EXPECT_FALSE(Row::IsSuitableForDifficultySettingsItem(band, 60.01f, 80));
    EXPECT_FALSE(Row::IsSuitableForDifficultySettingsItem(band, 50, 69.99f));
    // Comparisons with NaN are false, so the check has to ask whether a value lies inside; asking
    // whether it lies outside would let NaN pass.
    EXPECT_FALSE(Row::IsSuitableForDifficultySettingsItem(band, std::nanf(""), 80));
}

TEST_F(SubLevelSearchTest, FindsAVariantForEveryBandByBisection)
{
    // 5 faces win 50 %; easier bands need fewer faces, found by going down the tree: 5, 3, 2.
    AddTable("Normal", {BandOf(2, 80, 100), BandOf(1, 40, 60)});
    // With 9 faces one play of ten is won, and 10 % is the upper end of this band.
    AddTable("Hard", {BandOf(0, 0, 10)});
    const auto row = Search();

    EXPECT_EQ(row->Status(), TestRunStatus::CompletedSuccess);
    EXPECT_TRUE(row->IsSuccessfulRun());
    EXPECT_FALSE(row->TryGetErrorData());
    // The first map, at 5 faces, met band 1 while band 2 was searched; results come in band order.
    EXPECT_EQ(Found(*row), "Normal: 5 2;Hard: 9;");
    EXPECT_EQ(row->CurrentTexts().Status, "CompletedSuccess");
    // The total runs over both tables: two bands of Normal and one of Hard.
    EXPECT_EQ(row->CurrentTexts().SeedsProgress, "3/3");
    EXPECT_EQ(row->CurrentTexts().SeedsIdsFounded, R"({"Normal":[1,2],"Hard":[0]})");

    // Map seeds lie in the block of their map counter, bot seeds in that of their play.
    const auto variants = row->GetResultsData().at("Normal");
    // Band 1 was met by the first map, whose counter is 1, so its seed lies from 10 to 19.
    EXPECT_GE(variants[0]->MapSeed, 10);
    EXPECT_LT(variants[0]->MapSeed, 20);
    // Play k draws its seed from 10 k to 10 k + 9. The fake bot relies on this: it divides the
    // seed by 10 to learn which play it is in.
    for (int k = 0; k < 10; ++k) {
        EXPECT_GE(m_Bot.Seeds[k], 10 * k);
        EXPECT_LT(m_Bot.Seeds[k], 10 * k + 10);
    }
    // Every play sees the standard rules of the runner, and its own board.
    EXPECT_TRUE(m_Bot.Configs[0].GoldDominoesPriority);
    EXPECT_TRUE(m_Bot.Configs[0].DisableBoosterUsage);
    // One board is generated for each play, not one for each map.
    EXPECT_EQ(m_Generator.Generated, static_cast<int>(m_Bot.Seeds.size()));
}

TEST_F(SubLevelSearchTest, TheSameRunNameAndPlaceGiveTheSameSeeds)
{
    AddTable("Normal", {BandOf(0, 80, 100), BandOf(1, 0, 20)});
    const auto first = Search("BotRun1\n21\n0");
    // Takes the recorded seeds and empties the list, so that the second search is compared on its
    // own.
    const auto seeds = std::exchange(m_Bot.Seeds, {});
    const auto again = Search("BotRun1\n21\n0");
    EXPECT_EQ(m_Bot.Seeds, seeds);
    EXPECT_EQ(Found(*again), Found(*first));
    m_Bot.Seeds.clear();
    // A change in the last part of the key alone must already lead to other seeds.
    Search("BotRun1\n21\n1");
    EXPECT_NE(m_Bot.Seeds, seeds);
}

TEST_F(SubLevelSearchTest, RunningOutOfAttemptsFailsWithAReport)
{
    // No count of faces wins between 55 % and 58 %: after ten maps of ten plays an eleventh is tested, the twelfth
    // is refused.
    AddTable("Normal", {BandOf(3, 55, 58)}, 100);
    const auto row = Search();

    EXPECT_EQ(row->Status(), TestRunStatus::CompletedFail);
    EXPECT_FALSE(row->IsSuccessfulRun());
    // Eleven maps of ten plays each: the budget is checked between maps, so the plays can go past
    // 100.
    EXPECT_EQ(m_Bot.Seeds.size(), 110u);
    const auto error = row->TryGetErrorData();
    ASSERT_TRUE(error);
    EXPECT_EQ(
        error->ErrorMessage, "The bot was unable to find the expected results in the specified number of attempts");
    EXPECT_THAT(error->AdditionalData,
        ::testing::StartsWith("Map Name: Heap \nDifficulty Settings Name: Normal \n Failed Difficulty Index: 3 \n "
                              "Completed Difficulty Indexes:  \nUniq IDs: {\"Normal\":"));
}

TEST_F(SubLevelSearchTest, ABandLeftOpenByTheMapCounterFailsWithoutAReport)
{
    // The first table's maps take the counter past the second table's budget, which then tests no map at all.
    AddTable("Normal", {BandOf(0, 80, 100)}, 1000, 1);
    AddTable("Late", {BandOf(0, 80, 100), BandOf(1, 0, 5)}, 2, 1);
    const auto row = Search();
    EXPECT_EQ(row->Status(), TestRunStatus::CompletedFail);
    EXPECT_FALSE(row->TryGetErrorData());
    EXPECT_FALSE(row->IsSuccessfulRun());
}

TEST_F(SubLevelSearchTest, MissingRunDataEndsInAnErrorNamingTheDocument)
{
    const auto errorOf = [this](const std::function<void(LevelBotRunData&)>& damage) {
        // Each case damages a copy, so the next one starts from complete data. Run ends normally
        // here, and the fault shows in the status and the report.
        auto data = m_Data;
        damage(data);
        Row row(m_Generator, m_Bot, m_Board);
        row.Init(m_Config, data, "BotRun1");
        Await(row.Run());
        EXPECT_EQ(row.Status(), TestRunStatus::Error);
        EXPECT_FALSE(row.IsSuccessfulRun());
        // Without a report this yields an empty message, so the comparison fails instead of the
        // test crashing.
        return row.TryGetErrorData().value_or(BotResultErrorLevelConfig{}).ErrorMessage;
    };
    AddTable("Normal", {BandOf(0, 40, 60)});
    EXPECT_EQ(errorOf([](auto& data) { data.Map.reset(); }), "The run data misses the map \"Heap\"");
    EXPECT_EQ(errorOf([](auto& data) { data.MahjongMapGeneratorRules.reset(); }),
        "The run data misses the generator rules \"Standard\" of the map \"Heap\"");
    EXPECT_EQ(
        errorOf([](auto& data) { data.MapBotSettings.reset(); }), "The run data misses the bot settings \"default\"");
    // The table stays listed but has no content, which is how preloaded data marks a document that
    // was not found.
    EXPECT_EQ(errorOf([](auto& data) { (*data.DifficultySettings)["Hard"] = std::nullopt; }),
        "The run data misses the difficulty table \"Hard\"");
    // This changes the shared configuration, so it has to come after the cases above.
    m_Config.UniqIds["Bomb"] = {.Min = 4, .Max = 2};
    EXPECT_THAT(errorOf([](auto&) {}), ::testing::HasSubstr("\"Bomb\""));
    // All the faults were noticed before the first play.
    EXPECT_TRUE(m_Bot.Seeds.empty());
}

TEST_F(SubLevelSearchTest, ABotFailureIsReportedAndPassedOn)
{
    AddTable("Normal", {BandOf(0, 80, 100)});
    // The first map takes ten plays and wins 50 %, too little for the band, so the 13th play is
    // the third of the second map.
    m_Bot.FailAt = 13;
    Row row(m_Generator, m_Bot, m_Board);
    row.Init(m_Config, m_Data, "BotRun1");
    EXPECT_THROW(Await(row.Run()), InvalidOperationException);
    EXPECT_EQ(row.Status(), TestRunStatus::Error);
    const auto error = row.TryGetErrorData();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->ErrorMessage, "Unexpected bot error: The hand overflowed");
    // The fake records the seed before it throws, so the last one is that of the failed play,
    // which the report needs to make it repeatable.
    EXPECT_THAT(error->AdditionalData, ::testing::HasSubstr(Format("Bot Seed: {0}", m_Bot.Seeds.back())));

    // A failing generator is passed on with no report.
    m_Generator.Fails = true;
    Row second(m_Generator, m_Bot, m_Board);
    second.Init(m_Config, m_Data, "BotRun1");
    EXPECT_THROW(Await(second.Run()), InvalidOperationException);
    EXPECT_FALSE(second.TryGetErrorData());
}

TEST_F(SubLevelSearchTest, ACancelledSearchStopsAfterItsMapAndSucceedsInNothing)
{
    AddTable("Normal", {BandOf(0, 55, 58)}, 1000);
    Row row(m_Generator, m_Bot, m_Board);
    row.Init(m_Config, m_Data, "BotRun1");
    const auto run = row.Run();
    // A few frames let the search get under way; the band cannot be met, so it is still running
    // when the flag is set.
    StepFrames(3);
    row.IsCanceled = true;
    Await(run);
    // The flag takes effect between maps, and 40 plays are four maps, far below the budget of
    // 1000.
    EXPECT_LE(m_Bot.Seeds.size(), 40u);
    // Cancelling sets no final status, so callers cannot wait for Status to leave Running.
    EXPECT_EQ(row.Status(), TestRunStatus::Running);
    EXPECT_FALSE(row.IsSuccessfulRun());
    EXPECT_FALSE(row.TryGetErrorData());
}

TEST_F(SubLevelSearchTest, BandsOfOneWindowKeepTheirDistanceInFaces)
{
    // Bands 0 and 1 share the window of every win rate, and band 1 must use two faces fewer than band 0. With a
    // special type, the counts stay put at a band's start off the step of three maps: both bands meet 8 faces.
    AddTable("Normal", {BandOf(0, 0, 100), BandOf(1, 0, 100, 2)}, 1000, 3);
    // The 15 values have 8 as their middle, where both bands start.
    m_Config.UniqIds["Normal"] = {.Min = 1, .Max = 15, .Step = 1};
    m_Config.UniqIds["Bomb"] = {.Min = 1, .Max = 3, .Step = 1};
    const auto row = Search();
    EXPECT_TRUE(row->IsSuccessfulRun());
    // Band 1 is searched again from 6, which it meets at once.
    EXPECT_EQ(Found(*row), "Normal: 8 6;");
    // One band needed a second search because of its indentation, and that search is done.
    EXPECT_EQ(row->CurrentTexts().IndentationSeedsProgress, "1/1");
    EXPECT_EQ(m_Bot.Faces.back(), 6);
}

TEST_F(SubLevelSearchTest, AnIndentationBelowTheLeastFacesEmptiesItsBand)
{
    AddTable("Normal", {BandOf(0, 0, 100), BandOf(1, 0, 100, 4)}, 1000, 3);
    m_Config.UniqIds["Normal"] = {.Min = 1, .Max = 11, .Step = 1};
    m_Config.UniqIds["Bomb"] = {.Min = 1, .Max = 3, .Step = 1};
    const auto row = Search();

    // 6 faces less 4 is below the least of 5: no map is tested, and band 1 is left empty.
    EXPECT_EQ(Found(*row), "Normal: 6 none;");
    // The last map played had 6 faces, so none was tried with 2.
    EXPECT_EQ(m_Bot.Faces.back(), 6);
    // The search itself ran to its end, so Status reports success although a band is empty.
    // Whether the result can be used is told by IsSuccessfulRun.
    EXPECT_EQ(row->Status(), TestRunStatus::CompletedSuccess);
    EXPECT_FALSE(row->IsSuccessfulRun());
    const auto error = row->TryGetErrorData();
    ASSERT_TRUE(error);
    EXPECT_THAT(error->ErrorMessage, ::testing::HasSubstr("minimum number of unique IDs restrictions"));
    EXPECT_EQ(
        error->AdditionalData, "Map Name: HeapDifficulty Settings Name: Normal \n Failed Difficulty Indentation: 4");
}

} // namespace
} // namespace Testing
