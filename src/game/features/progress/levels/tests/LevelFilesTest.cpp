/*
 * Checks where level and map files come from, which versions of them are in use and when the next
 * levels are copied to the device. The tests publish files in the content server's folder, write
 * stored copies to the data folder, override built-in resources or patch the remote settings. They
 * then look at the loaded values, the stored files or the log.
 */
#include "engine/core/Resources.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"
#include "engine/device/Network.h"
#include "engine/scene/Screen.h"
#include "game/features/progress/levels/ILevelDownloadService.h"
#include "game/features/progress/levels/ILevelLoadService.h"
#include "game/features/progress/levels/LevelsConstants.h"
#include "game/features/progress/levels/LevelsDebugOptions.h"
#include "game/features/progress/levels/LevelsUserModel.h"
#include "hosted/contentserver/ContentServer.h"
#include "support/LevelsTest.h"
#include "support/TestCurve.h"

namespace Features::Levels {
namespace {

using testing::ElementsAre;

class LevelFilesTest : public Testing::LevelsTest {
protected:
    ILevelDownloadService& Downloads() { return m_Container.Resolve<ILevelDownloadService>(); }
    ILevelLoadService& Loader() { return m_Container.Resolve<ILevelLoadService>(); }

    static void Publish(const std::string& path, const std::string& text)
    {
        // Paths are relative to this folder, so a test names a file as the game does, such as
        // `Levels/v1/1.json`.
        Files::Write(Hosted::ContentServer::Folder() / "Production" / path, text);
    }

    void UseVersions(const std::string& levels, const std::string& maps)
    {
        // Only the Android entries are needed, because the version getters look up no other key.
        m_Config.Patch("LevelsVersion", Serialize(MapsAndLevelsData{{{"Android", levels}}, {{"Android", maps}}}));
    }

    std::string Versions() { return Downloads().GetConfigVersion() + " " + Downloads().GetMapsVersion(); }

    static std::optional<std::string> StoredLevel(int level)
    {
        return Files::Read(DataFolder::Persistent() / Format("Levels/v1/{0}.json", level));
    }
};

TEST_F(LevelFilesTest, ALevelFromTheServerPlaysAgainOffline)
{
    Testing::PublishTestCurve("v2", 3);
    UseVersions("v2", "v2");
    // A patch keeps what it doesn't name, so the v2 versions set above stay.
    m_Config.Patch("LevelsVersion", R"({"TotalLevelsCount": 3, "ChunkSize": 2})");
    StartLevels();
    PlayLevel();
    Advance(2);

    Network::SetOnline(false);
    PlayLevel();
    WinLevel();
    EXPECT_EQ(Progress().GetLevel(), 2);

    m_Log.ExpectError("Max retries reached");
    EXPECT_THROW(PlayLevel(), IOException) << "the next level's maps were never fetched";
}

TEST_F(LevelFilesTest, BuiltInFilesComeFirstThenStoredOnesThenTheServer)
{
    m_Config.Patch("LevelsVersion", R"({"TotalLevelsCount": 1000, "ChunkSize": 0})");
    StartLevels();
    // The numbers tell the sources apart: -1 is a stored copy, -2 the server's. Level 1 is in all
    // three places, 901 in two and 902 on the server only.
    for (const int level : {1, 901})
        Files::Write(DataFolder::Persistent() / Format("Levels/v1/{0}.json", level), R"({"Level": -1})");
    for (const int level : {1, 901, 902})
        Publish(Format("Levels/v1/{0}.json", level), R"({"Level": -2})");
    Publish("Maps/v1/m/GoldConfigs/s.json", R"({"3": 1, "-1": 2})");

    EXPECT_EQ(Await(Loader().LoadMapConfig(1))->Level, 1);
    EXPECT_EQ(Await(Loader().LoadMapConfig(901))->Level, -1);
    EXPECT_EQ(Await(Loader().LoadMapConfig(902))->Level, -2);
    // The order of the file counts: 3 stays before -1.
    EXPECT_THAT(
        Await(Loader().LoadGoldPlatesRule("m", "s"))->LayerCount, ElementsAre(std::pair(3, 1), std::pair(-1, 2)));
    m_Log.ExpectError("NotFound404");
    EXPECT_FALSE(Await(Loader().LoadMapConfig(903)));
}

TEST_F(LevelFilesTest, ADamagedStoredCopyFailsOnceAndIsFetchedAgain)
{
    StartLevels();
    Files::Write(DataFolder::Persistent() / "Maps/v1/m/map.json", R"({"Size": {"x": 9)");
    Publish("Maps/v1/m/map.json", R"({"Size": {"x": 9, "y": 8}})");

    // The first load reports the damage although the server has a good file; the next one no
    // longer meets the bad copy.
    EXPECT_THROW(Await(Loader().LoadMap("m")), JsonException);
    EXPECT_EQ(Await(Loader().LoadMap("m"))->Size, (Vector2Int{9, 8}));
}

TEST_F(LevelFilesTest, EachFileHasItsBuiltInRemoteAndStoredPlace)
{
    using namespace LevelsConstants;
    EXPECT_EQ(GetLevelConfigBuiltInPath(7, "curveA"), "Levels/curveA/7");
    EXPECT_EQ(GetLevelConfigRemotePath(7, "curveA"), "Levels/curveA/7.json");
    EXPECT_EQ(GetLevelConfigPersistentPath(7, "curveA"), DataFolder::Persistent() / "Levels/curveA/7.json");
    EXPECT_EQ(GetLevelMapBuiltInPath("m1", "m5"), "Maps/m5/m1/map");
    // The version is the last argument but comes before the map in the path.
    EXPECT_EQ(GetMapConfigRemotePath("m1", "s2", "m5"), "Maps/m5/m1/Configs/s2.json");
    EXPECT_EQ(GetMapGoldConfigBuiltInPath("m1", "s2", "m5"), "Maps/m5/m1/GoldConfigs/s2");
    // A name that would climb out of the folder gives no path at all.
    EXPECT_EQ(GetMapGoldConfigPersistentPath("m1", "..", "../.."), std::nullopt);
}

TEST_F(LevelFilesTest, ANameThatLeavesItsFolderIsAMissingFile)
{
    UseVersions("../../outside", "v1");
    m_Config.Patch("LevelsVersion", R"({"Force": true})");
    // This is where the climbing version would lead from the stored levels' folder, so a lookup
    // that followed it would find a file.
    Files::Write(DataFolder::Persistent().parent_path() / "outside/1.json", "{}");
    StartLevels();

    EXPECT_FALSE(Await(Loader().LoadMapConfig(1)));
    EXPECT_FALSE(Await(Loader().LoadMapSettingRules("..", "../../../../outside/1")));
    EXPECT_FALSE(Await(Downloads().DownloadMap("../../..")));
    EXPECT_FALSE(m_Log.Contains("Starting download"));
}

TEST_F(LevelFilesTest, ANameWithTheMarksOfAnAddressIsFetchedUnderItsOwnName)
{
    StartLevels();
    Publish("Maps/v1/a b?c#d/map.json", R"({"Size": {"x": 4, "y": 5}})");
    // In an address a question mark ends the path, so a name sent unescaped would fetch this file
    // and its other size.
    Publish("Maps/v1/a b", R"({"Size": {"x": 1, "y": 1}})");

    const auto map = Await(Loader().LoadMap("a b?c#d"));
    ASSERT_TRUE(map);
    EXPECT_EQ(map->Size, (Vector2Int{4, 5}));
    EXPECT_EQ(Files::Read(DataFolder::Persistent() / "Maps/v1/a b?c#d/map.json"), R"({"Size": {"x": 4, "y": 5}})");
}

// Unforced, the copies wait for the start's first screen, so that its frames are left to it, and are made in that
// screen's opening, before the player can play it.
TEST_F(LevelFilesTest, UnforcedCopiesOfTheNextLevelsAreMadeOnceTheStartHasItsFirstScreen)
{
    m_Config.Patch("LevelsVersion", R"({"ChunkSize": 2})");
    // Held in an optional so that the test can end the hurry while it goes on.
    std::optional<Screen::Hurry> starting;
    starting.emplace();
    StartLevels();
    Advance(2);
    EXPECT_FALSE(StoredLevel(1)) << "made while the start hurried";

    starting.reset();
    Advance(0.1);
    EXPECT_EQ(StoredLevel(1), Resources::ReadText("Levels/v1/1.json"));
    EXPECT_EQ(StoredLevel(2), Resources::ReadText("Levels/v1/2.json"));
    Advance(1);
    // A chunk of 2 covers the current level and one more.
    EXPECT_FALSE(StoredLevel(3));
}

TEST_F(LevelFilesTest, ACopyThatTheDiskRefusesEndsThePrefetchAndTheBuiltInLevelStillPlays)
{
    m_Config.Patch("LevelsVersion", R"({"ChunkSize": 3})");
    // A file where the copies' folder would be: no copy can be made under it.
    Files::Write(DataFolder::Persistent() / "Levels/v1", "");
    StartLevels();
    Advance(1);

    // Three copies were due, but the first refusal ends the run, so there is one message and not
    // three.
    EXPECT_EQ(m_Log.Count("The levels are not prefetched further"), 1);
    EXPECT_EQ(Await(Loader().LoadMapConfig(2))->Level, 2);
    EXPECT_TRUE(std::filesystem::is_regular_file(DataFolder::Persistent() / "Levels/v1"));
}

TEST_F(LevelFilesTest, TheNextLevelsAreStoredAheadButNeverTheLast)
{
    m_Config.Patch("LevelsVersion", R"({"TotalLevelsCount": 905, "ChunkSize": 3, "Force": true})");
    for (int level = 900; level <= 905; ++level)
        Publish(Format("Levels/v1/{0}.json", level), "\"server\"");
    // Level 900 is built in, 901 is also stored and 902 is on the server only, so each text shows
    // which source was used.
    Resources::Override("Levels/v1/900.json", "\"built-in\"");
    Resources::Override("Levels/v1/901.json", "\"built-in\"");
    Files::Write(DataFolder::Persistent() / "Levels/v1/901.json", "\"stored\"");

    StartLevels(900);
    EXPECT_EQ(StoredLevel(900), "\"built-in\"");
    EXPECT_EQ(StoredLevel(901), "\"stored\"");
    EXPECT_EQ(StoredLevel(902), "\"server\"");
    // From 900 a chunk of 3 ends at 902.
    EXPECT_FALSE(StoredLevel(903));

    // From 904 the chunk would reach 906, but 905 is the last level of the curve and is not
    // stored.
    Progress().ChangeLevel("test", 904);
    Reinitialize();
    Advance(2);
    EXPECT_TRUE(StoredLevel(904));
    EXPECT_FALSE(StoredLevel(905));
}

TEST_F(LevelFilesTest, AStartedLevelKeepsItsVersionsUntilItIsWonOrAnUpdateIsForced)
{
    Testing::PublishTestCurve("v2", 2);
    m_Config.Patch("LevelsVersion", R"({"ChunkSize": 0})");
    StartLevels();
    PlayLevel();

    UseVersions("v2", "v2");
    // The settings name v2 now, but the level in play was started with v1.
    Await(Downloads().UpdateMissions());
    EXPECT_EQ(Versions(), "v1 v1");
    WinLevel();
    EXPECT_EQ(Versions(), "v2 v2");

    PlayLevel();
    UseVersions("v1", "v2");
    Await(Downloads().UpdateMissions());
    EXPECT_EQ(Versions(), "v2 v2");
    m_Config.Patch("LevelsVersion", R"({"ForceUpdateLastMapsLevelsDataIndex": 1})");
    // No level is won and `UpdateMissions` is not called again; the raised index alone switches
    // the versions.
    EXPECT_EQ(Versions(), "v1 v2");
}

TEST_F(LevelFilesTest, AForcedUpdateIsRecordedAtStartUp)
{
    Store<LevelsUserModel>(R"({"m_LastStartedLevel":1,"m_LastMapVersion":"old","m_LastConfigVersion":"old"})");
    m_Config.Patch("LevelsVersion", R"({"ForceUpdateLastMapsLevelsDataIndex": 2})");
    StartLevels();

    // The versions and the index change, while the last started level stays, since none was
    // started.
    EXPECT_EQ(Stored<LevelsUserModel>(),
        R"({"m_LastStartedLevelForceUpdateDataIndex":2,"m_LastStartedLevel":1,"m_LastMapVersion":"v1","m_LastConfigVersion":"v1"})");
}

TEST_F(LevelFilesTest, OnlyAnotherVersionAnnouncesACurveChange)
{
    StartLevels();
    int changes = 0;
    m_Container.Resolve<ILevelConfigUpdateService>().OnCurveChanged.Subscribe(this, [&] { ++changes; });

    m_Config.Update();
    EXPECT_EQ(changes, 0);
    UseVersions("v1", "v2");
    m_Config.Update();
    // The second update finds the versions already remembered.
    m_Config.Update();
    EXPECT_EQ(changes, 1);

    const auto& remote = m_Container.Resolve<ILevelsRemoteConfigService>();
    // The levels version is still v1; the new maps version alone is enough for a second entry.
    EXPECT_EQ(remote.GetConfig()->GetAllUniqMapAndLevelsData().size(), 2u);
}

TEST_F(LevelFilesTest, TheEndOfTheCurveRepeats)
{
    StartLevels();
    m_Config.Patch("LevelsVersion", R"({"TotalLevelsCount": 100, "RepeatLast": 20})");
    // Levels 81 to 100 go round: 101 is back at 81, 140 ends the second repeat and 141 begins the
    // third.
    for (const auto& [level, playedAs] : {std::pair(100, 100), {101, 81}, {140, 100}, {141, 81}})
        EXPECT_EQ(Levels().ClampLevel(level), playedAs);

    // With 0 to repeat, the last level alone is played on.
    m_Config.Patch("LevelsVersion", R"({"TotalLevelsCount": 3, "RepeatLast": 0})");
    EXPECT_EQ(Await(Loader().LoadMapConfig(150))->Level, 3);
}

TEST_F(LevelFilesTest, TheConsoleNamesTheLevelsThatAreNotBuiltIn)
{
    for (const auto& [path, text] : Testing::TestCurve("t", 4))
        Resources::Override(path, text);
    // Takes away a settings file that level 2 needs and the whole file of level 3, one for each
    // error expected below.
    Resources::Override("Maps/t/test2/Configs/default.json", std::nullopt);
    Resources::Override("Levels/t/3.json", std::nullopt);
    m_Config.Set("LevelsVersion", Testing::TestCurveConfig("t", 5));
    StartLevels();
    DebugOptions options;
    m_Container.Create<LevelsDebugOptions>().Describe(options);
    const auto check = [&](const std::string& curve) {
        options.Find("Curve name").Apply(curve);
        options.Find("Is Exists?").Apply();
        Advance(1);
    };

    // A curve with no files stops at the first check, so the full one doesn't start.
    check("other");
    EXPECT_TRUE(m_Log.Contains("Curve [other] levels exists - FALSE; maps found - FALSE"));
    EXPECT_FALSE(m_Log.Contains("Start full check"));

    m_Log.ExpectError("[Check Curve] Level 2 is not exists in t with maps t");
    m_Log.ExpectError("[Check Curve] Config of level 3 is not exists in t with map t");
    check("t");
    // The check goes on past both errors to its end.
    EXPECT_TRUE(m_Log.Contains("[Check Curve] Full check of t Completed"));
}

} // namespace
} // namespace Features::Levels
