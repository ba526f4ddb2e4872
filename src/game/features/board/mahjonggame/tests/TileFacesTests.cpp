/*
 * The faces shown on tiles are followed from the catalogues, through unlocking and weighting, to
 * the face each tile id gets in a level. The provider loads the local catalogue and later a
 * downloaded one, the start commands connect unlocking and overrides, and the factory draws faces
 * for a level from its seeds. One fixture uses the shipped data, and the other replaces it with a
 * small catalogue whose results can be worked out by hand. Settings and catalogues have to be in
 * place before StartUp, except where a test is about a later change.
 */
#include "engine/core/Resources.h"
#include "game/features/board/mahjonggame/graphics/MahjongGameGraphicsFactory.h"
#include "game/features/board/mahjonggame/graphics/MahjongGameGraphicsProvider.h"
#include "game/features/board/mahjonggame/unlockicons/MahjongGameGraphicsFactoryUnlockIconsInitCommand.h"
#include "game/features/board/mahjonggame/unlockicons/MahjongGameGraphicsFactoryUnlockIconsService.h"
#include "game/features/board/mahjonggameboxtile/BoxTileExtension.h"
#include "game/features/board/mahjonggamegraphicsfactoryiconsoverrides/MahjongGameGraphicsFactoryIconsOverridesInitCommand.h"
#include "support/FeatureTest.h"
#include "support/TestBoards.h"
#include "support/TestConfigService.h"
#include "support/TestLevelServices.h"

namespace Testing {
namespace {

using namespace Features;
using namespace Features::MahjongGame;
using namespace Features::MahjongGameGraphicsFactoryUnlockIcons;
using Features::MahjongGameGraphicsFactoryIconsOverrides::MahjongGameGraphicsFactoryIconsOverridesInitCommand;

constexpr char LocalCatalogue[] = "MahjongGame/GraphicProviderConfigLocal.json";
constexpr char RemoteCatalogue[] = "MahjongGame/GraphicProviderConfigRemote.json";

// Ids from 50 on are faces of boxes.
std::string CatalogueOf(const GraphicsIds& ids)
{
    MahjongGameGraphicProviderConfig config;
    // Order and duplicates are kept, and tests rely on both. The picture is the id as text, so
    // different ids have different pictures.
    for (const int id : ids)
        config.DominoGraphics.push_back({id, {2, 2}, id < 50 ? "Normal" : "BoxTile", {.Picture = ToText(id)}});
    return Serialize(config);
}

// The shipped catalogues and settings.
class ShippedFacesTest : public FeatureTest {
protected:
    ShippedFacesTest()
    {
        // Bound by reference, so when a test changes the settings or the progress, the commands
        // and the factory see it.
        m_Container.Bind<Kestrel::Template::Configs::IConfigService>().FromReference(m_Config);
        m_Container.Bind<UserProgress::IUserProgressService>().FromReference(m_Progress);
        m_Container.Bind<Levels::ILevelsService, Levels::ILevelConfigUpdateService>().FromReference(m_Levels);
        m_Container.Bind<IMahjongGameGraphicsProvider>().FromReference(m_Provider);
        m_Container.Bind<IMahjongGameGraphicsFactory>().FromReference(m_Factory);
        m_Container.Bind<MahjongGameGraphicsFactoryUserModel>().FromInstance(m_Model);
    }

    void StartUp()
    {
        m_Provider.Init();
        Start<MahjongGameGraphicsFactoryUnlockIconsInitCommand, MahjongGameGraphicsFactoryIconsOverridesInitCommand>();
        Await(m_Provider.PreloadInternalGraphicsIfNeeded());
    }

    // Generating must come before shuffling, because a shuffle without a generated level only logs
    // an error. Both get the same seeds.
    void StartLevel(const std::vector<int>& seeds, MahjongDominoMap map)
    {
        std::vector<Levels::LevelServiceLoadMapResult> levels(1);
        levels[0].Map = std::move(map);
        m_Factory.GenerateLevelGraphics(seeds, levels);
        m_Factory.MultiShuffle(seeds);
    }

    // Starts a level of that many kinds of tile and gives their faces.
    GraphicsIds FacesOfLevel(const std::vector<int>& seeds, int kinds, int firstId = 0)
    {
        DominoList tiles;
        // Each kind gets one tile, all at one position on layers of their own, so any number fits
        // on the map.
        for (int i = 0; i < kinds; ++i)
            tiles.push_back(Tile(firstId + i, 3, 3, i));
        StartLevel(seeds, MapOf(tiles));
        GraphicsIds faces;
        // value() throws if a tile has no face, which fails the test at once.
        for (const DominoPtr& tile : tiles)
            faces.push_back(m_Factory.GetGraphicsId(*tile).value());
        return faces;
    }

    std::optional<int> FaceOf(int id, std::string type = "Normal")
    {
        return m_Factory.GetGraphicsId(*Tile(id, 3, 3, 0, std::move(type)));
    }

    TestConfigService m_Config;
    TestUserProgress m_Progress;
    TestLevels m_Levels;
    TestDownloads m_Downloads;
    // The declaration order matters from here on: the factory is built from the model and the
    // provider, and the provider from the downloads, settings and progress above.
    std::shared_ptr<MahjongGameGraphicsFactoryUserModel> m_Model = MahjongGameGraphicsFactoryUserModel::LoadModel();
    MahjongGameGraphicsProvider m_Provider{m_Downloads, m_Config, m_Progress, Logger()};
    MahjongGameGraphicsFactory m_Factory{*m_Model, m_Provider, Logger()};
};

// Twelve faces in three colours, and two boxes.
class TileFacesTest : public ShippedFacesTest {
protected:
    TileFacesTest()
    {
        m_Config.Clear();
        // Face 2 is in both groups, and B is listed before A. Faces 5, 7 and 9 to 12 are in
        // neither.
        m_Config.Set("GraphicsFactoryIconsSelection", R"({"ColourGroups": {"B": [2, 4, 6, 8], "A": [1, 2, 3]}})");
        Resources::Override(LocalCatalogue, CatalogueOf({1, 2, 3, 50, 4, 5, 6, 7, 8, 9, 10, 11, 12, 51}));
        Resources::Override(RemoteCatalogue, CatalogueOf({20, 21}));
    }

    void ReachLevel(int level)
    {
        // The frames let work started by the level change finish. A test that needs it still under
        // way calls ChangeLevel alone.
        m_Progress.ChangeLevel("test", level);
        StepFrames(3);
    }
};

TEST_F(ShippedFacesTest, EveryTypeHasAFaceAtOnceAndEveryFaceIsUnlockedInTheEnd)
{
    StartUp();
    const GraphicsIds faces = FacesOfLevel({1, 0}, 20);
    EXPECT_EQ(std::set(faces.begin(), faces.end()).size(), 20u);
    for (const char* type :
        {"Simple", "Hard", "BoxTile", "SecretTile", "SwapTile", "BlueBombTile", "YellowBombTile", "RedBombTile"})
        EXPECT_TRUE(FaceOf(3, type)) << type;

    m_Progress.ChangeLevel("test", 100);
    m_Progress.OnLevelChangedByReward.SafeInvoke();
    StepFrames(3);
    const GraphicsIds all = m_Factory.GetUnlockedBaseGraphicsIds();
    EXPECT_GE(all.size(), 60u);
    // At level 100 the unlocked faces are the whole Normal list of the catalogue, in the same
    // order.
    EXPECT_EQ(all, m_Provider.GetGraphicsIdsByType({"Normal"}));

    std::set<std::string> pictures;
    for (const int id : all)
        pictures.insert(m_Factory.GetIconByGraphicsId(id).value().Picture);
    EXPECT_EQ(pictures.size(), all.size());
}

// The expected faces come from a separate calculation, not from this code.
TEST_F(TileFacesTest, SeedsAndThePreviousLevelFixTheFaces)
{
    StartUp();
    // Each level depends on the one before it, so these lines cannot be reordered. The numbers
    // also hang on the catalogue and the colour groups of the fixture.
    EXPECT_EQ(FacesOfLevel({7, 0}, 5), (GraphicsIds{9, 1, 2, 3, 5}));
    EXPECT_EQ(FacesOfLevel({}, 5), (GraphicsIds{9, 1, 2, 3, 5})) << "no seeds change nothing";
    EXPECT_EQ(FacesOfLevel({8, 0}, 5, 3), (GraphicsIds{11, 10, 4, 8, 1}));
    // After a level with other faces this one would begin with 2.
    EXPECT_EQ(FacesOfLevel({8, 1}, 9), (GraphicsIds{8, 1, 4, 6, 11, 2, 3, 7, 12}));
}

TEST_F(TileFacesTest, FixedWeightsArriveWithAConfigurationUpdateAndBeatTheBoostOfNewFaces)
{
    m_Config.Set("GraphicsFactoryIcons", R"({"UnlockAfterLevel": {"0": [5]}})");
    StartUp();
    // The settings changed from here on are new to a factory that has already started, and Update
    // is what makes them count.
    m_Config.Patch("GraphicsFactoryIconsSelection", R"({"NewTilesSequence": [{"NewTilesWeight": 90000}]})");
    m_Config.Set("GraphicsFactoryIconsSelectionOverride",
        R"({"OverrideWeight": [{"Tiles": [5, 7, 9, 10], "Weight": 0}, {"Tiles": [5, 12], "Weight": 500}]})");
    m_Config.Update();
    // Face 5 is new and would weigh 90000, but its fixed weight wins. It is listed with 0 and then
    // with 500, and does not come up. Faces 7, 9 and 10, at weight 0, stay out as well.
    EXPECT_EQ(FacesOfLevel({7, 0}, 5), (GraphicsIds{12, 1, 2, 3, 11}));
}

TEST_F(TileFacesTest, TilesInsideBoxesGetFacesOfTheirOwn)
{
    StartUp();
    const auto boxWith = [](DominoPtr content) {
        auto box = Tile(0, 3, 3, 0, "BoxTile");
        box->BoxTileExtension = std::make_shared<MahjongGameBoxTile::BoxTileExtension>();
        box->BoxTileExtension->Dominoes().push_back(std::move(content));
        return box;
    };
    const auto outer = boxWith(Tile(1, 0, 0));
    // Tile 2 lies in a box inside a box, so faces must be handed out at every depth. With the two
    // tiles of id 0 that makes three kinds.
    outer->BoxTileExtension->Boxes().push_back(boxWith(Tile(2, 0, 0)));
    StartLevel({1, 0}, MapOf({outer, Tile(0, 5, 3), Tile(0, 7, 3)}));

    EXPECT_EQ(std::set({FaceOf(0), FaceOf(1), FaceOf(2)}).size(), 3u);
    EXPECT_EQ(FaceOf(99), FaceOf(2)) << "a gold tile shows the last face, and that is no error";
    m_Log.ExpectError("Graphics Provider failed to find a suitable Id. Returning last. \n[(2, 2), Normal, 3]");
    // Id 3 is past the three kinds of the level. It still gets the last face, but unlike id 99 it
    // logs an error.
    EXPECT_EQ(FaceOf(3), FaceOf(2));
}

TEST_F(TileFacesTest, ASwapCountsFromIdZero)
{
    StartUp();
    FacesOfLevel({7, 0}, 5, 1);
    // The level has ids 1 to 5 with faces 9, 1, 2, 3 and 5. The swap takes id 1 as a place counted
    // from zero, which holds face 1, and trades it with face 5. The faces become 9, 5, 2, 3 and 1,
    // so it is tile 2 that changes and tile 1 keeps its 9.
    m_Factory.SwapGraphicsIds(*Tile(1, 3, 3), 5);
    m_Factory.SwapGraphicsIds(*Tile(2, 3, 3), 12); // not in this level
    EXPECT_EQ((std::vector{FaceOf(1), FaceOf(2), FaceOf(3), FaceOf(5)}), (std::vector<std::optional<int>>{9, 5, 2, 1}));
}

TEST_F(TileFacesTest, ImpossibleRequestsAreLoggedAndGiveNothing)
{
    StartUp();
    m_Log.ExpectError("No Level Dominoes were generated before shuffling.");
    m_Factory.Shuffle(1);
    // Even before any level has been generated, a Normal tile has a face.
    EXPECT_TRUE(FaceOf(11));

    m_Log.ExpectError("a level without tiles");
    StartLevel({1}, {});

    m_Log.ExpectError("has no face");
    // This level has only ids 4 and 5. The four requests below miss it, by an id under 4 or by the
    // type Hard, and each logs one error.
    FacesOfLevel({7, 0}, 2, 4);
    EXPECT_FALSE(FaceOf(3));
    EXPECT_FALSE(m_Factory.GetIcon(*Tile(4, 3, 3, 0, "Hard")));
    m_Factory.SwapGraphicsIds(*Tile(-1, 3, 3), 1);
    m_Factory.SwapGraphicsIds(*Tile(4, 3, 3, 0, "Hard"), 1);
    EXPECT_EQ(m_Log.Count("has no face"), 4);

    m_Log.ExpectError("none is unlocked");
    // With no face unlocked a level can still be started, but the error is logged and its tiles
    // have none.
    m_Model->SetUnlockedGraphicsIds({});
    StartLevel({1}, FlatMap("AB"));
    EXPECT_FALSE(FaceOf(0));
}

TEST_F(TileFacesTest, TheDownloadIsTriedAtEachLevelUntilItBringsFaces)
{
    int fetches = 0;
    m_Provider.OnGraphicsFetching.Subscribe(this, [&] { ++fetches; });
    StartUp();
    ReachLevel(4);
    EXPECT_EQ(fetches, 0);

    m_Downloads.Answer = TestDownloads::Code::OtherDownloadError;
    // No frames are stepped here, so the download is still running when level 6 comes, and no
    // second one is started.
    m_Progress.ChangeLevel("test", 5);
    ReachLevel(6); // while the first is under way
    EXPECT_EQ(fetches, 1);

    m_Downloads.Answer = TestDownloads::Code::Success;
    Resources::Override(RemoteCatalogue, "{damaged");
    m_Log.ExpectError("Can't load the downloaded tile faces");
    ReachLevel(7);
    EXPECT_FALSE(m_Provider.Contains(20));

    Resources::Override(RemoteCatalogue, CatalogueOf({20}));
    ReachLevel(8);
    ReachLevel(9);
    EXPECT_TRUE(m_Provider.Contains(20));
    // Requests were made at levels 5, 7 and 8: a failed download, a damaged catalogue and a good
    // one. Level 9 asks for nothing, since the faces are there.
    EXPECT_EQ(m_Downloads.Requests, std::vector<std::string>(3, "MahjongGame/GraphicProviderConfigRemote"));
}

TEST_F(TileFacesTest, OnlyDownloadedFacesCanBeHeldBack)
{
    struct Gate : IMahjongGameGraphicsAvailabilityProcessor {
        bool IsOpen = false;
        // Answers the same for any id, so a face that shows up while the gate is closed was not
        // held back by it.
        bool IsAvailable(int) override { return IsOpen; }
    } gate;
    m_Provider.AddAvailabilityProcessor(gate);
    Resources::Override(LocalCatalogue, CatalogueOf({1, 2, 2}));
    m_Progress.Level = 5;
    m_Provider.Init();
    StepFrames(3);
    // This call is not awaited, so the next one comes while the first may still be loading. The
    // catalogue must be added once: the 2 appears twice below only because it is listed twice.
    m_Provider.PreloadInternalGraphicsIfNeeded();
    Await(m_Provider.PreloadInternalGraphicsIfNeeded());
    EXPECT_EQ(m_Provider.GetPossibleIds(), (GraphicsIds{1, 2, 2}));
    EXPECT_FALSE(m_Provider.GetSceneObject(20));

    gate.IsOpen = true;
    EXPECT_TRUE(m_Provider.Contains(20));
    gate.IsOpen = false;
    // Face 20 was asked for while the gate was open and stays available after it closes. Face 21
    // was not, and is still held back. Downloaded faces come before local ones.
    EXPECT_EQ(m_Provider.GetPossibleIds(), (GraphicsIds{20, 1, 2, 2}));
}

TEST_F(TileFacesTest, AFailedPreloadIsTriedAgain)
{
    Resources::Override(LocalCatalogue, std::nullopt);
    EXPECT_THROW(Await(m_Provider.PreloadInternalGraphicsIfNeeded()), InvalidOperationException);
    // The failure must not be remembered, so the next call reads the catalogue again.
    Resources::Override(LocalCatalogue, CatalogueOf({1}));
    Await(m_Provider.PreloadInternalGraphicsIfNeeded());
    EXPECT_TRUE(m_Provider.Contains(1));
}

TEST_F(TileFacesTest, FacesAreUnlockedAtTheStartByWinsAndByANewCurve)
{
    m_Config.Set(
        "GraphicsFactoryIcons", R"({"InitialIcons": [1, 2], "UnlockAfterLevel": {"5": [7], "20": [8], "21": [9]}})");
    // At level 21 the faces for 5 and 20 are unlocked but the one for 21 is not, since the level
    // must be passed first.
    m_Progress.Level = m_Progress.DisplayedLevel = 21;
    StartUp();
    EXPECT_EQ(Stored<MahjongGameGraphicsFactoryUserModel>(), R"({"UnlockedGraphicsIds":[1,2,7,8]})");
    EXPECT_EQ(m_Analytics.Events("balance_changed").at(0).at("reason"), "InitialAmount_reward");

    m_Analytics.Clear();
    // This change brings no new face and so reports nothing. The single event counted below comes
    // from the win that unlocks face 9.
    m_Levels.OnCurveChanged.SafeInvoke();
    m_Progress.Level = 22;
    m_Levels.OnWinLevelPostLevelUp.SafeInvoke({});
    ASSERT_EQ(m_Analytics.Events("balance_changed").size(), 1u);
    EXPECT_EQ(m_Analytics.Last("balance_changed").at("reason"), "Restore_reward");

    m_Config.Patch("GraphicsFactoryIcons", R"({"InitialIcons": [3]})");
    m_Levels.OnCurveChanged.SafeInvoke();
    // Faces 1 and 2 stay unlocked though they are no longer initial ones, and the new face is
    // added at the end.
    EXPECT_EQ(Stored<MahjongGameGraphicsFactoryUserModel>(), R"({"UnlockedGraphicsIds":[1,2,7,8,9,3]})");
}

TEST_F(TileFacesTest, ANewFaceIsFavouredRuleByRule)
{
    m_Config.Set("GraphicsFactoryIcons", R"({"UnlockAfterLevel": {"20": [8]}})");
    MahjongGameGraphicsFactoryUnlockIconsService service(
        m_Config, m_Progress, m_Levels, m_Levels, m_Provider, *m_Model);
    MahjongGraphicsFactoryIconsSelectionRemoteConfig selection;
    // Face 8 unlocks after level 20, so it is new from 21 on. The first rule covers levels 21 to
    // 25 with weight 100 and the second 26 to 30 with 50. From 31 the face keeps its own weight of
    // 10 and is not marked as processed.
    selection.NewTilesSequence = {{100, 5}, {50, 5}};

    for (const auto& [level, weight] : {std::pair{20, 10}, {21, 100}, {25, 100}, {26, 50}, {30, 50}, {31, 10}}) {
        m_Progress.Level = level;
        MahjongGameWeightedSelectionDomino face{8, 10, {}};
        service.ProcessWeights(std::array{&face}, selection);
        EXPECT_EQ(face.Weight, weight) << level;
        EXPECT_EQ(face.IsProcessed, weight != 10) << level;
    }
}

TEST_F(TileFacesTest, ListedLevelsGetFixedFacesIfTheCatalogueHasThem)
{
    m_Config.Set("GraphicsFactoryIcons", R"({"InitialIcons": [1]})");
    m_Config.Set("GraphicsFactoryIconsOverride", R"({"TotalLevelsCount": 100, "RepeatLast": 20, "Overrides": [
        {"Levels": [81, 90], "Icons": [3, 2]}, {"Levels": [100], "Icons": [4]}, {"Levels": [2], "Icons": [4, 40]}]})");
    StartUp();
    // The overrides were read at the start, so removing the setting now must not change the faces
    // below.
    m_Config.Remove("GraphicsFactoryIconsOverride");

    // The last 20 levels repeat after 100, so 101 counts as 81 and 130 as 90. Both give faces 3
    // and 2, in the order of the catalogue. At level 2 face 40 is not in the catalogue, so the
    // whole entry is dropped, a line is logged, and the unlocked face 1 is used.
    const std::pair<int, GraphicsIds> cases[] = {{1, {1}}, {2, {1}}, {100, {4}}, {101, {2, 3}}, {130, {2, 3}}};
    for (const auto& [level, faces] : cases) {
        m_Progress.Level = level;
        EXPECT_EQ(m_Factory.GetUnlockedBaseGraphicsIds(), faces) << level;
    }
    EXPECT_EQ(m_Log.Count("[GraphicsFactory] Processor's Graphics Were Unavailable"), 1);
}

} // namespace
} // namespace Testing
