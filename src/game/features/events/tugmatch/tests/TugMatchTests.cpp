#include "engine/core/Random.h"
#include "game/features/events/gameeventsmanager/GameEventsManagerInitCommand.h"
#include "game/features/events/tugmatch/ITugMatchService.h"
#include "game/features/events/tugmatch/TugMatchBot.h"
#include "game/features/events/tugmatch/TugMatchGameService.h"
#include "game/features/events/tugmatch/TugMatchInitCommand.h"
#include "game/features/events/tugmatch/TugMatchProviders.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/IMahjongGameInterruptionPopupParticipant.h"
#include "game/features/levelend/mahjonggamewinpopup/IMahjongGameWinPopupParticipants.h"
#include "game/features/player/namegenerator/INameGeneratorService.h"
#include "kestrel/template/internetconnection/IInternetConnectionService.h"
#include "kestrel/template/liveops/activation/ILiveOpsActivationService.h"
#include "support/EconomyTest.h"
#include "support/LiveOpsCommands.h"
#include "support/TestLevelServices.h"
#include "support/TestProfileCatalogue.h"
#include "support/TestScreens.h"
#include "support/TestTrackers.h"

namespace Testing {
namespace {

using namespace Features::TugMatch;
using State = TugMatchEventState;
// In seconds, the unit that `Skip` and `Advance` take.
constexpr double Hour = 3600;

// Hands out the first names of a fixed list, and fewer than asked when the list is short. Nine
// names are enough for the seven bots of a match; clearing `Names` makes the generator come back
// empty.
struct TestNames final : Features::NameGenerator::INameGeneratorService {
    Task<> Init() override { return {}; }
    std::vector<std::string> GetNames(int count) override
    {
        std::vector<std::string> names(Names.begin(), Names.begin() + std::min<std::size_t>(count, Names.size()));
        return names;
    }
    std::vector<std::string> Names{"Ada", "Bo", "Cy", "Di", "Ed", "Flo", "Gus", "Hal", "Ivy"};
};

/// Three stages of 2, 3 and 4 won levels, the bot taking an hour a level; a match of four hours; half an hour of
/// cooldown after each; two wins and two losses a day. The player is at level 22, at 10:00 local time.
class TugMatchTest : public EconomyTest {
protected:
    TugMatchTest()
    {
        m_Container.Bind<Kestrel::Template::Features::Downloading::IDownloadingService>().To<TestDownloads>();
        m_Container.Bind<Features::NameGenerator::INameGeneratorService>().FromReference(m_Names);
        m_Container.Bind<Kestrel::Template::Features::InternetConnection::IInternetConnectionService>().FromReference(
            m_Internet);
        m_Container.Bind<Features::Profile::IProfileSystem>().FromReference(m_Faces);
        m_Container.Bind<Kestrel::Platform::Navigator::INavigator>().FromReference(m_Navigator);
        m_Container.Bind<Kestrel::Platform::PopupManager::IPopupManager>().FromReference(m_Popups);
        m_Container.Bind<Features::MahjongGameTrackers::IMahjongGameTrackersService>().FromReference(m_Trackers);
        m_Levels.Level = 22;
        General(R"("ResetTimeShift": 0)");
        Stages(R"([{"AvailabilityConditions": ["[*never;=;1]"], "Stages": [{"TargetLevels": 9}]},
            {"Stages": [{"TargetLevels": 2, "TimeForLvl": 3600, "TimeForLastLvl": 3600, "Rewards": [{"Coins": 50}]},
                {"TargetLevels": 3, "TimeForLvl": 3600, "TimeForLastLvl": 3600, "Rewards": [{"Coins": 100}]},
                {"TargetLevels": 4, "TimeForLvl": 3600, "TimeForLastLvl": 3600, "Rewards": [{"Coins": 200}]}]}])");
    }

    // Writes the default settings and then patches the given members over them, so a call does not
    // build on the patches of an earlier one. `members` is the inside of a JSON object: the
    // doubled braces in the format turn `"GameTime": 36000` into `{"GameTime": 36000}`.
    void General(std::string_view members)
    {
        m_Config.Set("TugMatchGeneralSettings", R"({"EventId": "TugMatch", "AvailabilityConditions": [],
            "GameTime": 14400, "WinData": {"Cooldown": 1800, "LimitsPerDay": 2},
            "LoseData": {"Cooldown": 1800, "LimitsPerDay": 2}})");
        m_Config.Patch("TugMatchGeneralSettings", Format("{{{0}}}", members));
    }
    // Takes the whole JSON array and replaces every set. A test that does this while the game runs
    // calls `m_Config.Update()` afterwards.
    void Stages(std::string_view sets)
    {
        m_Config.Set("TugMatchStagesSettings", Format(R"({{"StagesSets": {0}}})", sets));
    }

    /// Starts the game anew on what is stored; the events manager offers the event at once.
    void StartGame()
    {
        // `emplace` destroys the previous container before building the next, so references
        // resolved from an earlier run must not be used after this.
        m_Run.emplace(&m_Container);
        Await(
            StartWithLiveOps<Features::GameEventsManager::GameEventsManagerInitCommand, TugMatchInitCommand>(&*m_Run));
        m_Run->Resolve<Kestrel::Template::Features::LiveOps::Activation::ILiveOpsActivationService>().Activate();
    }
    /// Search, then the match: what Start and the first look at the progress page do.
    void StartMatch()
    {
        // The order matters: `StartGame` does nothing unless the search has begun.
        Service().StartSearch();
        Service().StartGame();
    }
    // Only raises the player's count. The stage stays open until `Process`, even when the count
    // goes past the target.
    void WinLevels(int count)
    {
        for (int i = 0; i < count; ++i)
            WinLevel();
    }
    void Process() { Game().ProcessStage(); }

    // These accessors resolve from the current `m_Run` at each call, so they stay right across
    // restarts where a kept reference would dangle. They need a started game.
    ITugMatchService& Service() { return m_Run->Resolve<ITugMatchService>(); }
    ITugMatchGeneralDataProvider& Data() { return m_Run->Resolve<ITugMatchGeneralDataProvider>(); }
    ITugMatchTimersProvider& Timers() { return m_Run->Resolve<ITugMatchTimersProvider>(); }
    ITugMatchGameService& Game() { return m_Run->Resolve<ITugMatchGameService>(); }
    ITugMatchTableGameSubService& Table() { return m_Run->Resolve<ITugMatchTableGameSubService>(); }
    ITugMatchConfigs& Configs() { return m_Run->Resolve<ITugMatchConfigs>(); }
    const TugMatchParticipants& Participants() { return m_Run->Resolve<ITugMatchParticipantsFactory>().Participants(); }
    // Gives the flags as a sum for comparing: 1 ready, 2 search, 4 in game, 8 won, 16 lost, 32
    // cooldown. A match just lost reads 16 + 32 = 48.
    int Flags() { return static_cast<int>(Data().EventState()); }
    // Counts the balance changes made for this event's rewards, not the coins: winning all three
    // default stages gives 3, while the balance grows by 350.
    int Paid() const
    {
        return static_cast<int>(std::ranges::count_if(m_Analytics.Events("balance_changed"),
            [](const auto& event) { return event.at("reason") == "TugMatch_reward"; }));
    }
    std::vector<std::string> BotNames()
    {
        std::vector<std::string> names;
        // The player has no `TugMatchOpponentModel`, so only bots add a name, in the participants'
        // order.
        for (const auto& participant : Participants()) {
            if (const auto looks = participant->TryGetModel<TugMatchOpponentModel>())
                names.push_back(looks->Name());
        }
        return names;
    }

    TestNames m_Names;
    TestInternetConnection m_Internet;
    TestProfileCatalogue m_Faces;
    TestNavigator m_Navigator;
    TestPopups m_Popups;
    TestTrackers m_Trackers;
    std::optional<Container> m_Run;
};

TEST_F(TugMatchTest, TheFirstEligibleStagesSetIsChosenAndKeptWhenNoneHolds)
{
    StartGame();
    EXPECT_TRUE(Configs().IsValid());
    EXPECT_EQ(Configs().StageCount(), 3);
    EXPECT_EQ(Configs().GetStageWinCount(1), 3);
    EXPECT_EQ(Configs().GetStageWinCount(3), 0) << "a stage outside the set";

    auto rewards = Configs().GetStageRewards(0);
    rewards[0].Amount = 999;
    EXPECT_EQ(Configs().GetStageRewards(0)[0].Amount, 50) << "the caller gets copies";

    // The only set on offer now has a condition that fails, so the update finds nothing to choose.
    Stages(R"([{"AvailabilityConditions": ["[*never;=;1]"], "Stages": [{"TargetLevels": 9}]}])");
    m_Config.Update();
    EXPECT_EQ(Configs().GetStageWinCount(0), 2) << "no set holds: the one chosen before stays";

    // The coins of the three stages merge into one entry: 50 + 100 + 200 = 350.
    const auto all = m_Run->Resolve<ITugMatchRewardsProvider>().GetAllRewards();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].Amount, 350);
}

TEST_F(TugMatchTest, AllStagesRewardsMergeByTypeInTheOrderTheyCome)
{
    // Coins appear in both stages and add up to 150 in the place where they first came; the
    // magnet, met later, follows them.
    Stages(R"([{"Stages": [{"Rewards": [{"Coins": 50}]}, {"Rewards": [{"Coins": 100}, {"Magnet": 1}]}]}])");
    StartGame();
    const auto all = m_Run->Resolve<ITugMatchRewardsProvider>().GetAllRewards();
    EXPECT_EQ(Serialize(all), R"([{"Type":"Coins","Amount":150},{"Type":"Magnet","Amount":1}])");
}

TEST_F(TugMatchTest, MissingSettingsKeepTheEventClosed)
{
    m_Config.Remove("TugMatchGeneralSettings");
    StartGame();
    EXPECT_FALSE(Configs().IsValid());
    EXPECT_FALSE(Service().IsAvailable());
    EXPECT_EQ(Configs().EventId(), "");
    EXPECT_EQ(Configs().GameTime(), 0);

    // Ends the run first, so that the restored general settings are read by a new start and only
    // the stages are at fault from here on.
    m_Run.reset();
    General(R"("ResetTimeShift": 0)");
    // The empty string means that the record is removed altogether. The other two cases are a list
    // with no sets and a set with no stages.
    for (const char* stages : {"", "[]", R"([{"Stages": []}])"}) {
        SCOPED_TRACE(stages);
        if (*stages)
            Stages(stages);
        else
            m_Config.Remove("TugMatchStagesSettings");
        StartGame();
        EXPECT_FALSE(Configs().IsValid());
        EXPECT_FALSE(Service().IsAvailable());
        EXPECT_EQ(Configs().StageCount(), 0);
        EXPECT_EQ(Configs().GetStageWinCount(0), 0);
        EXPECT_TRUE(Configs().GetStageRewards(0).empty());
        m_Run.reset();
    }
}

TEST_F(TugMatchTest, EnteringAStateClearsWhatItExcludes)
{
    StartGame();
    const auto model = TugMatchUserModel::LoadModel();
    // A provider of the test's own over a loaded model, so that any mix of flags can be written
    // straight into `EventState` before a transition.
    TugMatchGeneralDataProvider data(Configs());
    data.Init(*model);
    const auto flags = [&] { return static_cast<int>(data.EventState()); };
    struct Case {
        int Before;
        State Entered;
        int After;
    };
    // Each row is flags before, state entered, flags after. Cooldown keeps a result but ends the
    // match: 12 is 8 + 4, the 4 goes, 32 comes, leaving 40. A new match keeps the last result, so
    // 16 becomes 20, while ready and search clear the rest.
    const Case cases[] = {{8, State::OnCooldown, 40}, {16, State::InGame, 20}, {8, State::InGame, 12},
        {4, State::LoseGame, 20}, {40, State::ReadyToLaunch, 1}, {5, State::Search, 2}, {12, State::OnCooldown, 40}};
    for (const auto& [before, entered, after] : cases) {
        model->EventState = before;
        std::vector<State> raised;
        data.OnEventStateChanged.Subscribe(this, [&](State state) { raised.push_back(state); });
        data.GoToState(entered);
        EXPECT_EQ(flags(), after) << before << " + " << static_cast<int>(entered);
        EXPECT_EQ(raised, std::vector{entered});
        // The handler captures this round's `raised` by reference, so it has to go before the
        // round ends.
        data.OnEventStateChanged.Unsubscribe(this);
    }
    // `None` is refused before anything changes: the flags are still the 40 that the last row
    // left.
    EXPECT_THROW(data.GoToState(State::None), ArgumentOutOfRangeException);
    EXPECT_EQ(flags(), 40);

    int raised = 0;
    data.OnEventStateChanged.Subscribe(this, [&](State) { ++raised; });
    data.RemoveState(State::Search);
    EXPECT_EQ(raised, 0) << "nothing to remove";
    // 40 - 32 = 8: the won flag stays when the cooldown is taken away.
    data.RemoveState(State::OnCooldown);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(flags(), 8);
}

TEST_F(TugMatchTest, TheDailyCycleStartsAtTheShiftedMidnight)
{
    // 39600 seconds is 11:00. At 10:00 the running cycle is therefore the one that began yesterday
    // at 11:00, and an hour later the boundary itself already belongs to the new cycle.
    General(R"("ResetTimeShift": 39600)");
    StartGame();
    auto& timers = static_cast<TugMatchTimersProvider&>(Timers());
    EXPECT_EQ(timers.CurrentCycleStart(), Time::LocalNow().Date().AddDays(-1).AddSeconds(39600)) << "10:00 < 11:00";
    Advance(Hour);
    EXPECT_EQ(timers.CurrentCycleStart(), Time::LocalNow().Date().AddSeconds(39600)) << "11:00 exactly";
}

TEST_F(TugMatchTest, AResetShiftOutsideADayIsTakenModuloOne)
{
    // Has to be announced before `StartGame`, since the error is expected from reading these
    // settings.
    m_Log.ExpectError("ResetTimeShift -3600 lies outside a day");
    General(R"("ResetTimeShift": -3600)");
    StartGame();
    int resets = 0;
    Data().OnEventReset.Subscribe(this, [&] { ++resets; });
    Advance(5);
    EXPECT_EQ(resets, 0) << "the cycle ends at 23:00, not over and over";
    // -3600 wraps round to 82800 seconds, which is 23:00. The clock stands at 10:00:05, so
    // thirteen hours take it to 23:00:05, just past one boundary.
    Advance(13 * Hour);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(m_Log.Count("lies outside a day"), 1) << "once for the record, not at every look at the cycle";
}

TEST_F(TugMatchTest, BotsAreNamedByTheGeneratorOrByNumber)
{
    StartGame();
    StartMatch();
    EXPECT_EQ(BotNames(), (std::vector<std::string>{"Ada", "Bo", "Cy", "Di", "Ed", "Flo", "Gus"}));
    ASSERT_EQ(Participants().size(), 8u);
    EXPECT_TRUE(Participants()[0]->IsPlayer());
    EXPECT_FALSE(Participants()[0]->TryGetModel<TugMatchOpponentModel>());

    m_Names.Names.clear();
    m_Run.reset();
    // Four hours of match and half an hour of cooldown are both over after five, so the next start
    // finds the event ready for a second match.
    Skip(5 * Hour);
    StartGame();
    StartMatch();
    for (const std::string& name : BotNames())
        EXPECT_THAT(name, testing::MatchesRegex("User[0-9][0-9]?"));
}

TEST_F(TugMatchTest, TheBracketPairsNeighboursAndTheSurvivorsMoveOn)
{
    StartGame();
    StartMatch();
    // Writes each seat as its pair number, with an `x` when it is out. A beaten seat has pair -1
    // and so reads `-1x`.
    const auto seats = [&] {
        std::string text;
        for (const auto& participant : Participants()) {
            const auto seat = participant->TryGetModel<TugMatchParticipantTableModel>();
            text += Format("{0}{1} ", seat->PairId(), seat->IsAlive() ? "" : "x");
        }
        return text;
    };
    EXPECT_EQ(seats(), "0 0 1 1 2 2 3 3 ");
    WinLevels(2);
    Process();
    EXPECT_EQ(Table().Stage(), 1);
    // The first stage halves eight seats to four, and the second leaves two, hence six out further
    // down. The other pairs are checked by count only; the player's own pair is checked seat by
    // seat.
    EXPECT_EQ(std::ranges::count(seats(), 'x'), 4);
    EXPECT_EQ(seats().substr(0, 5), "0 -1x") << "the player's first opponent is out";
    for (const auto& participant : Participants()) {
        const auto seat = participant->TryGetModel<TugMatchParticipantTableModel>();
        EXPECT_EQ(seat->CurrentStage(), seat->IsAlive() ? 1 : 0) << "the losers keep the stage they went out in";
        // `participant` is a reference to the element itself, so the pointer difference is its
        // index in the list. A copy in the loop would break this.
        EXPECT_EQ(seat->TableIndex(), &participant - &Participants()[0]);
    }
    WinLevels(3);
    Process();
    EXPECT_EQ(std::ranges::count(seats(), 'x'), 6);
    EXPECT_TRUE(Data().InGame());
    WinLevels(4);
    Process();
    // The stage number now equals the number of stages, which marks the bracket as finished.
    EXPECT_EQ(Table().Stage(), 3);
    EXPECT_EQ(Flags(), 8 | 32);
    EXPECT_EQ(Paid(), 3);
    EXPECT_EQ(Coins().CoinsAmount(), 350);
    EXPECT_EQ(Data().WinCount(), 1);
}

TEST_F(TugMatchTest, ThePlayerIsLookedAtFirstAndTheCountsAreClampedForShowing)
{
    StartGame();
    StartMatch();
    // Three wins against a target of 2, and three hours of bot time for three levels, put both
    // sides past the target at once.
    WinLevels(3);
    Skip(3 * Hour);
    m_Run->Resolve<ITugMatchBotGameSubService>().UpdateLevelsCountPassed();
    EXPECT_EQ(Table().OpponentWinCount(), 3);
    Table().AdjustPlayerAndBotPoints();
    EXPECT_EQ(Table().PlayerWinCount(), 2);
    EXPECT_EQ(Table().OpponentWinCount(), 1) << "target - 1 while the player stands at the target";

    m_Internet.Set(false);
    Process();
    EXPECT_EQ(Table().Stage(), 0) << "stages are decided only online";
    m_Internet.Set(true);
    Process();
    EXPECT_EQ(Table().Stage(), 1);
    EXPECT_EQ(Paid(), 1);
    // The next stage counts from zero again, so a second look finds no side at the target and pays
    // nothing.
    Process();
    EXPECT_EQ(Paid(), 1);
}

TEST_F(TugMatchTest, TheBotWinsByTheClock)
{
    Stages(R"([{"Stages": [{"TargetLevels": 30, "TimeForLvl": 60, "TimeForLastLvl": 60}]}])");
    StartGame();
    StartMatch();
    auto& bot = m_Run->Resolve<ITugMatchBotGameSubService>();
    const DateTime start = Time::UtcNow();
    // At 60 seconds a level, 600 seconds make 10 levels. The stored start then moves on by the 600
    // seconds used up, so a later look does not count them twice.
    Skip(600);
    bot.UpdateLevelsCountPassed();
    EXPECT_EQ(Table().OpponentWinCount(), 10);
    EXPECT_EQ(Deserialize<TugMatchBotUserModel>(Stored<TugMatchBotUserModel>()).LastStartTime,
        start + TimeSpan::FromSeconds(600));

    Skip(-3600);
    bot.UpdateLevelsCountPassed();
    EXPECT_EQ(Table().OpponentWinCount(), 10) << "a clock set back adds nothing";

    // This set gives no level times. The 10 levels so far plus 24 for one look make the 34 below.
    Stages(R"([{"Stages": [{"TargetLevels": 99}]}])");
    m_Config.Update();
    Skip(3600);
    bot.UpdateLevelsCountPassed();
    EXPECT_EQ(Table().OpponentWinCount(), 34) << "no time a level: 24 at a look";
}

TEST_F(TugMatchTest, AStageLostToTheBotLosesTheMatchOnceAndPaysNothing)
{
    StartGame();
    StartMatch();
    WinLevels(1);
    // Two hours give the bot its two levels, the target, while the player has one. The match still
    // has time left, so it is the stage that loses it.
    Skip(2 * Hour + 1);
    m_Run->Resolve<ITugMatchBotGameSubService>().UpdateLevelsCountPassed();
    Process();
    EXPECT_EQ(Flags(), 16 | 32);
    EXPECT_TRUE(Data().Loser());
    EXPECT_EQ(Data().FailCount(), 1);
    EXPECT_EQ(Timers().TimeSpanToCooldownEnd().TotalSeconds(), 1800) << "counted from now";
    // Neither another look at the stage nor the end of the match time may count a second loss or
    // pay anything.
    Process();
    Service().GameTimeEnded();
    EXPECT_EQ(Data().FailCount(), 1);
    EXPECT_EQ(Paid(), 0);
    Advance(1800);
    EXPECT_EQ(Flags(), 1);
    EXPECT_FALSE(Data().Loser());
}

TEST_F(TugMatchTest, TheMatchTimeWaitsForTheLevelAndALossOnTimeCountsOnce)
{
    StartGame();
    StartMatch();
    WinLevels(1);
    m_Levels.StartLevel();
    // Uses up the whole match time while a level is being played.
    Advance(4 * Hour);
    EXPECT_TRUE(Data().InGame()) << "the level goes on";
    m_Levels.Win();
    Process();
    EXPECT_EQ(Table().Stage(), 1) << "the level won after the time counts";
    EXPECT_EQ(Paid(), 1);

    // The time is already up, so leaving this level without winning it ends the match as lost.
    m_Levels.StartLevel();
    m_Levels.InterruptLevel();
    EXPECT_EQ(Flags(), 16 | 32);
    EXPECT_EQ(Data().FailCount(), 1);
    EXPECT_EQ(m_Analytics.Events("tm_stage_completed").size(), 0u) << "no analytics before its command";
    // What the progress page did when it opened on such a loss: the match is over and is not lost again.
    Service().GameTimeEnded();
    Process();
    EXPECT_EQ(Data().FailCount(), 1);
    EXPECT_TRUE(Data().Loser());
}

TEST_F(TugMatchTest, AKillKeepsTheMatchAndASearchCutShortIsDropped)
{
    StartGame();
    // The search is left without `StartGame`, so there is no match to restore. The restart drops
    // it without counting a loss.
    Service().StartSearch();
    EXPECT_EQ(Flags(), 2);
    m_Run.reset();
    StartGame();
    EXPECT_EQ(Flags(), 1) << "back to ready";
    EXPECT_EQ(Data().FailCount(), 0);

    StartMatch();
    WinLevels(2);
    const auto names = BotNames();
    m_Run.reset();
    Skip(60);
    StartGame();
    EXPECT_EQ(BotNames(), names);
    EXPECT_EQ(Table().PlayerWinCount(), 2);
    Process();
    EXPECT_EQ(Table().Stage(), 1);
    WinLevels(1);
    // Cuts the game off in the middle of the second stage. The count must come back as 1, and the
    // first stage's reward must not be paid again.
    m_Run.reset();
    StartGame();
    EXPECT_EQ(Table().PlayerWinCount(), 1) << "still counting after a restart";
    EXPECT_EQ(Paid(), 1);
}

TEST_F(TugMatchTest, AMatchEndedWhileClosedIsLostByItsEndTime)
{
    StartGame();
    StartMatch();
    m_Run.reset();
    // The match ran out 600 seconds before this start, so 1800 - 600 = 1200 seconds of cooldown
    // remain.
    Skip(4 * Hour + 600);
    StartGame();
    EXPECT_EQ(Flags(), 16 | 32);
    EXPECT_EQ(Data().FailCount(), 1);
    EXPECT_EQ(Timers().TimeSpanToCooldownEnd().TotalSeconds(), 1200) << "the cooldown counts from the match's end";

    m_Run.reset();
    Skip(Hour);
    StartGame();
    EXPECT_EQ(Flags(), 1);
}

TEST_F(TugMatchTest, TheDailyWinLimitClosesTheEventUntilTheNextCycle)
{
    General(R"("WinData": {"Cooldown": 60, "LimitsPerDay": 1})");
    // A single stage with a target of 1, so that one won level wins the match and uses up the
    // day's only win.
    Stages(R"([{"Stages": [{"TargetLevels": 1, "TimeForLvl": 3600, "TimeForLastLvl": 3600}]}])");
    StartGame();
    StartMatch();
    WinLevels(1);
    Process();
    EXPECT_EQ(Data().WinCount(), 1);
    EXPECT_FALSE(Service().IsAvailable());
    // Starting a level is a moment when the event can be offered again; with the daily limit used
    // up it must stay closed.
    m_Levels.StartLevel();
    EXPECT_FALSE(Service().IsAvailable()) << "not offered again today";
    m_Levels.InterruptLevel();

    // Fourteen hours from 10:00 reach midnight, where the next cycle starts with a shift of 0. The
    // win count is cleared and the next level start offers the event.
    Skip(14 * Hour);
    StepFrames();
    EXPECT_EQ(Data().WinCount(), 0);
    m_Levels.StartLevel();
    EXPECT_TRUE(Service().IsAvailable());
}

TEST_F(TugMatchTest, StartsOutsideTheirStateDoNothing)
{
    StartGame();
    // A match cannot start without a search, and below a search cannot start over a running match;
    // the flags stay at 1 and 4.
    Service().StartGame();
    EXPECT_EQ(Flags(), 1);
    StartMatch();
    Service().StartSearch();
    EXPECT_EQ(Flags(), 4);
}

TEST_F(TugMatchTest, StagesAreReportedAsTheyStartAndEnd)
{
    // Ten hours, because the test skips three hours twice and the match must not run out on time
    // between the reports.
    General(R"("GameTime": 36000)");
    StartGame();
    // Has to come before `StartMatch`, or the start of the first stage would go unreported.
    Start<TugMatchAnalyticsInitCommand>(*m_Run);
    StartMatch();
    const auto started = Json::Parse(m_Analytics.Last("tm_stage_started").at("tm_stat"));
    // `att` and `stg` count from 1, while `Stage()` counts from 0.
    EXPECT_EQ(started.Dump(), R"({"day":"2026-01-05","att":1,"stg":1,"t_left":36000,"target":2})");

    Features::MahjongGameTrackers::MahjongGameTrackerEvents events;
    m_Trackers.SubLevelEventsParametersCollected.SafeInvoke(events);
    ASSERT_TRUE(events.TugMatch);
    EXPECT_EQ(Serialize(*events.TugMatch), R"({"seq_id":0,"att":1,"stg":1,"t_left":36000})");

    WinLevels(3);
    Skip(3 * Hour);
    m_Run->Resolve<ITugMatchBotGameSubService>().UpdateLevelsCountPassed();
    // Both sides stand at 3 against a target of 2. Clamping makes them 2 and 1, and these are the
    // numbers that the report below carries.
    Table().AdjustPlayerAndBotPoints();
    Process();
    EXPECT_EQ(Json::Parse(m_Analytics.Last("tm_stage_completed").at("tm_result")).Dump(),
        R"({"win":1,"u_progr":2,"o_progr":1})");
    // The parameter is matched as raw text here, which has a space after the colon; the checks
    // that go through `Dump` see the compact form.
    EXPECT_THAT(m_Analytics.Last("tm_stage_started").at("tm_stat"), testing::HasSubstr(R"("stg": 2)"));
    const auto changes = m_Analytics.Events("balance_changed");
    const auto paid =
        std::ranges::find_if(changes, [](const auto& event) { return event.at("reason") == "TugMatch_reward"; });
    // An assert rather than an expect, because the next line dereferences the iterator.
    ASSERT_NE(paid, changes.end());
    EXPECT_THAT(paid->at("extraParams"), testing::HasSubstr(R"("stage")"));

    // Lost to the bot, then a match lost on time.
    Skip(3 * Hour);
    m_Run->Resolve<ITugMatchBotGameSubService>().UpdateLevelsCountPassed();
    Process();
    EXPECT_EQ(Json::Parse(m_Analytics.Last("tm_stage_completed").at("tm_result"))["win"].Dump(), "0");
    EXPECT_THAT(m_Analytics.Last("tm_stage_completed").at("tm_stat"), testing::HasSubstr(R"("att": 1)"))
        << "the match is counted after its report";
    // `events` is emptied first, so that the block filled in during the match cannot be mistaken
    // for a new one.
    m_Trackers.SubLevelEventsParametersCollected.SafeInvoke(events = {});
    EXPECT_FALSE(events.TugMatch) << "only while a match runs";
}

TEST_F(TugMatchTest, TheStageGoesIntoTheRewardsBalanceChangesOnly)
{
    StartGame();
    Start<TugMatchAnalyticsInitCommand>(*m_Run);
    struct Case {
        const char* Reason;
        std::optional<std::string> Extra;
        std::optional<std::string> Expected;
    };
    // No match has started, so the stage is 0. It is added to an object, or makes one when there
    // are no parameters. Another reason, text that is not JSON and a `stage` already there are
    // left as they were.
    const Case cases[] = {{"TugMatch_reward", R"({"a":1})", R"({"a":1,"stage":0})"},
        {"TugMatch_reward", std::nullopt, R"({"stage":0})"}, {"Other_reward", R"({"a":1})", R"({"a":1})"},
        {"TugMatch_reward", "not json", "not json"}, {"TugMatch_reward", R"({"stage":5})", R"({"stage":5})"}};
    for (const auto& [reason, extra, expected] : cases) {
        auto event = m_Analytics.GetNewEvent("balance_changed");
        event->AddParameter("reason", reason);
        if (extra)
            event->AddParameter("extraParams", *extra);
        event->Send();
        const auto sent = m_Analytics.Last("balance_changed");
        const auto found = sent.find("extraParams");
        // A parameter that was not sent becomes `nullopt`, so its absence shows up as a failed
        // comparison instead of an exception from `at`.
        EXPECT_EQ(found == sent.end() ? std::nullopt : std::optional<std::string>(found->second), expected)
            << reason << " " << extra.value_or("-");
    }
}

TEST_F(TugMatchTest, TheWinPopupAndTheExitPopupHearOfTheMatch)
{
    General(R"("WinPopupPriority": 7)");
    StartGame();
    StepFrames(3);
    using Types = Features::MahjongGameWinPopup::MahjongGameWinPopupSubPopupsTypes;
    auto& winPopup = m_Run->Resolve<Features::MahjongGameWinPopup::IMahjongGameWinPopupSubPopupParticipant>();
    auto& exitPopup =
        m_Run->Resolve<Features::MahjongGameInterruptionPopup::IMahjongGameInterruptionPopupParticipant>();
    EXPECT_EQ(winPopup.GetAssetNameAndPriority(Types::TimeTask).Path, "");
    // Asking has an effect: the first question about a ready event uses up its offer, as the
    // second one below shows. The answer is therefore kept and not asked for again.
    const auto offered = winPopup.GetAssetNameAndPriority(Types::Event);
    EXPECT_EQ(offered.Path, "TugMatch/Prefabs/TagMatchMainWinPopupSubPopup");
    EXPECT_EQ(offered.Priority, 7);
    EXPECT_EQ(winPopup.GetAssetNameAndPriority(Types::Event).Path, "") << "the next wins skip a ready event";
    m_Internet.Set(false);
    // Offline and without a match the participant still gives its key, but is not active.
    EXPECT_EQ(exitPopup.GetMahjongGameInterruptionViewData().Key(), "TugMatch");
    EXPECT_FALSE(exitPopup.GetMahjongGameInterruptionViewData().Active());

    m_Internet.Set(true);
    StartMatch();
    EXPECT_EQ(winPopup.GetAssetNameAndPriority(Types::Event).Path, "TugMatch/Prefabs/TagMatchMainWinPopupSubPopup")
        << "a running match is shown at every win";
    EXPECT_TRUE(exitPopup.GetMahjongGameInterruptionViewData().Active());
}

TEST_F(TugMatchTest, AClockSetBackMakesNoWaitLongerThanItIs)
{
    StartGame();
    StartMatch();
    // Moves the clock ten hours back. Judged by the stored end time alone, a four-hour match would
    // then last fourteen.
    const auto setBack = [this] { m_Clock.Utc = m_Clock.Utc.AddSeconds(-10 * Hour); };
    setBack();
    Advance(4 * Hour + 1);
    EXPECT_EQ(Flags(), 16 | 32) << "the match lasted no longer than its time";
    setBack();
    Advance(1801);
    EXPECT_EQ(Flags(), 1) << "nor did the cooldown";
    m_Run.reset();
    StartGame();
    EXPECT_EQ(Flags(), 1);
}

TEST_F(TugMatchTest, ALoadedStateIsTakenUpAsAStartWouldAndItsMatchGoesOnWhenOfferedAgain)
{
    StartGame();
    StartMatch();
    WinLevels(1);
    const auto names = BotNames();
    // Loads the stored state into the running game instead of building a new container, so the
    // services have to drop what they held and take up the match again.
    Reinitialize();
    EXPECT_FALSE(Service().IsAvailable()) << "until the events manager offers it again";
    EXPECT_EQ(BotNames(), names);
    EXPECT_TRUE(Data().InGame());
    m_Levels.StartLevel();
    EXPECT_TRUE(Service().IsAvailable());
    // The second won level of the first stage: the one won before the reload still counts towards
    // the target of 2.
    m_Levels.Win();
    Process();
    EXPECT_EQ(Table().Stage(), 1);
    EXPECT_EQ(Paid(), 1);

    // Empties the participants while the stored state still says that a match is running. With
    // nobody to play it, the event goes back to ready.
    Store<TugMatchParticipantUserModel>("{}");
    Reinitialize();
    EXPECT_EQ(Flags(), 1) << "a state without its match is ready for the next";
}

} // namespace
} // namespace Testing
