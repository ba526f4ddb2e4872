#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"
#include "engine/device/LinkOpener.h"
#include "game/editor/botresultssync/views/BotResultsSyncViews.h"
#include "hosted/documentdatabase/EditorDatabase.h"
#include "support/EditorPlay.h"
#include "support/Journey.h"

namespace Testing {
namespace {

using namespace Features::LevelRunner;
using namespace Features::BotResultsSync;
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

    BotResultsSyncView& Browser() { return *Until("botResultsSync").Require<BotResultsSyncView>(); }

    void UntilSettled()
    {
        Until([&] { return !Browser().IsEditing(); }, Patience, "the folder's write");
        Frames(5);
    }
};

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
    Shot("/tmp/runner-results.png");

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
