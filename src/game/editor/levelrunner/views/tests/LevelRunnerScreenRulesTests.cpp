/*
 * Checks the rules for typed text and queued runs as plain function calls, with no scene. Tables
 * pair each input with its expected range or refusal, and SCOPED_TRACE names the failing case. An
 * empty optional means unreadable input for a range, but acceptance for a queued run.
 */
#include "game/editor/levelrunner/views/LevelRunnerScreenRules.h"

#include <gtest/gtest.h>

namespace Features::LevelRunner {
namespace {

TEST(LevelRunnerScreenRulesTest, TypedRangesAreClampedToTheRulesCount)
{
    // Each bound is clamped on its own: 0 to 40 with a limit of 12 gives 1 to 12, while 5 to 3
    // stays reversed. A step below 1 becomes 1, and one unreadable field rejects the whole range.
    const struct {
        std::string_view Min, Max, Step;
        int MaxLimit;
        std::optional<LevelRunnerRunUniqRange> Range;
    } cases[] = {
        {"0", "40", "0", 12, LevelRunnerRunUniqRange{1, 12, 1}},
        {"5", "3", "2", 12, LevelRunnerRunUniqRange{5, 3, 2}},
        {" 4 ", "+9", "-3", 12, LevelRunnerRunUniqRange{4, 9, 1}},
        {"1", "5", "1", 0, LevelRunnerRunUniqRange{0, 0, 1}},
        {"1", "5", "x", 12, std::nullopt},
        {"", "5", "1", 12, std::nullopt},
        {"2.5", "5", "1", 12, std::nullopt},
    };
    for (const auto& [min, max, step, maxLimit, range] : cases) {
        SCOPED_TRACE(Format("{0} {1} {2} of {3}", min, max, step, maxLimit));
        const auto read = ReadUniqRange(min, max, step, maxLimit);
        ASSERT_EQ(read.has_value(), range.has_value());
        if (read)
            EXPECT_EQ(Serialize(*read), Serialize(*range));
    }
    // The lower bound is 1 unless the limit is 0, when both bounds must be 0.
    EXPECT_EQ(UniqRangeLowerBound(12), 1);
    EXPECT_EQ(UniqRangeLowerBound(0), 0);
}

TEST(LevelRunnerScreenRulesTest, AQueuedRunHasANameOfItsOwnAndNoMapTwice)
{
    // The gap matters: counting the two entries would propose BotRun3, which is taken.
    std::vector<LevelBotRunConfig> queue{{.RunName = "BotRun1"}, {.RunName = "BotRun3"}};
    EXPECT_EQ(ProposedRunName({}), "BotRun1");
    // After BotRun2 was removed the next proposal is not the name of the run that moved up.
    EXPECT_EQ(ProposedRunName(queue), "BotRun4");
    queue.push_back({.RunName = "BotRun4"});
    EXPECT_EQ(ProposedRunName(queue), "BotRun5");

    const LevelBotSubLevelConfig well{.MapName = "well"};
    const LevelBotSubLevelConfig tower{.MapName = "tower"};
    // An empty Refusal marks a run that must be accepted. The repeated map is found although
    // another lies between its two uses.
    const struct {
        LevelBotRunConfig Run;
        std::string Refusal;
    } cases[] = {
        {{.RunName = "BotRun5", .LevelBotSublevelsConfigs = {well, tower}}, ""},
        {{.RunName = "BotRun3", .LevelBotSublevelsConfigs = {well}}, "a queued run has that name"},
        {{.RunName = "Level 21", .LevelBotSublevelsConfigs = {well, tower, well}},
            "two of its sub-levels are on the map \"well\""},
        {{.RunName = "../up"}, "Refused the run name \"../up\""},
        {{.RunName = "a###b"}, "Refused the run name"},
        {{.RunName = ".."}, "Refused the run name"},
        {{.RunName = "tab\there"}, "Refused the run name"},
    };
    for (const auto& [run, refusal] : cases) {
        SCOPED_TRACE(run.RunName);
        const auto refused = QueueRefusal(queue, run);
        // The message dereferences refused only if the expectation fails, which is when it holds a
        // value.
        if (refusal.empty())
            EXPECT_FALSE(refused) << *refused;
        else
            EXPECT_TRUE(refused && Strings::Contains(*refused, refusal)) << refused.value_or("none");
    }

    // Negative numbers pass through, so a result of -1 alone does not prove that the text was
    // unreadable.
    EXPECT_EQ(ReadNumberOrMinusOne(" 21 "), 21);
    EXPECT_EQ(ReadNumberOrMinusOne("-2"), -2);
    EXPECT_EQ(ReadNumberOrMinusOne("twenty"), -1);
}

} // namespace
} // namespace Features::LevelRunner
