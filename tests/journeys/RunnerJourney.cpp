#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"
#include "engine/device/HostedFiles.h"
#include "engine/device/LinkOpener.h"
#include "game/editor/botresultssync/views/BotResultsSyncViews.h"
#include "game/editor/levelrunner/views/LevelRunnerViews.h"
#include "game/editor/mapattemptssettings/views/MapAttemptsSettingsViews.h"
#include "hosted/ci/CiServer.h"
#include "hosted/documentdatabase/EditorDatabase.h"
#include "support/EditorPlay.h"
#include "support/Journey.h"
#include "support/LoopbackServer.h"

namespace Testing {
namespace {

using namespace Features::LevelRunner;
using namespace Features::BotResultsSync;
using Features::MapAttemptsSettings::MapAttemptsSettingsView;
using Hosted::DocumentDatabase::PeekEditor;
using Hosted::DocumentDatabase::PokeEditor;

class RunnerJourney : public Journey {
protected:
    RunnerJourney() { Options.Device.IsDevelopment = true; }

    static BotResultsData Folder(const std::string& name, std::string_view field)
    {
        const auto fields = PeekEditor("bot_results/" + name);
        return fields ? Deserialize<BotResultsData>(fields->at(std::string(field))) : BotResultsData{};
    }

    static std::vector<int> Levels(const BotResultsData& data)
    {
        std::vector<int> levels;
        for (const auto& config : data.LevelsLevelConfigs)
            levels.push_back(config.Level);
        return levels;
    }

    Files::TemporaryFolder m_Machines;
    const std::filesystem::path m_Program = m_Machines.Path() / "wayfarer-dev";

    BotResultsSyncView& Browser() { return *Until("botResultsSync").Require<BotResultsSyncView>(); }

    LevelRunnerView& Runner() { return *Until("launchSettings").Require<LevelRunnerView>(); }

    /// The CI's machines run a program that notes its arguments and does nothing else.
    void FakeCiMachines()
    {
        Files::Write(m_Program, "#!/bin/sh\nprintf '%s\\n' \"$5\" >> \"$(dirname \"$0\")/notes\"\n");
        std::filesystem::permissions(m_Program, std::filesystem::perms::owner_all);
        HostedFiles::Write("ci.json", Hosted::Ci::CiSettings{.Machines = 1, .Program = m_Program.string()});
    }

    void OpenRunner()
    {
        if (!Sees("mapLobby"))
            OpenEditorLobby(*this);
        Tap("openLaunchSettings");
        Until([&] { return Sees("maps > unfold") && !TextOf("maps > unfold").empty(); }, Patience, "the maps");
    }

    std::string FieldText(std::string_view field)
    {
        return Until(std::string(field) + " > input").Get<InputField>()->Text();
    }

    std::string FirstSubLevelMap() { return Runner().RunBeingEdited().LevelBotSublevelsConfigs.at(0).MapName; }

    void UntilSettled()
    {
        Until([&] { return !Browser().IsEditing(); }, Patience, "the folder's write");
        Frames(5);
    }
};

TEST_F(RunnerJourney, ADesignerComposesRunsQueuesThemAndStartsThemOnCi)
{
    Start();
    FakeCiMachines();
    // A second set of generator settings on the first map, listed before "default".
    const std::string first = Hosted::DocumentDatabase::PeekEditorCollection("maps").at(0).Id;
    PokeEditor("maps/" + first + "/settings/alt",
        {{"map_generator_rules", R"({"Rules":{"Normal":{"CombinationCount":15},"Hard":{"CombinationCount":6}}})"}});
    OpenRunner();
    Until([&] { return TextOf("mapSettings > unfold") == "alt"; });
    Tap("mapSettings > unfold");
    Tap("mapSettings > optiondefault");
    // The stand-in's branches; the rules of the first map's settings show the ranges of their tile types only.
    Until([&] { return TextOf("branches > unfold") == "dev"; }, Patience, "the branches");
    Until("rangeNormal");
    UntilGone("rangeHard");
    EXPECT_EQ(FieldText("runName"), "BotRun1");
    FillField(*this, "rangeNormal > min", "6");
    FillField(*this, "rangeNormal > max", "9");
    Tap("addSubLevel");
    const std::string map = FirstSubLevelMap();
    Until("subLevel:" + map);
    EXPECT_EQ(Runner().RunBeingEdited().LevelBotSublevelsConfigs[0].UniqIds.at("Normal").Max, 9);
    EXPECT_EQ(Runner().RunBeingEdited().LevelBotSublevelsConfigs[0].MapSettingsName, "default");
    Wait(0.5);
    Snap("runner-launch.png");

    // Its attempts are set on their own screen and kept on the way back.
    Tap("subLevel:" + map + " > setAttempts");
    Until([&] { return Sees("tables > unfold") && !TextOf("tables > unfold").empty(); }, Patience, "the tables");
    Tap("addAttempt");
    Tap("addAttempt");
    Tap("addDifficulty");
    FillField(*this, "repeatLast", "1");
    Key(Qt::Key_Return);
    Until([&] { return Find("mapRunSettings").Require<MapAttemptsSettingsView>()->AttemptRows().size() == 2; });
    Wait(0.5);
    Snap("runner-attempts.png");
    Tap("back");
    Until("subLevel:" + map);
    EXPECT_EQ(TextOf("subLevel:" + map + " > attempts"), "2");
    const auto& subLevel = Runner().RunBeingEdited().LevelBotSublevelsConfigs.at(0);
    EXPECT_EQ(subLevel.RepeatLast, 1);
    EXPECT_EQ(subLevel.Difficulties.size(), 1u);
    EXPECT_EQ(subLevel.AttemptsSettings.begin()->second.size(), 2u);

    // The editors of the chosen documents come back here.
    for (const auto& [button, screen] : {std::pair{"editBotSettings", "mapBotSettings"}, {"editMap", "mapEditor"}}) {
        Tap(button);
        Until(screen);
        Tap("back");
        Until("subLevel:" + map);
    }

    FillField(*this, "level", "21");
    Tap("addRun");
    Until("run:BotRun1");
    EXPECT_FALSE(Sees("subLevel:" + map)) << "the next run starts without sub-levels";
    Until([&] { return FieldText("runName") == "BotRun2"; }, Patience, "the next run's name");
    // A sub-level on another set of the map's settings; a tap on its row shows that set and its ranges again,
    // whatever the lists showed, and adding then replaces it with what they show.
    Tap("mapSettings > unfold");
    Until("mapSettings > optionalt");
    Tap("mapSettings > optionalt");
    Until("rangeHard");
    // A new range shows what it starts at, held to the rules' count, not the 0 it was before.
    EXPECT_EQ(Until("rangeHard > min").Get<InputField>()->Text(), "1");
    EXPECT_EQ(Until("rangeHard > max").Get<InputField>()->Text(), "1");
    FillField(*this, "rangeHard > min", "2");
    FillField(*this, "rangeHard > max", "4");
    Tap("addSubLevel");
    Until("subLevel:" + map);
    Tap("mapSettings > unfold");
    Tap("mapSettings > optiondefault");
    UntilGone("rangeHard");
    Tap("subLevel:" + map + " > select");
    Until([&] { return !Runner().IsLoadingSelection() && TextOf("mapSettings > unfold") == "alt"; }, Patience,
        "the sub-level's own settings");
    Until("rangeHard");
    EXPECT_EQ(Until("rangeHard > max").Get<InputField>()->Text(), "4");
    Tap("addSubLevel");
    const auto& replaced = Runner().RunBeingEdited().LevelBotSublevelsConfigs;
    ASSERT_EQ(replaced.size(), 1u);
    EXPECT_EQ(replaced[0].MapSettingsName, "alt");
    EXPECT_EQ(replaced[0].UniqIds.at("Hard").Max, 4);
    EXPECT_EQ(replaced[0].UniqIds.at("Normal").Max, 1) << "a new range starts at its default";
    FillField(*this, "level", "22");
    Tap("addRun");
    Until("run:BotRun2");
    EXPECT_EQ(Runner().Queue().at(1).Level, 22);

    Tap("startOnCi");
    Until([&] { return TextOf("ciStatus") == "Pipeline triggered successfully!"; }, Patience, "the trigger");
    EXPECT_TRUE(m_Log.Contains("Pipeline triggered successfully!"));
    const auto pipeline = DataFolder::Hosted() / "ci" / "1";
    EXPECT_EQ(Files::Read(pipeline / "branch"), "dev");
    EXPECT_EQ(Files::Read(pipeline / "variables" / "TestLevelsQueue"), WriteRunQueue(Runner().Queue()));
    // The pipeline's jobs are processes of their own, which run by the real clock however fast the frames step: on a
    // loaded machine they took longer than five minutes of frames.
    PumpUntil(
        [&] {
            return Strings::Contains(Files::Read(m_Machines.Path() / "notes").value_or(""), "--UploadLevelRunResults");
        },
        [&] { Frames(); }, std::chrono::seconds(120));

    // Refused, the trigger is an error line; the queue stays, here and after a visit to the lobby.
    Option("CI server/CI server fault", "Refuse");
    m_Log.ExpectError("The pipeline was not triggered");
    Tap("startOnCi");
    Until([&] { return TextOf("ciStatus") == "The pipeline was not triggered"; });
    // So is a server that takes the request and never answers.
    Option("CI server/CI server fault", "Stall");
    Tap("startOnCi");
    Until([&] { return TextOf("ciStatus") == "Triggering the pipeline…"; });
    Skip(31);
    Until([&] { return TextOf("ciStatus") == "The pipeline was not triggered"; }, Patience, "the stalled trigger");
    EXPECT_EQ(Runner().Queue().size(), 2u);
    // An unreachable server: the screen opens without branches, and runs here as before.
    Tap("back");
    Until("mapLobby");
    m_Log.ExpectError("Error fetching branches");
    OpenRunner();
    Until("run:BotRun2");
    EXPECT_TRUE(Sees("run:BotRun1"));
    EXPECT_EQ(Runner().Queue().size(), 2u);
    EXPECT_EQ(TextOf("branches > unfold"), "") << "no branches";
    EXPECT_EQ(Runner().CurrentBranch(), "dev");
    Option("CI server/CI server fault", "None");
}

TEST_F(RunnerJourney, ADesignerAcceptsDeletesAndDownloadsResultsAndMakesAFolder)
{
    const BotResultsData temp{
        .LevelsLevelConfigs = {{.Level = 21, .DifficultLevel = 2}, {.Level = 25}, {.Level = 24}},
        .FailedLevels = {{.Level = 22, .ErrorMessage = "Attempts are over for the band 3"}},
    };
    const BotResultsData final{.LevelsLevelConfigs = {{.Level = 21, .DifficultLevel = 1}}};
    Start();
    PokeEditor("bot_results/Default", {{"Temp", Serialize(temp)}, {"Final", Serialize(final)}});
    OpenEditorLobby(*this);
    Tap("openBotResultsSync");
    Until("temp > level25");
    // A gap stands for the levels below the first; an error shows its message.
    EXPECT_TRUE(Sees("temp > gap"));
    EXPECT_EQ(TextOf("temp > level22 > message"), "Attempts are over for the band 3");
    EXPECT_FALSE(CanTap("temp > level22 > sync")) << "an error has nothing to accept";
    EXPECT_FALSE(Sees("final > level21 > sync"));
    Wait(0.5);
    Snap("runner-results.png");

    // Two quick accepts: the second one waits for the first and keeps it.
    Tap("temp > level21 > sync");
    Tap("temp > level24 > sync");
    UntilSettled();
    Until("final > level24");
    EXPECT_EQ(Levels(Folder("Default", "Final")), (std::vector<int>{21, 24}));
    EXPECT_EQ(Folder("Default", "Final").LevelsLevelConfigs[0].DifficultLevel, 2) << "Temp's level 21 replaced Final's";

    Tap("temp > level22 > delete");
    UntilSettled();
    EXPECT_TRUE(Folder("Default", "Temp").FailedLevels.empty());
    EXPECT_EQ(Levels(Folder("Default", "Temp")), (std::vector<int>{21, 25, 24}));

    Tap("syncAll");
    UntilSettled();
    EXPECT_EQ(Levels(Folder("Default", "Final")), (std::vector<int>{21, 25, 24}));

    Tap("downloadFinal");
    const auto local = DataFolder::Persistent() / "BotResults";
    Until([&] { return std::filesystem::exists(local / "25.json"); });
    EXPECT_EQ(
        Deserialize<Features::Levels::LevelsLevelConfig>(Files::Read(local / "21.json").value()).DifficultLevel, 2);
    EXPECT_EQ(LinkOpener::Current().LastOpened(), "file://" + local.string());

    // A folder's name that is taken, or unsafe, empties nothing; a new one is listed, empty.
    m_Log.ExpectError("Refused the folder name \"Default\"");
    FillField(*this, "newFolder", "Default");
    Tap("createFolder");
    UntilSettled();
    EXPECT_EQ(Levels(Folder("Default", "Final")), (std::vector<int>{21, 25, 24}));
    m_Log.ExpectError("Refused the name \"..\"");
    FillField(*this, "newFolder", "..");
    Tap("createFolder");
    FillField(*this, "newFolder", "Levels 21-30");
    Tap("createFolder");
    UntilSettled();
    EXPECT_TRUE(PeekEditor("bot_results/Levels 21-30").has_value());
    EXPECT_TRUE(Sees("folders > unfold"));
    EXPECT_EQ(TextOf("folders > unfold"), "Default") << "the selection stays";

    Tap("folders > unfold");
    Tap("folders > optionLevels 21-30");
    Until([&] { return !Sees("temp > level25"); });
    EXPECT_FALSE(Sees("final > level21"));
    Tap("back");
    Until("mapLobby");
    Tap("openBotResultsSync");
    Until([&] { return Browser().CurrentFolder() == "Levels 21-30"; }, Patience, "the remembered folder");
}

} // namespace
} // namespace Testing
