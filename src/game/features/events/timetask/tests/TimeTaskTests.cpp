/*
 * Plays the time task end to end with a test clock, fake screens and a fake level service, and
 * checks state, payments, popups and analytics. A test sets configs or stored state, calls
 * StartGame to build a run and enter the lobby, then moves time or wins levels. The run lives in
 * its own container and can be dropped and built again, while storage, configs and recorded
 * analytics stay with the fixture, which is how restarts are tested. The numbers in the
 * expectations follow from the fixture's defaults unless a test patches them.
 */
#include "game/features/board/mahjonggametrackers/IMahjongGameTrackersService.h"
#include "game/features/board/mahjonggametrackers/MahjongGameTrackersRecords.h"
#include "game/features/events/timetask/ITimeTaskService.h"
#include "game/features/events/timetask/TimeTaskGameService.h"
#include "game/features/events/timetask/TimeTaskInitCommand.h"
#include "game/features/events/timetask/TimeTaskProviders.h"
#include "game/features/events/timetask/TimeTaskUserModels.h"
#include "kestrel/template/liveops/activation/ILiveOpsActivationService.h"
#include "support/EconomyTest.h"
#include "support/LiveOpsCommands.h"
#include "support/TestLevelServices.h"
#include "support/TestScreens.h"
#include "support/TestTrackers.h"

namespace Testing {
namespace {

using namespace Features::TimeTask;
// In seconds, the unit that Advance and Skip take. As a double it allows 0.5 * Hour for the 1800
// seconds of cooldown.
constexpr double Hour = 3600;

/// Three levels in two hours for 100 coins; a cooldown of half an hour after each game; two games of each end a day.
/// The player is at level 14, in the lobby, at 10:00 local time.
class TimeTaskTest : public EconomyTest {
protected:
    TimeTaskTest()
    {
        m_Container.Bind<Kestrel::Template::Features::Downloading::IDownloadingService>().To<TestDownloads>();
        m_Container.Bind<Kestrel::Platform::Navigator::INavigator>().FromReference(m_Navigator);
        m_Container.Bind<Kestrel::Platform::PopupManager::IPopupManager>().FromReference(m_Popups);
        m_Container.Bind<Features::MahjongGameTrackers::IMahjongGameTrackersService>().FromReference(m_Trackers);
        m_Levels.Level = 14;
        General(R"("ResetTimeShift": 0)");
        // The first set has a condition that is not met, so the second must be chosen. Taking the
        // first would give a win level of 23 and one minute instead of 17 and two hours.
        m_Config.Set("TimeTaskTargetsSettings", R"({"SettingsSets": [
            {"Conditions": ["[*never;=;1]"], "TargetLevels": 9, "GameTime": 60},
            {"TargetLevels": 3, "GameTime": 7200, "Rewards": [{"Coins": 100}]}]})");
    }

    // Takes members without the outer braces; the doubled braces in the format string add them.
    // Each call starts again from the base settings, so a test's patch replaces the constructor's
    // and is not added to it.
    void General(std::string_view members)
    {
        m_Config.Set("TimeTaskGeneralSettings", R"({"AvailabilityConditions": [], "LobbyIconPosition": 30,
            "WinData": {"Cooldown": 1800, "LimitsPerDay": 2}, "LoseData": {"Cooldown": 1800, "LimitsPerDay": 2}})");
        m_Config.Patch("TimeTaskGeneralSettings", Format("{{{0}}}", members));
    }

    /// Starts the game anew on what is stored, and enters the lobby.
    void StartGame()
    {
        // Replaces any earlier run, so its services are built anew and read the stored models
        // again.
        m_Run.emplace(&m_Container);
        Await(StartWithLiveOps<TimeTaskInitCommand, TimeTaskAnalyticsInitCommand>(&*m_Run));
        m_Run->Resolve<Kestrel::Template::Features::LiveOps::Activation::ILiveOpsActivationService>().Activate();
        // Comes after activation, because Activate sets the ready flag that ProcessGame needs on
        // entering the lobby.
        EnterLobby();
    }
    void EnterLobby() { m_Navigator.GoTo("GameLobby"); }
    // Each win raises the player's level by one, so two wins from level 14 lead to 16.
    void WinLevels(int count)
    {
        for (int i = 0; i < count; ++i) {
            m_Levels.StartLevel();
            m_Levels.Win();
        }
    }

    ITimeTaskGeneralDataProvider& Data() { return m_Run->Resolve<ITimeTaskGeneralDataProvider>(); }
    ITimeTaskGameService& Game() { return m_Run->Resolve<ITimeTaskGameService>(); }
    TimeSpan TimeLeft() { return m_Run->Resolve<ITimeTaskTimersProvider>().TimeSpanToGameEnd(); }
    // Counts payments, not coins, and includes those of earlier runs in the same test.
    int Paid() const
    {
        return static_cast<int>(std::ranges::count_if(m_Analytics.Events("balance_changed"),
            [](const auto& event) { return event.at("reason") == "TimeTask_reward"; }));
    }
    TimeTaskEventState State() { return Data().EventState(); }
    // Parses and dumps again, so expectations do not depend on the spacing of the recorded JSON.
    static std::string Compact(const std::string& json) { return Json::Parse(json).Dump(); }

    TestNavigator m_Navigator;
    TestPopups m_Popups;
    TestTrackers m_Trackers;
    // Declared after the fakes and therefore destroyed before them, as the services of a run still
    // refer to them.
    std::optional<Container> m_Run;
};

TEST_F(TimeTaskTest, AGameStartsInTheLobbyAndTheWinThatReachesItsTargetPaysOnce)
{
    StartGame();
    ASSERT_TRUE(Data().InGame());
    // Level 14 plus a target of 3.
    EXPECT_EQ(Game().WinLevel(), 17);
    EXPECT_EQ(TimeLeft().TotalSeconds(), 2 * Hour);
    EXPECT_EQ(Compact(m_Analytics.Last("time_task_started").at("tt_stat")),
        R"({"seq_id":1,"day":"2026-01-05","att":1,"t_left":7200,"target":3})");

    WinLevels(2);
    EXPECT_TRUE(Data().InGame());
    Features::MahjongGameTrackers::MahjongGameTrackerEvents events;
    // Stands in for the moment when the board collects its tracker parameters. The clock has not
    // moved, so the time left is still 7200.
    m_Trackers.SubLevelEventsParametersCollected.SafeInvoke(events);
    ASSERT_TRUE(events.TimeTask);
    EXPECT_EQ(Serialize(*events.TimeTask), R"({"seq_id":1,"att":1,"t_left":7200})");
    // Reaches level 17 without winning a level, which must not complete the game.
    m_Levels.ChangeLevel("cheats", 17);
    EXPECT_TRUE(Data().InGame()) << "only a won level wins";
    // Back to one below the target, so that the next win is the one that reaches 17.
    m_Levels.Level = 16;
    WinLevels(1);
    // WonGame + OnCooldown, 40 in all; InGame is gone.
    EXPECT_EQ(State(), static_cast<TimeTaskEventState>(8 | 32));
    EXPECT_TRUE(Data().Winner());
    EXPECT_EQ(Coins().CoinsAmount(), 100);
    EXPECT_EQ(Compact(m_Analytics.Last("time_task_completed").at("tt_result")), R"({"win":1,"u_progr":3})");
    // Wins beyond the target must not pay again, since the game is no longer running.
    WinLevels(3);
    EXPECT_EQ(Paid(), 1);

    // Ends the run before the next one is built. No time passes, so the stored cooldown still
    // holds and entering the lobby starts no game.
    m_Run.reset();
    StartGame();
    EXPECT_EQ(Paid(), 1) << "nothing is paid again after a restart";
    EXPECT_TRUE(Data().OnCooldown());
}

TEST_F(TimeTaskTest, TimeOutInTheLobbyLosesAtOnceAndTheCooldownLeadsToTheNextGame)
{
    StartGame();
    bool lostWithinCooldown = false;
    m_Run->Resolve<ITimeTaskService>().OnEventLost.Subscribe(this, [&](bool within) { lostWithinCooldown = within; });
    // One second past the end at 12:00, so the game timer fires while the player is in the lobby
    // and in no level.
    Advance(2 * Hour + 1);
    EXPECT_TRUE(Data().Loser());
    EXPECT_TRUE(lostWithinCooldown);
    EXPECT_EQ(Data().FailCount(), 1);
    // Exactly one popup, opened at once by the system and not by an automatic display.
    EXPECT_THAT(m_Popups.Shown,
        testing::ElementsAre(std::pair<std::string, std::string>("TimeTask/Prefabs/TimeTaskPopup", "LoseAutoShow")));
    EXPECT_EQ(Compact(m_Analytics.Last("time_task_completed").at("tt_result")), R"({"win":2,"u_progr":0})");

    EnterLobby();
    EXPECT_FALSE(Data().InGame()) << "still on its cooldown";
    // Reaches 12:30:01, just past the cooldown that ends half an hour after the game did.
    Advance(0.5 * Hour);
    EXPECT_TRUE(Data().ReadyToLaunch());
    EXPECT_FALSE(Data().Loser()) << "an unseen result goes with the cooldown";
    EnterLobby();
    EXPECT_TRUE(Data().InGame());
    EXPECT_EQ(Data().EventLaunchCounter(), 2);
}

TEST_F(TimeTaskTest, TheLastLevelNeededGetsALastStand)
{
    StartGame();
    WinLevels(2);
    // The player is now inside level 16, whose win would reach 17, so running out of time gives a
    // last stand and not a loss.
    m_Levels.StartLevel();
    Advance(2 * Hour + 1);
    EXPECT_EQ(State(), static_cast<TimeTaskEventState>(2 | 4));
    // Leaving the level and trying again without entering the lobby keeps the last stand alive,
    // and it can still be won.
    m_Levels.InterruptLevel();
    m_Levels.StartLevel();
    m_Levels.Win();
    EXPECT_TRUE(Data().Winner());

    // The next game's last stand is lost on leaving for the lobby.
    Advance(0.5 * Hour);
    // The second game starts at level 17 and needs 20, so two more wins lead to its last level.
    // The limit of two wins a day lets it start.
    EnterLobby();
    WinLevels(2);
    m_Levels.StartLevel();
    Advance(2 * Hour + 1);
    ASSERT_TRUE(Data().InLastStand());
    m_Levels.InterruptLevel();
    EnterLobby();
    // Entering the lobby calls ProcessGame, which finds a running game whose time is over and
    // loses it. The single payment is the one from the first game.
    EXPECT_TRUE(Data().Loser());
    EXPECT_EQ(Paid(), 1);
}

TEST_F(TimeTaskTest, TheDailyLimitHoldsUntilTheCycleEnds)
{
    // One win a day, and a cooldown of a minute so that the limit is what blocks the next game.
    General(R"("WinData": {"Cooldown": 60, "LimitsPerDay": 1})");
    StartGame();
    WinLevels(3);
    Advance(61);
    EnterLobby();
    EXPECT_TRUE(Data().ReadyToLaunch()) << "one win a day";
    // From 10:01:01 to 00:01:01 on the next day, past the midnight at which the cycle ends. The
    // frames stepped afterwards let the cycle timer notice the jump.
    Skip(14 * Hour);
    StepFrames();
    EXPECT_EQ(Data().WinCount(), 0);
    EnterLobby();
    EXPECT_TRUE(Data().InGame());
}

TEST_F(TimeTaskTest, ALossNoticedLongAfterItsCooldownStartsTheNextGameAtOnce)
{
    StartGame();
    // The run is gone while the clock moves, so nothing can react at 12:00 when the game ends or
    // at 12:30 when its cooldown does. The new run finds both already past at 13:00.
    m_Run.reset();
    Skip(3 * Hour);
    StartGame();
    EXPECT_TRUE(Data().InGame()) << "lost, back to ready and started again at the same entry";
    EXPECT_EQ(Data().EventLaunchCounter(), 2);
    EXPECT_FALSE(Data().Loser());
    // A loss noticed this late is not reported as a completed game.
    EXPECT_TRUE(m_Analytics.Events("time_task_completed").empty());
}

TEST_F(TimeTaskTest, AResetShiftOutsideADayIsTakenModuloOne)
{
    m_Log.ExpectError("ResetTimeShift -3600 lies outside a day");
    // Minus one hour modulo a day of 86400 seconds is 82800, which is 23:00.
    General(R"("ResetTimeShift": -3600)");
    StartGame();
    int resets = 0;
    Data().OnEventReset.Subscribe(this, [&] { ++resets; });
    // A few seconds are enough to show a timer that ends again and again because its end lies in
    // the past.
    Advance(5);
    EXPECT_EQ(resets, 0) << "the cycle ends at 23:00, not over and over";
    // From 10:00:05 to 23:00:05, so the end of the cycle is crossed once.
    Advance(13 * Hour);
    EXPECT_EQ(resets, 1);
}

TEST_F(TimeTaskTest, AReloadedStateWithoutAGameIsNotWonAtTheOldTarget)
{
    StartGame();
    // One level below the old target of 17, so the win after the reload would have completed the
    // game.
    WinLevels(2);
    // The value 1 is ReadyToLaunch: the reloaded state knows of no running game, though the
    // service was still watching one.
    Store<TimeTaskUserModel>(R"({"EventState": 1})");
    Reinitialize();
    WinLevels(1);
    EXPECT_EQ(Paid(), 0);
    EXPECT_FALSE(Data().Winner());
}

TEST_F(TimeTaskTest, NoneIsNoStateToEnter)
{
    StartGame();
    const auto before = State();
    EXPECT_THROW(Data().GoToState(TimeTaskEventState::None), ArgumentOutOfRangeException);
    // The throw must come before any flag is changed.
    EXPECT_EQ(State(), before);
}

} // namespace
} // namespace Testing
