/*
 * Drives the daily tasks through levels, storage, analytics and real boards, with the navigator,
 * popups, shuffle and gold services replaced by doubles. The first fixture builds a new container
 * for each run on top of shared bindings, so dropping it and starting again acts as a restart of
 * the game over the same storage. Its tests call StartGame before they ask for the service. The
 * second fixture makes single tile tasks by hand and plays boards, to see that the picture a task
 * wants reaches the level and that its tiles are counted.
 */
#include "game/features/board/golddominoeschest/IGoldDominoesChestService.h"
#include "game/features/boosters/boostermagnet/IBoosterMagnetService.h"
#include "game/features/boosters/boostershuffle/IBoosterShuffleService.h"
#include "game/features/events/dailytasks/DailyTaskServiceStorage.h"
#include "game/features/events/dailytasks/DailyTasksInitCommand.h"
#include "game/features/events/dailytasks/DailyTasksSystem.h"
#include "game/features/events/dailytasks/DailyTasksTargetPicture.h"
#include "game/features/events/dailytasks/IDailyTasksService.h"
#include "kestrel/template/liveops/activation/ILiveOpsActivationService.h"
#include "kestrel/template/localization/LocalizationInitCommands.h"
#include "support/EconomyTest.h"
#include "support/LiveOpsCommands.h"
#include "support/SpecialTilesTest.h"
#include "support/TestLevelServices.h"
#include "support/TestScreens.h"

namespace Testing {
namespace {

using namespace Features::DailyTasks;
// In seconds, the unit of both SecondsToRestart and Skip.
constexpr double Hour = 3600;

// A use does nothing but raise OnBeforeShuffle, which is what the shuffle task counts, so the
// tests need no board, stock or coins for it.
struct TestShuffle : Features::BoosterShuffle::IBoosterShuffleService {
    void Init() override {}
    bool Available() const override { return true; }
    int GetMinLevel() const override { return 0; }
    int GetCoinsPrice() const override { return 0; }
    int ShuffleCount() const override { return 1; }
    void UseShuffle(Random* = nullptr, const Json& = {}) override { OnBeforeShuffle.SafeInvoke(); }
    void UseShuffleByAds() override {}
};

// Reports no gold and raises nothing, so a gold task can be part of a set here but makes no
// progress.
struct TestGold : Features::GoldDominoesChest::IGoldDominoesChestService {
    int CollectedExpiredCount() const override { return 0; }
    int CurrentGoldProgress() const override { return 0; }
    int CurrentLevelGoldPlatesCount() const override { return 0; }
    std::optional<std::string> CurrentBagType() const override { return {}; }
    std::optional<BagCounts> BagOpenCount() const override { return {}; }
    std::optional<RewardsList> LastCollectedRewards() const override { return {}; }
};

/// One scripted set: win two levels, two in a row, one shuffle. Then random sets from three levels. A new day starts at
/// 04:00 UTC; the clock reads 10:00.
class DailyTasksTest : public EconomyTest {
protected:
    DailyTasksTest()
    {
        m_Container.Bind<Kestrel::Template::Features::Downloading::IDownloadingService>().To<TestDownloads>();
        m_Container.Bind<Kestrel::Platform::Navigator::INavigator>().FromReference(m_Navigator);
        m_Container.Bind<Kestrel::Platform::PopupManager::IPopupManager>().FromReference(m_Popups);
        m_Container.Bind<Features::BoosterShuffle::IBoosterShuffleService>().FromReference(m_Shuffle);
        m_Container.Bind<Features::GoldDominoesChest::IGoldDominoesChestService>().FromReference(m_Gold);
        // The same three kinds go to each of the three levels, so a random set of three different
        // kinds must hold exactly these, whatever the draw.
        Configure(R"({"Id": 11, "DailyTaskType": 0, "Description": "dailyTaskPassLevels", "TargetAmount": 2},
            {"Id": 12, "DailyTaskType": 3, "Description": "dailyTaskUseShuffle", "TargetAmount": 2},
            {"Id": 13, "DailyTaskType": 7, "Description": "dailyTaskCollectGold", "TargetAmount": 3})");
        // Off the board from the start: on it, a day that ends would wait instead of making its
        // new set.
        m_Navigator.GoTo("GameLobby");
    }

    /// The rows of each of the three random levels.
    void Configure(std::string_view rows)
    {
        // Doubled braces come out of Format as single ones, and {0} takes the rows.
        const std::string level = Format(R"({{"DailyTaskConfigs": [{0}]}})", rows);
        m_Config.Set("DailyTasks",
            Format(R"({{"Conditions": [], "StartUtcTime": "04:00",
            "SpecificDailyTaskDaysAmount": 1, "SpecificDailyTaskComplexityLevels": [{{"DailyTaskConfigs": [
                {{"Id": 1, "DailyTaskType": 0, "Description": "dailyTaskPassLevels", "TargetAmount": 2, "Rewards": [{{"Coins": 40}}]}},
                {{"Id": 2, "DailyTaskType": 1, "Description": "dailyTaskPassLevelsNoDefeats", "TargetAmount": 2}},
                {{"Id": 3, "DailyTaskType": 3, "Description": "dailyTaskUseShuffle", "TargetAmount": 1}}]}}],
            "DailyTasksComplexityLevels": [{0}, {0}, {0}]}})",
                level));
    }

    // Calling it again after m_Run.reset() plays a restart: new services, but the storage, clock
    // and configuration of the fixture. The activation is run by hand after the commands, so that
    // a test can also repeat it alone.
    IDailyTasksService& StartGame()
    {
        m_Run.emplace(&m_Container);
        Await(StartWithLiveOps<Kestrel::Template::Features::Localization::LocalizationInitCommand,
            DailyTasksInitCommand, DailyTasksAnalyticsInitCommand>(&*m_Run));
        Activate();
        return Service();
    }
    void Activate()
    {
        m_Run->Resolve<Kestrel::Template::Features::LiveOps::Activation::ILiveOpsActivationService>().Activate();
    }
    IDailyTasksService& Service() { return m_Run->Resolve<IDailyTasksService>(); }
    DailyTaskPtr TaskOf(DailyTaskType type) { return Service().GetDailyTaskByType(type); }
    // In the set's own order, so a comparison checks the order of the tasks as well.
    std::vector<int> Ids()
    {
        std::vector<int> ids;
        for (const auto& task : Service().DailyTasks())
            ids.push_back(task->Id());
        return ids;
    }

    TestNavigator m_Navigator;
    TestPopups m_Popups;
    TestShuffle m_Shuffle;
    TestGold m_Gold;
    // Declared last and so destroyed first, while the doubles above that its services refer to
    // still exist.
    std::optional<Container> m_Run;
};

TEST_F(DailyTasksTest, ANewPlayerGetsTheScriptedSetAndADayThatEndsAtTheStartTime)
{
    auto& service = StartGame();
    ASSERT_TRUE(service.IsActive());
    EXPECT_EQ(service.SetId(), 1);
    EXPECT_EQ(Ids(), std::vector<int>({1, 2, 3}));
    // From 10:00 to the next 04:00 is 18 hours.
    EXPECT_EQ(service.SecondsToRestart(), 18 * Hour);
    const auto updated = m_Analytics.Last("dt_updated");
    EXPECT_EQ(Json::Parse(updated.at("cur_set_id")).Dump(), R"({"set":1,"id1":1,"id2":2,"id3":3})");
    // With no earlier set, the analytics gets number 0 and ids of 0 rather than an absent value.
    EXPECT_EQ(Json::Parse(updated.at("prev_set_id")).Dump(), R"({"set":0,"id1":0,"id2":0,"id3":0})");
    // The placeholder stays in the localized text; the row that shows it puts in the target
    // amount.
    EXPECT_EQ(TaskOf(DailyTaskType::PassXLevels)->Description(), "Win {0} levels");
}

TEST_F(DailyTasksTest, ALevelsProgressIsKeptByAWinAndDroppedOtherwiseAndACompletedTaskIsClaimedOnce)
{
    auto& service = StartGame();
    m_Levels.StartLevel();
    // Counted for the running level only. Interrupting the level drops it, so the amount is back
    // at 0 below.
    m_Shuffle.UseShuffle();
    EXPECT_TRUE(service.IsHasProgress());
    m_Levels.InterruptLevel();
    EXPECT_FALSE(service.IsHasProgress());
    EXPECT_EQ(TaskOf(DailyTaskType::UseShuffleBoosterXTimes)->TempAmount(), 0);

    m_Shuffle.UseShuffle();
    EXPECT_EQ(TaskOf(DailyTaskType::UseShuffleBoosterXTimes)->TempAmount(), 0) << "no level, no counting";
    WinLevel();
    // 18 hours are 1080 minutes. One win of two gives 50 percent for the first task and also for
    // the streak, and the shuffle task is at 0 because neither of its two uses fell in a level
    // that was won.
    EXPECT_EQ(Json::Parse(m_Analytics.Last("dt_lvl_completed").at("cur_set_progress")).Dump(),
        R"({"t_left":1080,"pr1":50,"pr2":50,"pr3":0})");
    WinLevel();
    const auto task = TaskOf(DailyTaskType::PassXLevels);
    EXPECT_TRUE(task->IsCompleted());
    EXPECT_EQ(service.CompletedDailyTasksCount(), 2) << "and the two in a row";
    // The first claim pays the 40 coins of row 1. The second must return false, and the balance
    // stays at 40.
    ASSERT_TRUE(task->TryClaim());
    EXPECT_FALSE(task->TryClaim());
    EXPECT_EQ(Coins().CoinsAmount(), 40);
    const auto paid = m_Analytics.Last("balance_changed");
    EXPECT_EQ(paid.at("reason"), "DailyTasks_reward");
    EXPECT_EQ(Json::Parse(paid.at("extraParams")).Dump(), R"({"task_set":1,"task_id":1})");
    // The storage holds both flags beside the count of 2 that earned them; -1 is the additional
    // condition of a task that has none.
    EXPECT_THAT(Stored<DailyTaskServiceStorage>(),
        testing::HasSubstr(R"("CurrentAmount":2,"AdditionalCondition":-1,"IsCompleted":true,"IsClaimed":true)"));
}

TEST_F(DailyTasksTest, ADefeatResetsTheStreakOnTheDiskAtOnce)
{
    StartGame();
    WinLevel();
    EXPECT_EQ(TaskOf(DailyTaskType::PassXLevelsWithoutDefeats)->CurrentAmount(), 1);
    LoseLevel();
    // The test steps no frame and asks for no save between the defeat and the end of the run, so
    // the 0 read after the restart must have been stored by the defeat itself.
    m_Run.reset();
    StartGame();
    EXPECT_EQ(TaskOf(DailyTaskType::PassXLevelsWithoutDefeats)->CurrentAmount(), 0);
}

TEST_F(DailyTasksTest, ADayThatEndsOnTheBoardKeepsItsSetUntilThePlayerGoesOn)
{
    auto& service = StartGame();
    m_Navigator.GoTo("GameView");
    m_Levels.StartLevel();
    // Moves the clock from 10:00 to 04:00, the moment the day ends. The frames stepped next let
    // the restart timer notice it.
    Skip(18 * Hour);
    StepFrames(90);
    EXPECT_EQ(service.SetId(), 1) << "kept while on the board";
    m_Levels.Win();
    EXPECT_EQ(TaskOf(DailyTaskType::PassXLevels)->CurrentAmount(), 1) << "the old set counts that win";

    // The next level starts the new set, and its tasks count in it.
    m_Levels.StartLevel();
    // The set has to change before the new level's counting begins. Otherwise the shuffle below
    // would go to the old task and the new one would stay at 0.
    EXPECT_EQ(service.SetId(), 2);
    // One for the scripted set and one for this random set.
    EXPECT_EQ(m_Analytics.Events("dt_updated").size(), 2);
    const auto shuffle = TaskOf(DailyTaskType::UseShuffleBoosterXTimes);
    ASSERT_TRUE(shuffle);
    m_Shuffle.UseShuffle();
    EXPECT_EQ(shuffle->TempAmount(), 1);
}

TEST_F(DailyTasksTest, ARandomSetHasThreeKindsAndASetThatCannotBeMadeLeavesTheStoredOne)
{
    auto& service = StartGame();
    m_Navigator.GoTo("GameLobby");
    Skip(18 * Hour);
    // The same day's end as on the board, but in the lobby, where the new set is made without
    // waiting for a level.
    StepFrames(90);
    EXPECT_EQ(service.SetId(), 2);
    std::vector<DailyTaskType> kinds;
    for (const auto& task : service.DailyTasks())
        kinds.push_back(task->Type());
    EXPECT_THAT(kinds,
        testing::UnorderedElementsAre(
            DailyTaskType::PassXLevels, DailyTaskType::UseShuffleBoosterXTimes, DailyTaskType::CollectXGoldenTiles));
    const std::string stored = Stored<DailyTaskServiceStorage>();

    // The third level has no row left after the filter.
    m_Run.reset();
    // A set needs three different kinds, and now the levels offer a single one.
    Configure(R"({"Id": 11, "DailyTaskType": 0, "Description": "dailyTaskPassLevels", "TargetAmount": 2})");
    Skip(24 * Hour);
    // Announced before the start that logs it.
    m_Log.ExpectError("DailyTasksComplexityLevels");
    StartGame();
    EXPECT_FALSE(Service().IsActive());
    // The failed attempt must leave the last good set as it was, byte for byte, and the second
    // activation must do the same.
    EXPECT_EQ(Stored<DailyTaskServiceStorage>(), stored);
    Activate();
    EXPECT_EQ(Stored<DailyTaskServiceStorage>(), stored) << "a retry uses up no set number";
}

TEST_F(DailyTasksTest, AReloadedStateEndsTheDayUntilTheNextActivation)
{
    auto& service = StartGame();
    Reinitialize();
    EXPECT_FALSE(service.IsActive());
    EXPECT_TRUE(service.DailyTasks().empty());
    Activate();
    // The clock has not moved, so the first day's set is the one expected back.
    EXPECT_EQ(Ids(), std::vector<int>({1, 2, 3}));
}

TEST_F(DailyTasksTest, TheExitPopupListsTheTasksWhileALevelHasSomethingAtStake)
{
    StartGame();
    auto& participant =
        m_Run->Resolve<Features::MahjongGameInterruptionPopup::IMahjongGameInterruptionPopupParticipant>();
    // Taken once, before the level. The checks below ask this same object again, so Active() has
    // to work out its answer at each call rather than keep the one from its making.
    const auto stake = participant.GetMahjongGameInterruptionViewData();
    EXPECT_EQ(stake.Key(), "DailyTasks");
    m_Levels.StartLevel();
    EXPECT_FALSE(stake.Active());
    m_Shuffle.UseShuffle();
    EXPECT_TRUE(stake.Active());
}

/// A tile task on a real board: the level's rarest tile shows the task's picture.
class TileTaskTest : public SpecialTilesTest {
protected:
    TileTaskTest()
    {
        // The task's description is a localized text. The check keeps the command from running
        // twice if the base fixture has already bound the service.
        if (!m_Container.HasBinding<Kestrel::Platform::Localization::ILocalizationService>())
            Start<Kestrel::Template::Features::Localization::LocalizationInitCommand>();
        m_Container.Bind<DailyTasksTargetPicture>().To<DailyTasksTargetPicture>();
    }

    // An unfinished task with id 5, no rewards and a count of 0. The caller starts it and has to
    // dispose it, or its wanted picture would reach the next level played.
    std::shared_ptr<CollectCertainTileNTimesDailyTask> MakeTask(int target, int picture = -1)
    {
        auto task = m_Container.Instantiate<CollectCertainTileNTimesDailyTask>();
        task->Init(
            DailyTaskType::CollectCertainTileNTimes, 5, false, false, "dailyTaskCollectTile", target, picture, {}, 0);
        return task;
    }

    // Owner of the subscriptions that the tests make on their tasks.
    Owner m_Owner;
};

TEST_F(TileTaskTest, ItCountsTheClearedTilesOfItsPictureAndTheMagnetsSetOfIt)
{
    // The six tiles of kind 1 are the rarest and take the task's picture; the nine of kind 0 count nothing.
    const DominoList board = {Tile(0, 4, 4), Tile(0, 6, 4), Tile(0, 8, 4), Tile(0, 10, 4), Tile(0, 12, 4),
        Tile(0, 14, 4), Tile(1, 4, 8), Tile(1, 6, 8), Tile(1, 8, 8), Tile(1, 10, 8), Tile(1, 12, 8), Tile(1, 14, 8),
        Tile(0, 4, 12), Tile(0, 6, 12), Tile(0, 8, 12)};
    auto& faces = Resolve<Features::MahjongGame::IMahjongGameGraphicsFactory>();
    // A picture that the level draws: kind 0's.
    Play(board);
    const int picture = faces.GetGraphicsId(*At(4, 4)).value();

    const auto task = MakeTask(5, picture);
    std::vector<int> stored;
    // Subscribed before the start, since the task reports its picture during StartDailyTask.
    task->AdditionalConditionChanged.Subscribe(&m_Owner, [&](DailyTaskType, int id) { stored.push_back(id); });
    task->StartDailyTask();
    EXPECT_EQ(stored, std::vector<int>{picture});
    EXPECT_THAT(task->Description(), testing::HasSubstr(Format("[Graphic={0},Scale=0.35]", picture)));

    // A new level is needed: pictures are drawn when a level starts, so the board already in play
    // keeps its own. The picture that was kind 0's now belongs to kind 1.
    Play(board);
    ASSERT_EQ(faces.GetGraphicsId(*At(4, 8)), picture);
    Click(4, 4);
    Click(6, 4);
    Click(8, 4);
    EXPECT_EQ(task->TempAmount(), 0) << "not its picture";
    Click(4, 8);
    Click(6, 8);
    Click(8, 8);
    EXPECT_EQ(task->TempAmount(), 3);

    // The magnet completes the set of the tile in the hand: one held, two from the board.
    Click(10, 8);
    Rewards().Collect("test", {{"Magnet", 1}});
    Resolve<Features::BoosterMagnet::IBoosterMagnetService>().UseMagnet();
    // Three clicked and three from the magnet's set. The amount may pass the target of 5 and is
    // not cut down to it.
    EXPECT_EQ(task->TempAmount(), 6);
    EXPECT_TRUE(task->IsPreCompleted());
    task->DisposeDailyTask();
}

TEST_F(TileTaskTest, ALevelDrawsThePictureOfTheDaysTaskForItsRarestTileAndOnlyWhileTheTaskRuns)
{
    // Nine kinds, as many as a level has at least from the tasks' level on: one more than the colours of pictures,
    // so that every colour has its turn in the draw. All are equally rare, and kind 0 comes first.
    DominoList board;
    // Seven tiles in a row, two units apart so that none overlaps another: index 0 is at (3, 3),
    // index 7 at (3, 5) and the last, 26, at (13, 9).
    const auto place = [](int index) { return std::pair(3 + index % 7 * 2, 3 + index / 7 * 2); };
    // Three tiles of each kind, as index / 3 gives 0, 0, 0, 1 and so on up to 8.
    for (int index = 0; index < 9 * 3; ++index)
        board.push_back(Tile(index / 3, place(index).first, place(index).second));
    auto& faces = Resolve<Features::MahjongGame::IMahjongGameGraphicsFactory>();
    const auto unlocked = faces.GetUnlockedBaseGraphicsIds();
    // Well above the nine that one level shows, or the check for variety at the end would prove
    // nothing.
    ASSERT_GT(unlocked.size(), 20u);
    // The three tiles of a kind share a picture, and the set keeps it once.
    const auto drawn = [&] {
        std::set<int> pictures;
        for (const auto& tile : Board().Dominoes())
            pictures.insert(faces.GetGraphicsId(*tile).value());
        return pictures;
    };

    // A level draws nine of the unlocked pictures; each of the others must still be the task's to collect.
    std::set<int> drawnWithoutTask;
    for (const int picture : unlocked) {
        const auto task = MakeTask(3, picture);
        task->StartDailyTask();
        // A copy read from storage, as the analytics read one, is disposed without being started.
        MakeTask(3, picture)->DisposeDailyTask();
        Play(board);
        EXPECT_EQ(faces.GetGraphicsId(*At(place(0).first, place(0).second)), picture);
        // These three are the whole of kind 0, which clears at the third click and meets the
        // target of 3.
        for (const int index : {0, 1, 2})
            Click(place(index).first, place(index).second);
        EXPECT_TRUE(task->IsPreCompleted()) << "picture " << picture;
        task->DisposeDailyTask();

        // Played after the task is disposed. If the picture were still wanted or the weights still
        // raised, this draw would show it.
        Play(board);
        std::ranges::copy(drawn(), std::inserter(drawnWithoutTask, drawnWithoutTask.end()));
    }
    EXPECT_GT(drawnWithoutTask.size(), 20u) << "without a task the levels draw as before";

    // A task loaded as completed asks for nothing.
    const auto done = m_Container.Instantiate<CollectCertainTileNTimesDailyTask>();
    // Completed, with 3 of 3 counted. Its picture is a valid one, so the -1 below comes from the
    // completed state and not from a picture that was refused.
    done->Init(
        DailyTaskType::CollectCertainTileNTimes, 5, true, true, "dailyTaskCollectTile", 3, unlocked.front(), {}, 3);
    done->StartDailyTask();
    EXPECT_EQ(Resolve<DailyTasksTargetPicture>().Wanted(), -1);
    done->DisposeDailyTask();

    // A stored picture that is none, as a set made before the catalogue had been read was given, is drawn anew.
    const auto none = MakeTask(3, 0);
    std::vector<int> stored;
    none->AdditionalConditionChanged.Subscribe(&m_Owner, [&](DailyTaskType, int id) { stored.push_back(id); });
    none->StartDailyTask();
    // One report for one start: the replacement is stored, and the 0 is not reported before it.
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_NE(std::ranges::find(unlocked, stored[0]), unlocked.end()) << stored[0];
    none->DisposeDailyTask();
}

// The handler stands for a storage that has no such task. Its exception has to come out of
// StartDailyTask instead of being swallowed, and the task can still be disposed afterwards.
TEST_F(TileTaskTest, APictureThatCannotBeStoredFailsTheTasksStart)
{
    const auto task = MakeTask(5, 3);
    task->AdditionalConditionChanged.Subscribe(
        &m_Owner, [](DailyTaskType, int) { throw KeyNotFoundException("No daily task of the kind 2 is stored"); });
    EXPECT_THROW(task->StartDailyTask(), KeyNotFoundException);
    task->DisposeDailyTask();
}

} // namespace
} // namespace Testing
