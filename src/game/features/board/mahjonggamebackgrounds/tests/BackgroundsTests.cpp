/*
 * Tests the choice of a background from the level table, the list of names to download, the
 * override table, and the way both views put a background on screen. The fixture plays the level
 * loader itself: it keeps the participant it is given and later runs that participant's view.
 * Tests of the service alone need only a config, while those that show something call StartSystem
 * first, because it makes the bindings and starts the system. Downloads, progress and configs are
 * test doubles whose answers a test changes midway.
 */
#include "engine/scene/FrameCosts.h"
#include "engine/scene/Incubation.h"
#include "engine/scene/pictures/RasterJobs.h"
#include "game/features/board/mahjonggame/MahjongService.h"
#include "game/features/board/mahjonggamebackgrounds/MahjongGameBackgroundsService.h"
#include "game/features/board/mahjonggamebackgrounds/MahjongGameBackgroundsSystem.h"
#include "game/features/board/mahjonggamebackgrounds/views/MahjongGameBackgroundsView.h"
#include "game/features/board/mahjonggamebackgroundsoverrides/MahjongGameBackgroundsOverridesService.h"
#include "kestrel/platform/reinitialization/ReinitializationService.h"
#include "support/SceneTest.h"
#include "support/TestConfigService.h"
#include "support/TestLevelServices.h"

namespace Testing {
namespace {

using namespace Features;
using namespace Features::MahjongGameBackgrounds;
using namespace Features::MahjongGameLevelLoader;
using namespace Kestrel::Platform::Reinitialization;
using Names = std::vector<std::string>;

class BackgroundsTest : public SceneTest, public IMahjongGameLevelLoaderSystem {
protected:
    void UseSmallTable()
    {
        // The entry named Repeat is no background but marks the end of the table: levels 1 to 29
        // have their own entry, and from 30 on the last 20 of them, 10 to 29, come round again.
        m_Config.Set("MahjongGameBackgrounds", R"({"RepeatLast": 20, "DefaultDownloadingCount": 2,
            "AdditionalDownloadingCount": 2, "Backgrounds": [{"Background": "A", "From": 1}, {"Background": "B", "From": 10},
            {"Background": "C", "From": 20}, {"Background": "Repeat", "From": 30}]})");
    }

    // Binds before Init, so that whatever is built from the container finds the progress and the
    // system. The frames let work begun by Init move on before the test continues.
    void StartSystem()
    {
        m_Container.Bind<UserProgress::IUserProgressService>().FromReference(m_Progress);
        m_Container.Bind<IMahjongGameBackgroundsSystem>().FromReference(m_System);
        m_System.Init();
        Frames(3);
    }

    void RegisterLoaderParticipant(std::shared_ptr<IMahjongGameLevelLoaderParticipant> step) override { m_Step = step; }

    Task<> ProcessLoader(SceneObject root) override
    {
        // Uses m_Step directly, so a participant has to be registered before this is called.
        return Instantiate(m_Step->AssetPath(), root).Require<IMahjongGameLevelLoaderParticipantView>()->Participate();
    }

    TestConfigService m_Config;
    TestUserProgress m_Progress;
    TestDownloads m_Downloads;
    MahjongGame::MahjongService m_Board;
    ReinitializationService m_Reinitialization{Logger()};
    MahjongGameBackgroundsService m_Service{m_Config, m_Progress};
    // Members are built in the order of their declaration and destroyed in reverse, so the system,
    // which keeps references to those above, has to stay below them.
    MahjongGameBackgroundsSystem m_System{m_Service, *this, m_Downloads, m_Board, m_Reinitialization};
    std::shared_ptr<IMahjongGameLevelLoaderParticipant> m_Step;
};

TEST_F(BackgroundsTest, TheTableRepeatsFromItsEndMarker)
{
    UseSmallTable();
    // Level 30 is the first after the end and folds to 10, which gives B; 45 folds to 25, which
    // gives C; 70 is 40 past the end, two whole rounds, and gives B again. Level 0 lies before the
    // first entry and has no name.
    for (const auto& [level, name] : {std::pair{0, ""}, {9, "A"}, {29, "C"}, {30, "B"}, {45, "C"}, {70, "B"}})
        EXPECT_EQ(m_Service.GetBackgroundName(level), name) << level;

    // With nothing to repeat, a level past the end keeps the last real background.
    m_Config.Patch("MahjongGameBackgrounds", R"({"RepeatLast": 0})");
    EXPECT_EQ(m_Service.GetBackgroundName(70), "C");

    m_Config.Remove("MahjongGameBackgrounds");
    EXPECT_EQ(m_Service.GetBackgroundName(5), "");
    EXPECT_EQ(m_Service.GetBackgroundsToDownload(), Names{});
}

TEST_F(BackgroundsTest, TheNextBackgroundsAreDownloaded)
{
    UseSmallTable();
    // The order counts, since vectors are compared. Level 5 gives its own background and the next;
    // at 25 nothing follows C before the end; 35 folds to 15, so B comes first.
    for (const auto& [level, names] : {std::pair{5, Names{"A", "B"}}, {25, {"C"}}, {35, {"B", "C"}}}) {
        m_Progress.Level = level;
        EXPECT_EQ(m_Service.GetBackgroundsToDownload(), names) << level;
    }
    // The level is still 35. A count larger than the table wraps round to A and lists no name
    // twice.
    m_Config.Patch("MahjongGameBackgrounds", R"({"DefaultDownloadingCount": 5})");
    EXPECT_EQ(m_Service.GetBackgroundsToDownload(), (Names{"B", "C", "A"}));
    // A huge count must neither repeat names nor change their order.
    m_Config.Patch("MahjongGameBackgrounds", R"({"AdditionalDownloadingCount": 2000000000})");
    EXPECT_EQ(m_Service.GetBackgroundsToDownload(), (Names{"B", "C", "A"}));
}

TEST_F(BackgroundsTest, OverridesAreReadOnceAndKeepALevelEqualToTheirTotal)
{
    UseSmallTable();
    m_Config.Set("MahjongGameBackgroundsOverride",
        R"({"TotalLevelsCount": 100, "RepeatLast": 100, "Overrides": [{"Levels": [7, 100], "Background": "X"}]})");
    // The service is a temporary and gone after this statement, but the processor it added stays
    // with m_Service and holds its own copy of the table. Removing the config afterwards therefore
    // changes nothing.
    MahjongGameBackgroundsOverrides::MahjongGameBackgroundsOverridesService(m_Service, m_Config).Init();
    m_Config.Remove("MahjongGameBackgroundsOverride");

    // Level 100 must stay 100 and not fold to 0, while 107 and 207 both fold to 7. Level 8 has no
    // override and falls back to the table.
    for (const auto& [level, name] : {std::pair{7, "X"}, {8, "A"}, {100, "X"}, {107, "X"}, {207, "X"}})
        EXPECT_EQ(m_Service.GetBackgroundName(level), name) << level;
    // The override's name follows those from the table.
    EXPECT_EQ(m_Service.GetBackgroundsToDownload(), (Names{"A", "B", "X"}));
}

TEST_F(BackgroundsTest, LevelZeroStandsInUntilALaterDownloadSucceeds)
{
    m_Progress.Level = 6;
    // Set before the system starts, so that its first downloads fail already.
    m_Downloads.Answer = TestDownloads::Code::OtherDownloadError;
    StartSystem();
    const auto holder =
        Show("Item { id: holder; anchors.fill: parent; MahjongGameBackgroundsView { backgroundHolder: holder } }");
    const auto view = holder.Require<MahjongGameBackgroundsView>();
    Await(view->LoadBackground(6));
    EXPECT_TRUE(Sees("backgroundMeadow"));

    m_Downloads.Answer = TestDownloads::Code::Success;
    // Loading a map is what makes the system try the failed download again.
    m_Board.OnMapLoaded.SafeInvoke({}, {});
    Frames(2);
    const Task<> loading = view->LoadBackground(6);
    // Checked before the task is awaited: the old picture must still be there while the new one
    // loads.
    EXPECT_TRUE(Sees("backgroundMeadow"));
    Await(loading);
    Frames(2);
    EXPECT_TRUE(Sees("backgroundSeaside"));
    // Only the new background is left in the holder; the old one has been destroyed.
    EXPECT_EQ(holder.Children().size(), 1u);
}

TEST_F(BackgroundsTest, TheLoaderShowsTheBackgroundOfALevelThatCameWithAnotherState)
{
    StartSystem();
    // The level changes after the start, so only reinitialization can tell the system about it.
    m_Progress.Level = 40;
    Await(m_Reinitialization.Reinitialize());
    Frames(2);
    Await(ProcessLoader(Show("Item { anchors.fill: parent }")));
    EXPECT_TRUE(Sees("backgroundMoonlight"));
}

// Where frames are shared, the loader goes on while the background is rasterised out of sight, and the frame that then
// shows it only draws it.
TEST_F(BackgroundsTest, TheLoaderShowsItsBackgroundOnceItIsRasterised)
{
    StartSystem();
    const SceneObject loader = Show("Item { anchors.fill: parent }");
    Stage::Current().Incubator().SetSharesFrames(true);
    FrameCosts::Keep(true);
    const Task<> loading = ProcessLoader(loader);
    Until([&] { return loading.IsCompleted(); });
    // The loader has finished, yet its holder is still inactive: the loading task does not wait
    // for the rasterising.
    EXPECT_FALSE(Sees("backgroundMeadow"));
    // The test's clock runs ahead of the pool's threads: each step lets them end what they began.
    Until([&] {
        Engine::RasterJobs::WaitForAll();
        return Sees("backgroundMeadow");
    });
    const auto costs = FrameCosts::Take();
    // These switches are reached through static calls, so they are set back for whatever runs
    // next.
    FrameCosts::Keep(false);
    Stage::Current().Incubator().SetSharesFrames(false);
    // Work named "raster ahead" is allowed; other raster work would mean that a frame drew the
    // picture the slow way.
    EXPECT_FALSE(std::ranges::any_of(costs, [](const FrameCosts::Cost& cost) {
        return cost.What.starts_with("raster ") && !cost.What.starts_with("raster ahead");
    }));
}

} // namespace
} // namespace Testing
