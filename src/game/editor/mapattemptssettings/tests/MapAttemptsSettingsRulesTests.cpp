/*
 * Checks that the numbered tables stay in step with the list of attempts through additions,
 * removals and a round trip through serialization, and that a sub-level is found by its exact map
 * name. Describe flattens the tables into one string, so a single comparison covers names, numbers
 * and order.
 */
#include "game/editor/mapattemptssettings/MapAttemptsSettingsRules.h"

#include <gtest/gtest.h>

namespace Features::MapAttemptsSettings {
namespace {

/// "A: 1 3; B: 2" in the order of the names.
std::string Describe(const LevelBotSubLevelConfig& subLevel)
{
    std::vector<std::string> names;
    for (const auto& [name, attempts] : subLevel.AttemptsSettings) {
        std::vector<std::string> numbers;
        for (const auto& [number, held] : attempts) {
            // The inner table repeats the outer name as its value, which the returned string would
            // not show, so it is checked here.
            EXPECT_EQ(held, name);
            numbers.push_back(std::to_string(number));
        }
        names.push_back(name + ": " + Strings::Join(" ", numbers));
    }
    return Strings::Join("; ", names);
}

TEST(MapAttemptsSettingsRulesTest, AttemptNumbersFollowTheAttemptsWhereverOneIsRemoved)
{
    LevelBotSubLevelConfig subLevel;
    for (const char* name : {"A", "B", "A"})
        AddAttempt(subLevel, name);
    EXPECT_EQ(Describe(subLevel), "A: 1 3; B: 2");

    // Positions count from 0, so 2 removes the attempt numbered 3, the second A.
    RemoveAttempt(subLevel, 2);
    EXPECT_EQ(Describe(subLevel), "A: 1; B: 2");
    EXPECT_EQ(subLevel.Attempts, (std::vector<std::string>{"A", "B"}));

    // Taken from the front, the later attempts move up and keep their names.
    AddAttempt(subLevel, "C");
    RemoveAttempt(subLevel, 0);
    EXPECT_EQ(Describe(subLevel), "B: 1; C: 2");
    // Two attempts are left, so position 5 must change neither the list nor the tables.
    RemoveAttempt(subLevel, 5);
    EXPECT_EQ(Describe(subLevel), "B: 1; C: 2") << "no attempt there";
    RemoveAttempt(subLevel, 0);
    RemoveAttempt(subLevel, 0);
    EXPECT_EQ(Describe(subLevel), "") << "an empty list is kept as it is";

    // The tables must come back from storage with their numbers as well as their names.
    const auto read = Deserialize<LevelBotSubLevelConfig>(Serialize([] {
        LevelBotSubLevelConfig twice;
        AddAttempt(twice, "Fair");
        AddAttempt(twice, "Fair");
        return twice;
    }()));
    EXPECT_EQ(Describe(read), "Fair: 1 2");
}

TEST(MapAttemptsSettingsRulesTest, TheFirstSubLevelOfAMapIsTheOneEdited)
{
    // The names differ only in case or not at all. Comparing addresses also proves that the result
    // is the run's own element and not a copy.
    LevelBotRunConfig run{.LevelBotSublevelsConfigs = {{.MapName = "well"}, {.MapName = "Well"}, {.MapName = "well"}}};
    EXPECT_EQ(FindSubLevel(run, "well"), &run.LevelBotSublevelsConfigs[0]);
    EXPECT_EQ(FindSubLevel(run, "Well"), &run.LevelBotSublevelsConfigs[1]);
    EXPECT_EQ(FindSubLevel(run, "tower"), nullptr);
}

} // namespace
} // namespace Features::MapAttemptsSettings
