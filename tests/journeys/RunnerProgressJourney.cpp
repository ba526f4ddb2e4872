#include "engine/device/Files.h"
#include "engine/device/HostedFiles.h"
#include "engine/device/Http.h"
#include "engine/scene/Screen.h"
#include "game/editor/levelrunner/views/LevelRunnerViews.h"
#include "hosted/ci/CiServer.h"
#include "hosted/documentdatabase/EditorDatabase.h"
#include "support/EditorPlay.h"
#include "support/Journey.h"

namespace Testing {
namespace {

using namespace Features::LevelRunner;
using Hosted::DocumentDatabase::PeekEditor;
using Hosted::DocumentDatabase::PokeEditor;

class RunnerProgressJourney : public Journey {
protected:
    RunnerProgressJourney() { Options.Device.IsDevelopment = true; }

    LevelRunnerView& Runner() { return *Until("launchSettings").Require<LevelRunnerView>(); }

    /// A run of one sub-level on the first map, whose attempts use the table.
    void QueueRun(int level, const std::string& table, std::string_view min, std::string_view max)
    {
        Until("rangeNormal");
        FillField(*this, "rangeNormal > min", min);
        FillField(*this, "rangeNormal > max", max);
        Tap("addSubLevel");
        Until([&] { return !Runner().RunBeingEdited().LevelBotSublevelsConfigs.empty(); });
        const std::string map = Runner().RunBeingEdited().LevelBotSublevelsConfigs[0].MapName;
        Tap("subLevel:" + map + " > setAttempts");
        Until([&] { return Sees("tables > unfold") && !TextOf("tables > unfold").empty(); }, Patience, "the tables");
        Tap("tables > unfold");
        Tap("tables > option" + table);
        Tap("addAttempt");
        Until("attempts > " + table);
        Tap("back");
        Until("subLevel:" + map);
        FillField(*this, "level", std::to_string(level));
        const std::string name = Until("runName > input").Get<InputField>()->Text();
        Tap("addRun");
        Until("run:" + name);
    }

    /// The state that a run's sub-level on the map shows, or nothing before it shows one.
    std::string StatusOf(const std::string& run, const std::string& map)
    {
        const std::string status = "progress:" + run + " > subLevelProgress:" + map + " > status";
        return Sees(status) ? TextOf(status) : "";
    }

    /// Makes "Gentle" a table whose band takes only maps that the bot loses nearly every time while clearing nearly
    /// all of them: out of its reach on the shipped maps, where the shipped table's bands are not.
    static void PutGentleOutOfReach()
    {
        PokeEditor("difficulties/Gentle",
            {{"difficulties",
                R"({"MaxAttempts":40,"MapSeedsPerUniqIds":2,"ItemsData":[)"
                R"({"Number":0,"WinRateFrom":0,"WinRateTo":10,"CompletionFrom":90,"CompletionTo":100,"BotAttempts":4,"IdIndentation":0}]})"}});
    }

    static Features::LevelRunner::BotResultsData Temp()
    {
        const auto fields = PeekEditor("bot_results/Default");
        return fields ? Deserialize<BotResultsData>(fields->at("Temp")) : BotResultsData{};
    }
};

TEST_F(RunnerProgressJourney, TheQueueRunsHereAndTempGainsAConfigurationOrTheErrorOfEachLevel)
{
    Start();
    // A table whose two bands take any play.
    PokeEditor("difficulties/Loose",
        {{"difficulties",
            R"({"MaxAttempts":50,"MapSeedsPerUniqIds":2,"ItemsData":[)"
            R"({"Number":0,"WinRateFrom":0,"WinRateTo":100,"CompletionFrom":0,"CompletionTo":100,"BotAttempts":4,"IdIndentation":0},)"
            R"({"Number":1,"WinRateFrom":0,"WinRateTo":100,"CompletionFrom":0,"CompletionTo":100,"BotAttempts":4,"IdIndentation":0}]})"}});
    PutGentleOutOfReach();
    OpenEditorLobby(*this);
    Tap("openLaunchSettings");
    QueueRun(23, "Gentle", "4", "11");
    QueueRun(28, "Loose", "4", "11");
    Tap("startHere");
    Until("progress:BotRun1");
    Snap("runner-progress.png");
    Until([&] { return !Temp().LevelsLevelConfigs.empty() || !Temp().FailedLevels.empty(); }, 600, "the result");
    // The bot wins nearly every play of this map and finishes too little of it for the table's bands.
    const std::string map = Runner().Queue()[0].LevelBotSublevelsConfigs[0].MapName;
    Until([&] { return StatusOf("BotRun1", map) == "CompletedFail"; });
    const std::string subLevel = "progress:BotRun1 > subLevelProgress:" + map;
    EXPECT_THAT(TextOf(subLevel + " > search"), ::testing::HasSubstr("Gentle · band "));
    EXPECT_THAT(TextOf(subLevel + " > found"), ::testing::HasSubstr("bands "));
    // The run's arrow folds its sub-levels away and brings them back.
    Tap("progress:BotRun1 > fold");
    UntilGone(subLevel);
    Tap("progress:BotRun1 > fold");
    Until(subLevel);
    ASSERT_EQ(Temp().FailedLevels.size(), 1u);
    EXPECT_EQ(Temp().FailedLevels[0].Level, 23);
    EXPECT_FALSE(Temp().FailedLevels[0].ErrorMessage.empty());
    EXPECT_EQ(TextOf("progress:BotRun1 > progress"), "1/1");
    // The second run starts once the first has been delivered, and finds a variant for each band.
    Until([&] { return !Temp().LevelsLevelConfigs.empty(); }, 600, "the second run's level");
    EXPECT_EQ(Temp().LevelsLevelConfigs[0].Level, 28);
    Until([&] { return StatusOf("BotRun2", map) == "CompletedSuccess"; });
    Snap("runner-done.png");
    EXPECT_EQ(Runner().Queue().size(), 2u) << "started runs stay queued";

    // The browser shows the failed level's error in Temp, and the found one beside it.
    Tap("back");
    Until("mapLobby");
    Tap("openBotResultsSync");
    Until("temp > level28");
    EXPECT_EQ(TextOf("temp > level23 > message"), Temp().FailedLevels[0].ErrorMessage);
    Wait(0.5);
    Snap("runner-temp.png");
}

TEST_F(RunnerProgressJourney, ARunCancelledOrLeftMidRunDeliversNothing)
{
    Start();
    const BotResultsData stored{.FailedLevels = {{.Level = 23, .ErrorMessage = "stored before"}}};
    PokeEditor("bot_results/Default", {{"Temp", Serialize(stored)}, {"Final", Serialize(BotResultsData{})}});
    PutGentleOutOfReach();
    OpenEditorLobby(*this);
    Tap("openLaunchSettings");
    QueueRun(23, "Gentle", "4", "11");
    Tap("startHere");
    const std::string map = Runner().Queue()[0].LevelBotSublevelsConfigs[0].MapName;
    Until([&] { return StatusOf("BotRun1", map) == "Running"; });
    Tap("progress:BotRun1 > cancel");
    Until([&] { return TextOf("progress:BotRun1 > progress") == "Canceled"; });
    Until([&] { return !Find("launchSettings").GetInChildren<LevelRunnerProgressView>()->IsRunning(); });
    EXPECT_EQ(Temp().FailedLevels.at(0).ErrorMessage, "stored before");

    // Left as soon as it starts, the run ends with the screen.
    Tap("startHere");
    Frames(3);
    Tap("back");
    Until("mapLobby");
    Wait(5);
    EXPECT_EQ(Temp().FailedLevels.size(), 1u);
    EXPECT_EQ(Temp().FailedLevels.at(0).ErrorMessage, "stored before");
    EXPECT_FALSE(Screen::Current().RunsInBackground());
}

TEST_F(RunnerProgressJourney, ARunThatCannotReadItsDataShowsThatItFailed)
{
    Start();
    OpenEditorLobby(*this);
    Tap("openLaunchSettings");
    QueueRun(24, "Gentle", "4", "11");
    Http::SetFault(std::string(Hosted::DocumentDatabase::EditorAddress), Http::Fault::Refuse);
    m_Log.ExpectError("The run \"BotRun1\" could not read its data");
    Tap("startHere");
    Until([&] { return TextOf("progress:BotRun1 > progress") == "Failed"; });
    Http::SetFault(std::string(Hosted::DocumentDatabase::EditorAddress), Http::Fault::None);
    EXPECT_FALSE(Find("launchSettings").GetInChildren<LevelRunnerProgressView>()->IsRunning());
    EXPECT_EQ(Find("launchSettings").GetInChildren<LevelRunnerProgressView>()->Waiting(), 0u);
    EXPECT_TRUE(Temp().FailedLevels.empty());
}

TEST_F(RunnerProgressJourney, ARunThatFailsIsLoggedAndTheNextOneRunsOn)
{
    Start();
    // The first run's folder holds a Temp that is no results record: its delivery fails.
    PokeEditor("bot_results/Damaged", {{"Temp", "{not json"}, {"Final", "{}"}});
    PutGentleOutOfReach();
    OpenEditorLobby(*this);
    Tap("openLaunchSettings");
    Tap("folders > unfold");
    Tap("folders > optionDamaged");
    QueueRun(24, "Gentle", "4", "11");
    Tap("folders > unfold");
    Tap("folders > optionDefault");
    QueueRun(25, "Gentle", "4", "11");
    m_Log.ExpectError("The run \"BotRun1\" failed");
    Tap("startHere");
    Until([&] { return !Temp().FailedLevels.empty(); }, 600, "the second run's result");
    EXPECT_EQ(Temp().FailedLevels[0].Level, 25);
    EXPECT_EQ(PeekEditor("bot_results/Damaged")->at("Temp"), "{not json");
    Until([&] { return !Find("launchSettings").GetInChildren<LevelRunnerProgressView>()->IsRunning(); });
    EXPECT_FALSE(Screen::Current().RunsInBackground()) << "the game pauses in the background again";
}

TEST_F(RunnerProgressJourney, APipelineOnTheStandInsMachinesDeliversIntoTemp)
{
    Start();
    HostedFiles::Write("ci.json", Hosted::Ci::CiSettings{.Machines = 2});
    PutGentleOutOfReach();
    OpenEditorLobby(*this);
    Tap("openLaunchSettings");
    QueueRun(26, "Gentle", "4", "11");
    QueueRun(27, "Gentle", "4", "11");
    const Hosted::Ci::Pipeline pipeline = RunOnCi(*this);
    EXPECT_EQ(pipeline.Status, "success") << Files::Read(pipeline.Folder / "log").value_or("");
    std::vector<int> levels;
    for (const auto& error : Temp().FailedLevels)
        levels.push_back(error.Level);
    EXPECT_EQ(levels, (std::vector<int>{26, 27}));
}

} // namespace
} // namespace Testing
