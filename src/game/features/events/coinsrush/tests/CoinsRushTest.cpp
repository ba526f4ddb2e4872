/*
 * Plays whole runs of the event against a fake economy, fake levels and a clock the tests move by
 * hand, then checks the state, the stored save and the analytics. StartGame throws the current
 * container away and builds another on the same stored data, which is how a restart or a kill is
 * played. Rules are run directly through the commands processor, while levels are started, won and
 * lost through the fake level services. Whatever a test resolved or instantiated before a restart
 * belongs to the old container and has to be fetched again after it.
 */
#include "game/features/board/mahjonggametrackers/IMahjongGameTrackersService.h"
#include "game/features/board/mahjonggametrackers/MahjongGameTrackersRecords.h"
#include "game/features/common/commandsenvironment/CommandsEnvironment.h"
#include "game/features/events/coinsrush/CoinsRushInitCommand.h"
#include "game/features/events/coinsrush/CoinsRushPresenters.h"
#include "game/features/events/coinsrush/CoinsRushRules.h"
#include "game/features/events/coinsrush/CoinsRushService.h"
#include "game/features/events/gameeventsmanager/GameEventsManagerInitCommand.h"
#include "game/features/progress/gameconditions/GameConditionsInitializationCommand.h"
#include "kestrel/template/liveops/activation/ILiveOpsActivationService.h"
#include "support/EconomyTest.h"
#include "support/LiveOpsCommands.h"
#include "support/TestLevelServices.h"
#include "support/TestProfileCatalogue.h"
#include "support/TestScreens.h"
#include "support/TestTrackers.h"

namespace Testing {
namespace {

using namespace Features::CoinsRush;
using namespace CoinsRushCleverCommandsInGame;
// Times are in seconds, as Skip and TotalSeconds use them.
constexpr double Minute = 60;
constexpr double Hour = 3600;

// A state is a sum of flags and is compared exactly: Playing is 20, WonStep 12, WonRun 42 and
// LostRun 82. After a restart a finished run is expected as 2 + 32 or 2 + 64, without the 8 or the
// 16 of its last level.
constexpr int Ready = 1, InGame = 4, Playing = 4 + 16, WonStep = 4 + 8, WonRun = 2 + 8 + 32, LostRun = 2 + 16 + 64;

/// The built-in record: three levels in an hour against 19 opponents, for 1000 coins; an hour's rest after a won run,
/// a quarter after a lost one, three of each a day. The player is at level 18 at 10:00 local time.
class CoinsRushTest : public EconomyTest {
protected:
    // The fakes are bound by reference into the outer container, so the same objects serve each
    // run a test starts.
    CoinsRushTest()
    {
        m_Container.Bind<Kestrel::Template::Features::Downloading::IDownloadingService>().To<TestDownloads>();
        m_Container.Bind<Features::MahjongGameTrackers::IMahjongGameTrackersService>().FromReference(m_Trackers);
        m_Container.Bind<Kestrel::Platform::Navigator::INavigator>().FromReference(m_Navigator);
        m_Container.Bind<Kestrel::Platform::PopupManager::IPopupManager>().FromReference(m_Popups);
        m_Container.Bind<Features::Profile::IProfileSystem>().FromReference(m_Faces);
        m_Levels.Level = 18;
    }

    /// Starts the game anew on what is stored; the game events manager offers the event at once.
    void StartGame()
    {
        // The old run is gone before the next one is built, so two runs do not listen to the same
        // fakes at once.
        m_Run.reset();
        m_Run.emplace(&m_Container);
        Await(StartWithLiveOps<Features::GameConditions::GameConditionsInitializationCommand,
            Features::CommandsEnvironment::CommandsEnvironmentInitCommand,
            Features::GameEventsManager::GameEventsManagerInitCommand, CoinsRushInitCommand,
            CoinsRushAnalyticsInitCommand>(&*m_Run));
        // Activation follows the init commands, since it is what lets the event be offered on top
        // of services that are already set up.
        m_Run->Resolve<Kestrel::Template::Features::LiveOps::Activation::ILiveOpsActivationService>().Activate();
    }

    template <class Rule>
    void Run()
    {
        // Executes one rule by its type, without going through a view or its presenter.
        m_Run->Resolve<CoinsRushCleverCommandsProcessor>().ExecuteCommand<Rule>();
    }
    void StartRun() { Run<StartGameIfEventStateReadyToLaunch>(); }
    void Won(int levels)
    {
        for (int i = 0; i < levels; ++i)
            WinLevel();
    }

    int State() { return General().State(); }
    // The reference points into the current run and dangles after the next StartGame, so call this
    // again instead of keeping the result.
    CoinsRushGeneralDataProvider& General() { return m_Run->Resolve<CoinsRushGeneralDataProvider>(); }
    CoinsRushTimersProvider& Timers() { return m_Run->Resolve<CoinsRushTimersProvider>(); }
    CoinsRushSnapshotsProvider& Snapshots() { return m_Run->Resolve<CoinsRushSnapshotsProvider>(); }
    bool Available() { return m_Run->Resolve<ICoinsRushService>().IsAvailable(); }
    // The cr_stat parameter is itself JSON text inside the event, so it is parsed a second time.
    // The latest event of that name is the one read.
    Json Stat(std::string_view event) { return Json::Parse(m_Analytics.Last(event).at("cr_stat")); }
    // Counts payments over the whole test, restarts included: an unchanged number after StartGame
    // proves that nothing was paid twice.
    int Paid() const
    {
        return static_cast<int>(std::ranges::count_if(m_Analytics.Events("balance_changed"),
            [](const auto& event) { return event.at("reason") == "CoinsRushReward"; }));
    }
    Json StoredRun() { return Json::Parse(Stored<CoinsRushUserModel>()); }

    TestTrackers m_Trackers;
    TestNavigator m_Navigator;
    TestPopups m_Popups;
    TestProfileCatalogue m_Faces;
    // Declared last so that it is destroyed first, while the fakes it refers to still exist.
    std::optional<Container> m_Run;
};

TEST_F(CoinsRushTest, ARunOfThreeWonLevelsSharesThePotAndRestsForAnHour)
{
    StartGame();
    ASSERT_TRUE(Available());
    EXPECT_EQ(State(), Ready);
    StartRun();
    EXPECT_EQ(State(), InGame);
    EXPECT_EQ(Stat("coins_rush_started"), Json::Parse(R"({"day":"2026-01-05","att":1})"));
    EXPECT_EQ(Timers().TimeSpanToGameEnd().TotalSeconds(), Hour);
    StartRun();
    EXPECT_EQ(m_Analytics.Events("coins_rush_started").size(), 1U) << "a run in progress does not start again";

    m_Levels.StartLevel();
    EXPECT_EQ(State(), Playing);
    // The field shrinks when the level starts, not when it is won: of 19 opponents 10 to 14 are
    // left while the player is still in the first level.
    const int first = m_Run->Resolve<CoinsRushOpponentsProvider>().CurrentOpponents;
    EXPECT_TRUE(first >= 10 && first <= 14) << first;
    EXPECT_EQ(Snapshots().TryGetValue(CoinsRushSnapshotKind::PreviousOpponents), 19);
    EXPECT_TRUE(Snapshots().IsNeverSeenNextValueByNextId(CoinsRushSnapshotKind::EventState, "Someone"));
    // The collector passes an empty record round and the event fills in its own part; 3600 seconds
    // are left because the clock has not moved since the start.
    Features::MahjongGameTrackers::MahjongGameTrackerEvents events;
    m_Trackers.SubLevelEventsParametersCollected.SafeInvoke(events);
    ASSERT_TRUE(events.CoinsRush);
    EXPECT_EQ(Serialize(*events.CoinsRush), R"({"seq_id":0,"att":1,"stg":1,"t_left":3600})");
    m_Levels.Win();
    EXPECT_EQ(State(), WonStep);

    // Two more wins after the one above complete the three levels.
    Won(2);
    EXPECT_EQ(State(), WonRun);
    const int left = m_Run->Resolve<CoinsRushOpponentsProvider>().CurrentOpponents;
    EXPECT_TRUE(left >= 1 && left <= 3) << left;
    const Json completed = Stat("coins_rush_completed");
    EXPECT_EQ(completed["win"].AsInt(), 1);
    EXPECT_EQ(completed["stage"].AsInt(), 3);
    // The player counts among those who passed, hence one more than the opponents left.
    EXPECT_EQ(completed["pl_pass"].AsInt(), left + 1);
    EXPECT_EQ(completed["is_last_ch"].AsInt(), 0);
    EXPECT_EQ(General().WinCount(), 1);
    // A finished run clears its end time back to the default date.
    EXPECT_EQ(StoredRun()["m_GameEndDateTime"], ToJson(DateTime()));

    Run<CollectReward>();
    // The share is rounded up: with 2 opponents left the pot is split three ways, and 1000 / 3
    // gives 334.
    const int share = static_cast<int>(std::ceil(1000.0f / static_cast<float>(left + 1)));
    EXPECT_EQ(Coins().CoinsAmount(), share);
    EXPECT_EQ(Paid(), 1);

    StartGame();
    EXPECT_EQ(State(), 2 + 32) << "the cooldown goes on after a restart";
    // First 59 minutes, still inside the rest, then 61 in total, past its end. The frames give the
    // timers a chance to notice.
    Skip(Hour - Minute);
    EXPECT_EQ(State(), 2 + 32);
    Skip(2 * Minute);
    StepFrames(10);
    EXPECT_EQ(State(), Ready);
}

TEST_F(CoinsRushTest, TheShareIsPaidWithTheFinalWinMarkedSeenSoThatARestartNeitherReplaysNorPaysIt)
{
    StartGame();
    StartRun();
    Won(3);
    // Three presenters look at the same snapshots and the same field, as the panels of one popup
    // do.
    auto progress = m_Run->Instantiate<CoinsRushProgressViewPresenter>();
    const auto main = m_Run->Instantiate<CoinsRushMainViewPresenter>();
    auto wellDone = m_Run->Instantiate<CoinsRushWellDoneViewPresenter>();
    ASSERT_TRUE(progress->IsHaveSnapshots());
    ASSERT_TRUE(main->IsCanShowCoinsRushProgressView());
    EXPECT_EQ(progress->GetCurrentStep(), 3);

    wellDone->CollectRewards();
    EXPECT_EQ(Paid(), 1);
    EXPECT_EQ(wellDone->CoinsReward(), Coins().CoinsAmount());
    EXPECT_EQ(wellDone->GetCurrentOpponentsCount(), m_Run->Resolve<CoinsRushOpponentsProvider>().CurrentOpponents)
        << "the panel still reads the field that shared the pot";

    // A kill before the panels are gone: what reached the disk with the payment holds.
    StartGame();
    // A new presenter is needed because the one above belonged to the container that StartGame
    // destroyed.
    progress = m_Run->Instantiate<CoinsRushProgressViewPresenter>();
    EXPECT_FALSE(progress->IsHaveSnapshots()) << "no panel replays the final win, so none opens the share again";
    EXPECT_EQ(Paid(), 1);
}

TEST_F(CoinsRushTest, PresentersReplayFromTheSnapshotAndFallBackToTheLiveValues)
{
    StartGame();
    auto progress = m_Run->Instantiate<CoinsRushProgressViewPresenter>();
    auto system = m_Run->Instantiate<CoinsRushSystemDisplayDataPresenter>();
    EXPECT_FALSE(progress->IsHaveSnapshots()) << "a fresh install replays nothing";
    EXPECT_FALSE(system->IsHaveUnSeenInfo());
    EXPECT_TRUE(system->IsCanBeDisplayedByDisplayPlace("EnterLobby"));
    EXPECT_FALSE(system->IsCanBeDisplayedByDisplayPlace("ExitLobbyDefeat"));

    StartRun();
    const auto opponents = progress->CreateOpponents({1, 2, 3});
    ASSERT_EQ(opponents->size(), 3U);
    EXPECT_EQ((*opponents)[2].OpponentsId, 3);
    progress->SaveAliveOpponents(opponents);
    m_Levels.StartLevel();
    EXPECT_TRUE(progress->IsHaveSnapshots());
    // A level in progress already reads as a failed step, since Playing holds the same 16 as
    // LostRun; the win below turns it into a won step.
    EXPECT_TRUE(progress->IsEventStateFailStep());
    EXPECT_EQ(progress->GetAliveOpponents(), Snapshots().TryGetAliveOpponents())
        << "the snapshot's own list, which the panel shrinks in place";
    m_Levels.Win();
    EXPECT_TRUE(progress->IsEventStateWinStep());
    // 19 opponents and the player make 20.
    EXPECT_EQ(progress->GetPreviousPlayersCount(), 20);

    progress->MarkAllSnapshotValueAsSeen();
    EXPECT_FALSE(progress->IsHaveSnapshots());
    EXPECT_EQ(progress->GetCurrentStep(), General().CurrentStep());
    EXPECT_TRUE(system->IsHaveUnSeenInfo()) << "each kind of view replays a change once";
    auto wellDone = m_Run->Instantiate<CoinsRushWellDoneViewPresenter>();
    wellDone->MarkAllSnapshotValueAsSeen();
    // Once everything is marked as seen the winners come back as an empty list, not as null.
    EXPECT_TRUE(wellDone->GetOpponentsWinners()->empty());
}

TEST_F(CoinsRushTest, AnInterruptedLevelLosesTheRunAndALevelStartOutsideARunChangesNothing)
{
    StartGame();
    // No run has been started yet, so neither result may touch the event or send anything.
    LoseLevel();
    WinLevel();
    EXPECT_EQ(State(), Ready);
    EXPECT_TRUE(m_Analytics.Events("coins_rush_completed").empty());

    StartRun();
    WinLevel();
    LoseLevel();
    EXPECT_EQ(State(), LostRun);
    EXPECT_EQ(General().FailCount(), 1);
    const Json completed = Stat("coins_rush_completed");
    EXPECT_EQ(completed["win"].AsInt(), 0);
    EXPECT_EQ(completed["att"].AsInt(), 1);
    // One level won and the next one lost puts the end of the run at stage 2.
    EXPECT_EQ(completed["stage"].AsInt(), 2);
    EXPECT_NEAR(Timers().TimeSpanToCooldownEnd().TotalSeconds(), 15 * Minute, 1);
}

TEST_F(CoinsRushTest, AKillDuringALevelLosesTheRunFromThatLevelsStart)
{
    StartGame();
    StartRun();
    WinLevel();
    m_Levels.StartLevel();
    Skip(5 * Minute);
    StartGame();
    EXPECT_EQ(State(), 2 + 64);
    EXPECT_EQ(General().FailCount(), 1);
    // The rest of 15 minutes counts from the start of the level, and 5 of them passed before the
    // restart.
    EXPECT_NEAR(Timers().TimeSpanToCooldownEnd().TotalSeconds(), 10 * Minute, 1);
    EXPECT_EQ(Stat("coins_rush_completed")["is_last_ch"].AsInt(), 1) << "the game timer has not run since the start";

    // After the cooldown since the level's start the event is ready at once.
    Skip(11 * Minute);
    StepFrames(10);
    ASSERT_EQ(State(), Ready);
    StartRun();
    m_Levels.StartLevel();
    // 20 minutes are longer than the whole rest, so the loss is counted but no cooldown is left to
    // wait for.
    Skip(20 * Minute);
    StartGame();
    EXPECT_EQ(State(), Ready);
    EXPECT_EQ(General().FailCount(), 2);
}

TEST_F(CoinsRushTest, AKillBetweenLevelsKeepsTheRunAndItsLastChance)
{
    StartGame();
    StartRun();
    WinLevel();
    Skip(10 * Minute);
    StartGame();
    EXPECT_EQ(State(), InGame);
    EXPECT_EQ(General().CurrentStep(), 1);
    EXPECT_NEAR(Timers().TimeSpanToGameEnd().TotalSeconds(), 50 * Minute, 1);

    // Together with the 10 minutes above the hour is over. As the game is open and no level is
    // running, the run gets its last chance instead of being lost.
    Skip(51 * Minute);
    StepFrames(10);
    EXPECT_EQ(State(), InGame + 128);
    Won(2);
    EXPECT_EQ(State(), WonRun);
    EXPECT_EQ(Stat("coins_rush_completed")["is_last_ch"].AsInt(), 1);
}

TEST_F(CoinsRushTest, ARunThatRanOutOfTimeWhileClosedKeepsItsCooldownOverTheNextRestart)
{
    StartGame();
    StartRun();
    m_Run.reset();
    // The hour runs out while the game is closed, which loses the run; 5 minutes of the 15 minute
    // rest are already over, so 10 remain.
    Skip(Hour + 5 * Minute);
    StartGame();
    EXPECT_EQ(State(), 2 + 64);
    EXPECT_EQ(General().FailCount(), 1);
    StartGame();
    EXPECT_EQ(State(), 2 + 64) << "the cooldown counted from the game's end was saved";
    EXPECT_NEAR(Timers().TimeSpanToCooldownEnd().TotalSeconds(), 10 * Minute, 1);
    Skip(11 * Minute);
    StepFrames(10);
    EXPECT_EQ(State(), Ready);
}

TEST_F(CoinsRushTest, TheDailyLimitWithdrawsTheEventUntilTheNextDay)
{
    // One won run a day is enough to reach the limit here.
    m_Config.Patch("CoinsRush", R"({"WinData": {"Cooldown": 60, "LimitsPerDay": 1}})");
    StartGame();
    StartRun();
    Won(3);
    EXPECT_FALSE(Available());
    Skip(2 * Minute);
    StepFrames(10);
    StartRun();
    EXPECT_NE(State(), InGame) << "the limit holds within the day";

    // The test began at 10:00, so 14 more hours go past midnight and the day's counters start
    // again.
    Skip(14 * Hour);
    StartGame();
    EXPECT_TRUE(Available());
    EXPECT_EQ(General().WinCount(), 0);
}

TEST_F(CoinsRushTest, WithoutAWholeRecordTheEventStaysIdle)
{
    const std::string whole = *m_Config.GetDataString("CoinsRush");
    for (const char* members :
        {R"({"Stages": null})", R"({"WinData": null})", R"({"LoseData": null})", R"({"AutoOpenSettings": null})"}) {
        m_Config.Patch("CoinsRush", members);
        StartGame();
        EXPECT_FALSE(Available()) << members;
        StartRun();
        WinLevel();
        LoseLevel();
        EXPECT_EQ(State(), 0) << members;
        // The whole record is put back before the next round, so that each round lacks just its
        // own member.
        m_Config.Set("CoinsRush", whole);
    }
    // The expectation has to stand before the start that logs the error.
    m_Log.ExpectError("Can't read \"CoinsRush\"");
    m_Config.Set("CoinsRush", "[1]");
    StartGame();
    EXPECT_FALSE(Available());
}

TEST_F(CoinsRushTest, SnapshotsReplayEachChangeOncePerViewer)
{
    StartGame();
    EXPECT_FALSE(Snapshots().IsNeverSeenNextValueByNextId(CoinsRushSnapshotKind::CurrentStep, "A"))
        << "nothing to replay on a fresh install";
    StartRun();
    m_Levels.StartLevel();
    EXPECT_EQ(Snapshots().TryGetValue(CoinsRushSnapshotKind::CurrentStep), 1);
    EXPECT_EQ(Snapshots().TryGetPrevValue(CoinsRushSnapshotKind::CurrentStep), 0);
    // What has been seen is kept per viewer name: marking for A leaves the same change new for B.
    Snapshots().MarkAsAlreadySeenThisValue(CoinsRushSnapshotKind::CurrentStep, "A");
    EXPECT_FALSE(Snapshots().IsNeverSeenNextValueByNextId(CoinsRushSnapshotKind::CurrentStep, "A"));
    EXPECT_TRUE(Snapshots().IsNeverSeenNextValueByNextId(CoinsRushSnapshotKind::CurrentStep, "B"));
    m_Levels.Win();
    EXPECT_TRUE(Snapshots().IsNeverSeenNextValueByNextId(CoinsRushSnapshotKind::CurrentStep, "A"))
        << "a snapshot of the same value is new again";
    // The step moved from 0 to 1 at the level's start, and the win writes the 1 again, so both
    // stored numbers are 1.
    EXPECT_EQ(Json::Parse(Stored<CoinsRushSnapshotsUserModel>())["m_CurrentStep"], Json::Parse("[1,1]"));
    EXPECT_EQ(Snapshots().TryGetValue(CoinsRushSnapshotKind::EventState), WonStep);
}

TEST_F(CoinsRushTest, AnOldSaveWithOpponentIdsMakesTheEventReady)
{
    // The state 20 is Playing, which a restart would otherwise count as a lost run. The old list
    // of ids takes precedence: the run is dropped and no failure is recorded.
    Store<CoinsRushUserModel>(R"({"m_EventState": 20, "m_AliveOpponentsIds": [3, 4]})");
    StartGame();
    EXPECT_EQ(State(), Ready);
    EXPECT_TRUE(StoredRun()["m_AliveOpponentsIds"].IsNull());
    EXPECT_EQ(General().FailCount(), 0);
}

} // namespace
} // namespace Testing
