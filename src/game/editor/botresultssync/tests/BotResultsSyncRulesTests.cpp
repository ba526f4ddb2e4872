/*
 * Checks the rules on small in-memory records, without a database. Config and Error build entries
 * with just the fields that matter, and Describe squeezes a row list into a short string, so that
 * order, kind and gaps are compared at once. The folder and file tests go through serialization
 * and back instead.
 */
#include "game/editor/botresultssync/BotResultsSyncRules.h"

#include <gtest/gtest.h>

namespace Features::BotResultsSync {
namespace {

// The difficulty serves to tell a replacement from the record it replaced when both have the same
// level.
LevelsLevelConfig Config(int level, int difficulty = 1)
{
    return {.Level = level, .DifficultLevel = difficulty};
}

BotResultErrorLevelConfig Error(int level, std::string message = "no band")
{
    return {.Level = level, .ErrorMessage = std::move(message)};
}

/// "3" for a configuration, "3!" for an error, "-" for a gap.
std::string Describe(const std::vector<ResultRow>& rows)
{
    std::vector<std::string> parts;
    for (const auto& row : rows)
        parts.push_back(row.IsGap() ? "-" : std::to_string(row.Level()) + (row.Error ? "!" : ""));
    return Strings::Join(" ", parts);
}

TEST(BotResultsSyncRulesTest, RowsGoByLevelWithAGapBeforeMissingLevels)
{
    // In the fourth case the levels are 4, 4 and 6: 4 is 4 above the start and 6 is 2 above 4, so
    // both get a gap, while the repeated 4 differs by 0 and gets none.
    const struct {
        BotResultsData Data;
        std::string Rows;
    } cases[] = {
        {{.LevelsLevelConfigs = {Config(5), Config(1)}, .FailedLevels = {Error(2)}}, "1 2! - 5"},
        {{.LevelsLevelConfigs = {Config(3)}}, "- 3"},
        {{.FailedLevels = {Error(1)}}, "1!"},
        // A level in both lists has two rows, each showing the configuration.
        {{.LevelsLevelConfigs = {Config(4)}, .FailedLevels = {Error(4), Error(6)}}, "- 4 4 - 6!"},
        {{}, ""},
    };
    for (const auto& [data, rows] : cases)
        EXPECT_EQ(Describe(ResultRows(data)), rows);
}

TEST(BotResultsSyncRulesTest, AcceptingReplacesFinalsLevelAndAcceptingAllLeavesErrors)
{
    BotResultsData final{.LevelsLevelConfigs = {Config(1), Config(2, 1), Config(3)}};
    AcceptLevel(final, Config(2, 4));
    ASSERT_EQ(final.LevelsLevelConfigs.size(), 3u);
    EXPECT_EQ(final.LevelsLevelConfigs.back().Level, 2) << "the accepted one goes last";
    EXPECT_EQ(final.LevelsLevelConfigs.back().DifficultLevel, 4);

    // Level 3 is replaced and 7 is added; the step from 3 to 7 makes the gap. The error for 8 must
    // not come along.
    const BotResultsData temp{.LevelsLevelConfigs = {Config(3, 2), Config(7)}, .FailedLevels = {Error(8)}};
    AcceptAll(temp, final);
    EXPECT_EQ(Describe(ResultRows(final)), "1 2 3 - 7");
    EXPECT_TRUE(final.FailedLevels.empty());

    const auto unchanged = Serialize(final);
    AcceptAll({}, final);
    EXPECT_EQ(Serialize(final), unchanged);
}

TEST(BotResultsSyncRulesTest, DeletingARowTakesOnlyItsKindOfEntryOfItsLevel)
{
    BotResultsData temp{.LevelsLevelConfigs = {Config(4), Config(4), Config(5)}, .FailedLevels = {Error(4), Error(4)}};
    // Both configurations of level 4 go at once, which uncovers the two errors that they had
    // hidden.
    DeleteRow(temp, {.LevelConfig = Config(4)});
    EXPECT_EQ(temp.LevelsLevelConfigs.size(), 1u);
    EXPECT_EQ(Describe(ResultRows(temp)), "- 4! 4! 5") << "the errors of that level show after a reload";
    DeleteRow(temp, {.Error = Error(4)});
    EXPECT_EQ(Describe(ResultRows(temp)), "- 5");
    // A row with neither part matches no branch, so the record stays as it was.
    DeleteRow(temp, {});
    EXPECT_EQ(Describe(ResultRows(temp)), "- 5") << "a gap deletes nothing";
}

TEST(BotResultsSyncRulesTest, AFolderReadsMissingFieldsAsEmptyAndRefusesDamagedOnes)
{
    const auto [temp, final] = ReadFolder(std::nullopt);
    EXPECT_TRUE(temp.LevelsLevelConfigs.empty() && final.FailedLevels.empty());

    const auto written =
        WriteFolder({.FailedLevels = {Error(9, "Attempts ran out")}}, {.LevelsLevelConfigs = {Config(2)}});
    // Both fields are written even though each record here has one empty list.
    EXPECT_EQ(written.size(), 2u);
    const auto [readTemp, readFinal] = ReadFolder(written);
    EXPECT_EQ(readTemp.FailedLevels.at(0).ErrorMessage, "Attempts ran out");
    EXPECT_EQ(readFinal.LevelsLevelConfigs.at(0).Level, 2);

    Hosted::DocumentDatabase::TextFields onlyFinal;
    // The literal key, rather than the constant, pins the name under which stored folders are
    // read.
    onlyFinal["Final"] = Serialize(BotResultsData{.LevelsLevelConfigs = {Config(3)}});
    EXPECT_EQ(Describe(ResultRows(ReadFolder(onlyFinal).second)), "- 3");
    EXPECT_TRUE(ReadFolder(onlyFinal).first.LevelsLevelConfigs.empty());

    Hosted::DocumentDatabase::TextFields damaged;
    // Damaged text has to throw; taken for an empty record, it could be written back over the
    // stored one.
    damaged["Temp"] = "{not json";
    EXPECT_ANY_THROW(ReadFolder(damaged));
}

TEST(BotResultsSyncRulesTest, ARowIsSavedAsItsLevelsFileIndented)
{
    const ResultRow row{.Error = Error(12, "none fits")};
    EXPECT_EQ(ResultFile("/results", row), std::filesystem::path("/results/12.json"));
    EXPECT_TRUE(Strings::Contains(ResultText(row), "\n")) << "indented";
    // Parsing the text again shows that the indentation does not change the content.
    EXPECT_EQ(Deserialize<BotResultErrorLevelConfig>(ResultText(row)).ErrorMessage, "none fits");
    EXPECT_EQ(Deserialize<LevelsLevelConfig>(ResultText({.LevelConfig = Config(12, 3)})).DifficultLevel, 3);
}

} // namespace
} // namespace Features::BotResultsSync
