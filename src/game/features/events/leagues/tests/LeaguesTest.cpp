#include "engine/core/Resources.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Stage.h"
#include "game/features/common/gamevisualroutines/GameVisualRoutinesService.h"
#include "game/features/events/leagues/LeaguesBotsService.h"
#include "game/features/events/leagues/LeaguesHelpers.h"
#include "game/features/events/leagues/LeaguesInitCommand.h"
#include "game/features/events/leagues/LeaguesScreenSystems.h"
#include "game/features/events/leagues/LeaguesService.h"
#include "game/features/events/leagues/LeaguesSmallServices.h"
#include "game/features/events/leagues/LeaguesTime.h"
#include "game/features/events/leagues/LeaguesTimeService.h"
#include "game/features/events/leagues/views/LeaguesMembersViews.h"
#include "game/features/levelend/mahjonggamewinpopup/IMahjongGameWinPopupParticipants.h"
#include "game/features/player/namegenerator/NameGeneratorInitCommand.h"
#include "game/features/player/profile/IProfileService.h"
#include "kestrel/template/rewardsservice/RewardsServiceInitCommand.h"
#include "support/EconomyTest.h"
#include "support/TestLevelServices.h"
#include "support/TestProfileCatalogue.h"
#include "support/TestScreens.h"

#include <QJSValue>

#include <set>

namespace Testing {
namespace {

using namespace Features::Leagues;

// A registered player with a fixed name, avatar and theme. Only the name can be changed; the other
// setters do nothing.
class TestProfile final : public Features::Profile::IProfileService {
public:
    std::string Name = "Anna";

    bool IsRegistered() const override { return true; }
    bool IsEditMode() const override { return false; }
    void SetIsEditMode(bool) override {}
    void RegisterDefault(int, int) override {}
    void SetName(std::string name) override { Name = std::move(name); }
    void SetAvatarId(int) override {}
    void SetThemeId(int) override {}
    std::string GetName() const override { return Name; }
    int GetCurrentAvatarId() const override { return 1; }
    int GetCurrentThemeId() const override { return 1; }
    void SaveProfile() override {}
    void SaveSilently() override {}
    void Register() override {}
};

/// The shipped settings and assets, a real name list, and the clock on Monday, 5 January 2026, 10:00 UTC.
/// Remembers each popup asked for with its view variant; none is shown.
class RecordedPopups final : public TestPopups {
public:
    Kestrel::Platform::PopupManager::PopupPtr ShowPopup(const std::string& name,
        Kestrel::Platform::PopupManager::ShowParams params = {}, const std::string& = {}) override
    {
        // A popup asked for without a view variant is remembered with -1, so the expected lists
        // can tell it from a real variant.
        Asked.emplace_back(name, params.CustomParams.Find<int>(" viewVariant").value_or(-1));
        return nullptr;
    }

    // In the order of the requests; a test clears it before the step it wants to look at alone.
    std::vector<std::pair<std::string, int>> Asked;
};

// Each test starts on Monday at 10:00, two hours after the weekly restart at 08:00, and at level
// 11, where the leagues open. Nothing of the leagues runs until StartLeagues, so a test can change
// settings or the level before it.
class LeaguesRulesTest : public EconomyTest {
protected:
    LeaguesRulesTest()
    {
        m_Container.Bind<Features::Profile::IProfileService>().FromReference(m_Profile);
        m_Container.Bind<Features::Profile::IProfileSystem>().FromReference(m_Faces);
        m_Container.Bind<Kestrel::Template::Features::InternetConnection::IInternetConnectionService>().FromReference(
            m_Internet);
        m_Container.Bind<Kestrel::Template::Features::LiveOps::AutomaticDisplay::ILiveOpsAutomaticDisplaySystem>()
            .FromReference(m_Display);
        m_Container.Bind<Kestrel::Platform::Navigator::INavigator>().FromReference(m_Navigator);
        m_Container.Bind<Kestrel::Platform::PopupManager::IPopupManager>().FromReference(m_Popups);
        m_Container.Bind<Kestrel::Template::UserState::IUserStateSystem>().FromReference(m_UserState);
        m_Container.Bind<Kestrel::Template::Features::Downloading::IDownloadingService>().FromReference(m_Downloads);
        m_Container.Bind<Features::GameVisualRoutines::IGameVisualRoutinesService>()
            .To<Features::GameVisualRoutines::GameVisualRoutinesService>();
        m_Levels.Level = 11;
    }

    /// A child container gets analytics of its own, which keep its preprocessor no longer than it lives.
    void StartLeagues(Container& container)
    {
        if (&container != &m_Container)
            container.Bind<Kestrel::Platform::Analytics::IAnalyticsManager>().FromReference(
                container.Create<RecordedAnalytics>());
        Start<Features::NameGenerator::NameGeneratorInitCommand, LeaguesInitCommand>(container);
    }
    void StartLeagues() { StartLeagues(m_Container); }
    /// A new process on the same store, with rewards of its own.
    Container& Restart()
    {
        // The old process must be gone before the new one is built. A plain assignment would build
        // the new container first and have both alive on one store for a moment.
        m_Restarted.reset();
        m_Restarted = std::make_unique<Container>(&m_Container);
        // The rewards must be there before the leagues start, as the child has its own instead of
        // the parent's.
        Start<Kestrel::Template::Features::RewardsService::RewardsServiceInitCommand>(*m_Restarted);
        StartLeagues(*m_Restarted);
        return *m_Restarted;
    }
    void StartTutorial()
    {
        // Bound in the current container, so after a restart it must be called again to give the
        // new process its tutorial.
        Current().Bind<LeaguesTutorialService>().To<LeaguesTutorialService>();
        Current().Resolve<LeaguesTutorialService>().Init();
    }
    // The latest process. A reference resolved before Restart() belongs to the earlier one and
    // must not be used for the new state.
    Container& Current() { return m_Restarted ? *m_Restarted : m_Container; }
    ILeaguesService& Leagues() { return Current().Resolve<ILeaguesService>(); }
    /// As stored.
    static LeaguesServiceStorage Stored() { return *LeaguesServiceStorage::LoadModel(); }
    std::int64_t Now() const { return static_cast<std::int64_t>(Time::UtcNow().ToUnixSeconds()); }
    // The sum of the bots' points without the player's, a single number by which tests see whether
    // bots have earned anything.
    std::int64_t BotsTotal()
    {
        std::int64_t total = 0;
        for (const auto& participant : Leagues().GetParticipants())
            total += participant.IsPlayer() ? 0 : participant.Points();
        return total;
    }

    TestProfile m_Profile;
    TestProfileCatalogue m_Faces;
    TestInternetConnection m_Internet;
    Kestrel::Template::Features::LiveOps::AutomaticDisplay::EmptyLiveOpsAutomaticDisplaySystem m_Display;
    TestNavigator m_Navigator;
    RecordedPopups m_Popups;
    Kestrel::Template::UserState::EmptyUserStateSystem m_UserState;
    TestDownloads m_Downloads;
    std::unique_ptr<Container> m_Restarted;
};

TEST_F(LeaguesRulesTest, TheFirstLeagueIsBronzeFromTheLatestDailyRestartWithFourteenNamedBotsWithFaces)
{
    // One level short of the opening, so the start of the leagues creates nothing yet.
    m_Levels.Level = 10;
    StartLeagues();
    EXPECT_FALSE(Leagues().Started()) << "below the leagues' level";

    m_Levels.Level = 11;
    // The win that reaches level 11 is what starts the league, with no restart in between.
    m_Levels.OnWinLevelPostLevelUp.SafeInvoke({});
    ASSERT_TRUE(Leagues().Started());
    EXPECT_EQ(Leagues().GetLeagueType(), "Bronze");
    EXPECT_EQ(Leagues().GetLeagueNumber(), 1);
    // Monday 08:00 is the weekly restart, so this league began today at 08:00 and ends next Monday at 08:00.
    EXPECT_EQ(Stored().LeagueStartTimestamp(), Now() - 2 * 3600);
    EXPECT_EQ(Current().Resolve<ILeaguesTimeService>().GetLeagueFinishTimestamp(Stored().LeagueStartTimestamp()),
        Now() - 2 * 3600 + 7 * 24 * 3600);

    const auto participants = Leagues().GetParticipants();
    ASSERT_EQ(participants.size(), 15u);
    EXPECT_TRUE(participants[0].IsPlayer());
    EXPECT_EQ(participants[0].Name(), "Me");
    // A set drops repeated names, so its size of 14 at the end proves that no two bots share one.
    std::set<std::string> names;
    for (std::size_t i = 1; i < participants.size(); ++i) {
        EXPECT_FALSE(participants[i].IsPlayer());
        EXPECT_NE(participants[i].Name(), "Anna") << "not the player's own name";
        EXPECT_FALSE(participants[i].BotType().empty());
        EXPECT_GE(participants[i].AvatarIndex(), 1);
        EXPECT_GE(participants[i].ThemeIndex(), 1);
        names.insert(participants[i].Name());
    }
    EXPECT_EQ(names.size(), 14u);
    const auto ranking = Leagues().GetSortedAndZonedParticipants();
    // Three of the fifteen places lead up from a fresh league. Bronze is the lowest, so its
    // demotion zone is empty.
    EXPECT_EQ(ranking.SortedPromotionParticipants.size(), 3u);
    EXPECT_EQ(ranking.SortedDemotionParticipants.size(), 0u) << "nobody drops out of the lowest league";
}

// Runs the same first start at three moments around a restart on Monday at 10:00. Whatever the
// day, the first league must end on that weekday and hour and last two days or more.
TEST_F(LeaguesRulesTest, FirstWeekDurationsTableEndsOnAWeeklyRestart)
{
    m_Config.Set("LeaguesGeneralSettings",
        R"({"MinLevel": 11, "Leagues": ["Bronze", "Silver"], "StartDate": {"Day": "Monday", "Time": "10:00:00"}})");
    // Hours added to the starting Monday, the seconds between the league's start and now, and the
    // day of the cycle to be stored.
    const struct {
        int AddHours;
        std::int64_t StartBack;
        int StartDay;
    } cases[] = {
        {0, 0, 1}, // Monday 10:00 exactly: the league begins now
        {-1, 23 * 3600, 7}, // Monday 09:00: since Sunday 10:00, the seventh day of the cycle
        {2 * 24 + 5, 5 * 3600, 3}, // Wednesday 15:00: since Wednesday 10:00
    };
    m_Log.AllowError("PointsPerDayPerLeague");
    const DateTime monday = m_Clock.Utc;
    for (const auto& [hours, back, day] : cases) {
        SCOPED_TRACE(hours);
        // Counted from the saved Monday and not from the previous case, so the offsets don't add
        // up.
        m_Clock.Utc = monday.AddHours(hours);
        Container container(&m_Container);
        Start<Kestrel::Template::Features::RewardsService::RewardsServiceInitCommand>(container);
        StartLeagues(container);
        auto& time = container.Resolve<ILeaguesTimeService>();
        // Called directly, after the leagues' own start has already stored its values, so the
        // returned start and the stored day are those of this call.
        const auto start = time.StartFirstLeague();
        ASSERT_TRUE(start);
        EXPECT_EQ(*start, Now() - back);
        EXPECT_EQ(LeaguesTimeServiceStorage::LoadModel()->StartDay(), day);
        const std::int64_t end = time.GetLeagueFinishTimestamp(*start);
        EXPECT_EQ(LeaguesTime::Weekday(end), 1) << "ends on a Monday";
        EXPECT_EQ(LeaguesTime::SecondsOfDay(end), 10 * 3600);
        // Matters for day 7: from Sunday 10:00 the next restart is one day away, which is too
        // short, so that league has to run on to the Monday after.
        EXPECT_GE(end - *start, 2 * 24 * 3600);
        // Clears the store, as the next case would otherwise find this case's league and not start
        // a first one.
        Preferences::DeleteAll();
    }
}

TEST_F(LeaguesRulesTest, AfterThreeWeeksClosedOneFinishMovesThePlayerUpIntoTheCurrentPeriod)
{
    StartLeagues();
    const auto firstBots = Leagues().GetParticipants();
    const std::int64_t firstStart = Stored().LeagueStartTimestamp();
    // More than bots can earn in the time, which puts the player in the promotion zone whatever
    // they do.
    Current().Resolve<ILeaguesServiceDebugger>().SetUserPoints(1'000'000);
    m_Restarted.reset();

    // The league began on 5 January at 08:00, so by 26 January at 10:00 three weekly ends have
    // passed. One result and one step up to Silver must come of them, not three.
    m_Clock.Utc = m_Clock.Utc.AddDays(21);
    auto& restarted = Restart();
    auto& history = restarted.Resolve<ILeaguesHistoryService>();
    ASSERT_EQ(history.GetHistoryIds(), std::vector<std::int64_t>{1});
    EXPECT_EQ(history.GetFinishResult(1), LeaguesHistoryFinishResult::Promotion);
    EXPECT_EQ(Leagues().GetLeagueNumber(), 2);
    EXPECT_EQ(Leagues().GetLeagueType(), "Silver");
    EXPECT_EQ(Stored().LeagueStartTimestamp(), firstStart + 21 * 24 * 3600) << "the current period's start";
    // The bots of the new league are new people: none may carry a name from the first group.
    for (const auto& participant : Leagues().GetParticipants())
        for (const auto& former : firstBots)
            if (!participant.IsPlayer())
                EXPECT_NE(participant.Name(), former.Name());
    EXPECT_EQ(Leagues().GetParticipants()[0].Points(), 0);
    EXPECT_EQ(Leagues().GetParticipants().size(), 15u);

    // A start without a further end in between must leave the single result as it is.
    Restart();
    EXPECT_EQ(Current().Resolve<ILeaguesHistoryService>().GetHistoryIds().size(), 1u) << "no finish twice";
}

TEST_F(LeaguesRulesTest, ALeagueThatALoadBringsBackFinishesOnceMoreInPlaceOfItsWaitingResult)
{
    // Another device's state: league 1 running, and no history of its own, so a load leaves this device's history.
    StartLeagues();
    // The three stored texts are taken before the points are given, so they hold league 1 with a
    // player who has earned nothing.
    const std::string league = FeatureTest::Stored<LeaguesServiceStorage>();
    const std::string bots = FeatureTest::Stored<LeaguesBotsStorage>();
    const std::string time = FeatureTest::Stored<LeaguesTimeServiceStorage>();
    Current().Resolve<ILeaguesServiceDebugger>().SetUserPoints(1'000'000);
    m_Restarted.reset();
    // One day past the end of the seven-day league, so the restart finishes it as a promotion.
    m_Clock.Utc = m_Clock.Utc.AddDays(8);
    Restart();
    ASSERT_EQ(Current().Resolve<ILeaguesHistoryService>().GetHistoryIds(), std::vector<std::int64_t>{1});
    ASSERT_EQ(Current().Resolve<ILeaguesHistoryService>().GetFinishResult(1), LeaguesHistoryFinishResult::Promotion);

    // Loaded again, and killed before the reinitialisation saved the finish: the next start finishes it anew.
    m_Restarted.reset();
    // League, bots and time go back together, as they describe one state. The history is left out
    // on purpose and keeps its result for league 1.
    Store<LeaguesServiceStorage>(league);
    Store<LeaguesBotsStorage>(bots);
    Store<LeaguesTimeServiceStorage>(time);
    // The loaded league 1 is over by the clock as well, so it finishes a second time under an id
    // that the history already has.
    Restart();
    auto& history = Current().Resolve<ILeaguesHistoryService>();
    EXPECT_EQ(history.GetHistoryIds(), std::vector<std::int64_t>{1}) << "one result for one league";
    // With the old points gone the player is no longer promoted; a kept "Promotion" would mean
    // that the earlier result had not been replaced.
    EXPECT_NE(history.GetFinishResult(1), LeaguesHistoryFinishResult::Promotion)
        << "the result of the league as the player now has it, with none of the points of the replaced progress";
    EXPECT_EQ(Leagues().GetLeagueNumber(), 2);
    Restart();
    EXPECT_EQ(Current().Resolve<ILeaguesHistoryService>().GetHistoryIds(), std::vector<std::int64_t>{1});
}

TEST_F(LeaguesRulesTest, BotsEarnInRoundedStepsWhileClosedAndLevelStartsPullThemForward)
{
    StartLeagues();
    const std::int64_t before = BotsTotal();
    m_Restarted.reset();
    m_Clock.Utc = m_Clock.Utc.AddDays(1);
    Restart();
    const std::int64_t after = BotsTotal();
    // An average of more than 100 points for each of the 14 bots after one day.
    EXPECT_GT(after, before + 14 * 100) << "a day's acquisitions";
    // The player is in this list too and passes with no points; the bots' scores must be multiples
    // of ten.
    for (const auto& participant : Leagues().GetParticipants())
        EXPECT_EQ(participant.Points() % 10, 0) << participant.Name();

    // The template pulls one bot at the second level start and two at the fourth.
    const std::int64_t beforeStarts = BotsTotal();
    auto& bots = static_cast<LeaguesBotsService&>(Current().Resolve<ILeaguesBotsService>());
    // The first level start pulls nobody, so the sum must not move before the second one.
    bots.IncreaseImmediateDistributionAttempt();
    EXPECT_EQ(BotsTotal(), beforeStarts);
    bots.IncreaseImmediateDistributionAttempt();
    EXPECT_GT(BotsTotal(), beforeStarts);
}

TEST_F(LeaguesRulesTest, ARoundingValueOfZeroGivesNoPointsAndDividesNothing)
{
    // The daily points are set to 500, so bots would earn over three days if the rounding value of
    // zero didn't hold them at nothing.
    m_Config.Set("LeaguesBotsGeneralSettings", R"({"PointsPerDayPerLeague": {"Bronze": 500}, "RoundingValue": 0})");
    m_Log.ExpectError("RoundingValue can't be 0");
    m_Log.AllowError("PointsPerDayPerLeague");
    StartLeagues();
    Skip(3 * 24 * 3600);
    // Asks for the progress directly, so the zero below is the result of a calculation and not of
    // a check that hasn't run.
    Current().Resolve<ILeaguesBotsService>().CheckBotsProgress();
    EXPECT_EQ(BotsTotal(), 0);
}

TEST_F(LeaguesRulesTest, OfflineTheStandingStaysFrozenAndTiesPutThePlayerFirst)
{
    StartLeagues();
    auto& debugger = Current().Resolve<ILeaguesServiceDebugger>();
    // With the bots at zero and the player without points, all fifteen are level and the order
    // rests on the tie rule alone.
    debugger.ResetBotsScore();
    auto ranking = Leagues().GetSortedAndZonedParticipants();
    EXPECT_TRUE(ranking.SortedPromotionParticipants[0].IsPlayer()) << "a tie puts the player above bots";

    m_Internet.Set(false);
    // The bots' progress is worked out for two days ahead while the connection is off. The points
    // are earned but held back from the standing.
    Current().Resolve<ILeaguesBotsServiceDebugger>().CheckBotsProgressForConcreteTime(Now() + 2 * 24 * 3600);
    ranking = Leagues().GetSortedAndZonedParticipants();
    EXPECT_TRUE(ranking.SortedPromotionParticipants[0].IsPlayer()) << "the bots' gains wait for the connection";
    EXPECT_EQ(Leagues().GetOnlinePlayersCount(), 1);

    // No time passes and no further check runs here: the return of the connection alone brings the
    // held gains into the ranking.
    m_Internet.Set(true);
    ranking = Leagues().GetSortedAndZonedParticipants();
    EXPECT_FALSE(ranking.SortedPromotionParticipants[0].IsPlayer());
}

TEST_F(LeaguesRulesTest, ATablesRowsTakeTheirZonesColoursWhileTheTableIsHidden)
{
    // The league's screen sets its table up and draws it while it is hidden: each card must be in its zone's colour
    // by then, not only once it shows.
    StartLeagues();
    Current().Resolve<ILeaguesServiceDebugger>().ResetBotsScore();
    const Stage stage(Current());
    // A scene whose root is invisible from the start, so the table's rows are made and filled
    // without having been drawn.
    Resources::Override("HiddenTable.qml",
        "import QtQuick; import Wayfarer; Item { width: 900; height: 2000; visible: false; LeaguesTable { "
        "anchors.fill: parent } }");
    const SceneObject hidden = Instantiate("HiddenTable", {}, &Current());
    const auto table = hidden.GetInChildren<LeaguesMembersScroll>();
    ASSERT_TRUE(table);
    // Compares the card's own property, which can be read while nothing is on the screen. The top
    // colour of its tone is enough to tell the zones apart.
    const auto colourOf = [](const Ref<LeaguesMembersItem>& row) {
        const auto* card = row->Object().GetInChildren<Picture>().Get();
        return card->property("tone").value<QJSValue>().property("top").toString().toStdString();
    };
    const auto colours = [&] {
        std::vector<std::string> shown;
        for (const auto& row : table->Items())
            shown.push_back(row == table->PlayerItem() ? "player" : colourOf(row));
        return shown;
    };

    table->Setup(Leagues().GetSortedAndZonedParticipants(), true);
    const auto online = colours();
    ASSERT_EQ(online.size(), 15u);
    EXPECT_EQ(online[0], "player") << "a tie puts the player first";
    // Places 0 to 2 are the promotion zone and 3 to 14 the rest, as Bronze has no demotion zone.
    // The player takes place 0, which leaves rows 1 and 2 to compare.
    EXPECT_EQ(online[1], online[2]) << "both in the promotion zone";
    EXPECT_NE(online[2], online[3]) << "the promotion zone ends at the third place";
    EXPECT_EQ(online[3], online[14]);

    // The same standing set up as offline. Rows that already exist must change their colours, not
    // just newly made ones.
    table->Setup(Leagues().GetSortedAndZonedParticipants(), false);
    const auto offline = colours();
    EXPECT_NE(offline[1], online[1]);
    EXPECT_NE(offline[3], online[3]);
    EXPECT_EQ(offline[1], offline[14]) << "offline, every bot alike";

    // Showing the table must not repaint it: the colours from the hidden setup have to be final.
    hidden.SetActive(true);
    StepFrames(2);
    EXPECT_EQ(colours(), offline) << "the same once shown";
}

TEST_F(LeaguesRulesTest, RewardsAddPointsAndPlacesAndTheFirstTryDoublesLevelPoints)
{
    StartLeagues();
    std::vector<LeaguesCurrencyChangeData> changes;
    Leagues().OnLeagueCurrencyChanged.Subscribe(
        this, [&](const LeaguesCurrencyChangeData& change) { changes.push_back(change); });
    m_Levels.Level = 12;
    Rewards().Collect("Level_reward", {{"LeaguesPoints", 30}});
    // 30 points at the first try's multiplier of two.
    EXPECT_EQ(Leagues().GetParticipants()[0].Points(), 60) << "won at the first try";
    // With an attempt behind it the level is no longer a first try, so 30 points stay 30 and 60
    // becomes 90.
    m_Levels.ChangeAttempt("test", 1);
    m_Levels.OnLevelStarted.SafeInvoke({});
    Rewards().Collect("Level_reward", {{"LeaguesPoints", 30}});
    EXPECT_EQ(Leagues().GetParticipants()[0].Points(), 90) << "a retry counts once";

    // Takes ten places from the three there are. The change is reported as 3 to 0, the part that
    // took effect, and the stored number doesn't go below zero.
    Rewards().Collect("test_reward", {{"PromotionZonePlaces", -10}});
    // Two rewards of points and one of places, each reported once.
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes.back().OldValue, 3);
    EXPECT_EQ(changes.back().NewValue, 0);
    EXPECT_EQ(Stored().AvailablePromotionPlaces(), 0);
}

TEST_F(LeaguesRulesTest, TheTutorialScoresAreGivenOnceEvenWithMoreScoresThanBots)
{
    std::string scores = "[";
    // Twenty scores, 100, 110 and so on up to 290, for a league with 14 bots; the six left over
    // must do no harm.
    for (int i = 0; i < 20; ++i)
        scores += (i ? ", " : "") + std::to_string(100 + i * 10);
    m_Config.Set("LeaguesTutorialSettings", R"({"FirstLeagueBotsScores": )" + scores + "]}");
    StartLeagues();
    StartTutorial();
    const std::int64_t given = BotsTotal();
    // The lowest score is 100, so 14 bots with a score each have 1400 points or more between them.
    EXPECT_GE(given, 100 * 14);

    m_Restarted.reset();
    Restart();
    StartTutorial();
    // A second gift would add another 1400 at least. The bound leaves room for points that bots
    // earn in the ordinary way.
    EXPECT_LT(BotsTotal(), given + 100 * 14) << "not given again";
}

TEST_F(LeaguesRulesTest, ALoadedStateFromBeforeTheLeaguesOpenedEndsTheLeagueInMemoryAndKeepsItOffTheDisk)
{
    StartLeagues();
    StartTutorial();
    // Makes sure that there is something to lose, so the empty list further down proves that the
    // old bots have gone.
    ASSERT_GT(BotsTotal(), 0);

    // Another device's state, saved before the leagues opened, as a load writes it.
    Store<LeaguesServiceStorage>("{}");
    Store<LeaguesBotsStorage>("{}");
    Store<LeaguesTimeServiceStorage>("{}");
    // The loaded player is below the opening level, so the reinitialisation has no reason to begin
    // a new league.
    m_Levels.Level = 10;
    Reinitialize();
    EXPECT_FALSE(Leagues().Started());
    EXPECT_TRUE(Leagues().GetParticipants().empty());
    // The league in memory ends without a save: the store must still hold exactly the text that
    // the load wrote.
    EXPECT_EQ(FeatureTest::Stored<LeaguesServiceStorage>(), "{}")
        << "the old league is not saved over the loaded state";
    EXPECT_EQ(FeatureTest::Stored<LeaguesBotsStorage>(), "{}");

    // As the leagues open again, the loaded state gets a first league of its own.
    m_Levels.Level = 11;
    // Goes through the ordinary start. Number 1 shows that nothing of the replaced league was
    // carried over into the new one.
    Leagues().TryLoadOrStartNewLeague();
    ASSERT_TRUE(Leagues().Started());
    EXPECT_EQ(Leagues().GetLeagueNumber(), 1);
    EXPECT_EQ(Leagues().GetParticipants().size(), 15u);
}

TEST_F(LeaguesRulesTest, ARankLossWarningGoesWithTheLeagueThatALoadedStateDoesNotHave)
{
    StartLeagues();
    // Position 0 is first place, from which the player can be overtaken.
    Current().Resolve<ILeaguesServiceDebugger>().MovePlayerToPosition(0);
    // A day of the bots' points, while the game is closed, overtakes the player.
    m_Restarted.reset();
    m_Clock.Utc = m_Clock.Utc.AddDays(1);
    Restart();
    auto& warnings = Current().Resolve<LeaguesRankLossWarningService>();
    ASSERT_TRUE(warnings.RankLossWarningData());

    Store<LeaguesServiceStorage>("{}");
    Store<LeaguesBotsStorage>("{}");
    Store<LeaguesTimeServiceStorage>("{}");
    // Below the leagues' level, so no new league comes in place of the old one and gives the
    // warning a fresh cause.
    m_Levels.Level = 7;
    Reinitialize();
    // Asked of the same service object as before the load, so it must have dropped the warning it
    // held in memory.
    EXPECT_FALSE(warnings.RankLossWarningData());
}

TEST_F(LeaguesRulesTest, TheGardensDisplayThatALoadOvertookOpensNoScreenForALeagueThatIsGone)
{
    StartLeagues();
    // 17000 points pass Bronze's first two steps, at 4900 and 16800, and give the garden something
    // to show.
    Current().Resolve<ILeaguesServiceDebugger>().SetUserPoints(17000);
    auto& display = Current().Resolve<LeaguesAutomaticDisplaySystem>();
    ASSERT_TRUE(display.CanBeDisplayed("EnterLobby")) << "two steps wait";
    // Takes the place of the league's screen. It counts the openings and completes each operation
    // at once, so a run doesn't wait for it.
    struct Screen final : ILeaguesSystemTransformationActor, Owner {
        int Opened = 0;
        int Order() const override { return 0; }
        const Owner& ActorOwner() const override { return *this; }
        std::optional<Task<>> StartTransformation(LeaguesSystemTransformation transformation, const Json&) override
        {
            Opened += transformation == LeaguesSystemTransformation::OpenLeagueScreen ? 1 : 0;
            return Task<>{};
        }
        std::optional<Task<>> FinishTransformation(LeaguesSystemTransformation, const Json&) override
        {
            return Task<>{};
        }
    } screen;
    Current().Resolve<ILeaguesSystem>().RegisterTransformationActor(screen);

    // While the displays ahead of it in the queue show, a sign-in loads a state from before the leagues opened.
    Store<LeaguesServiceStorage>("{}");
    Store<LeaguesBotsStorage>("{}");
    Store<LeaguesTimeServiceStorage>("{}");
    m_Levels.Level = 10;
    Reinitialize();
    // CanBeDisplayed said yes before the load. Display must look at the state again when its turn
    // comes and not rely on that answer.
    const auto result = Await(display.Display("EnterLobby"), 1);
    EXPECT_FALSE(result.Displayed);
    EXPECT_EQ(screen.Opened, 0) << "no screen for a league that the loaded state doesn't have";
}

TEST_F(LeaguesRulesTest, AnalyticsTellSessionsPeriodsCurrenciesAndTheFirstTryMultiplier)
{
    StartLeagues();
    EXPECT_TRUE(m_Analytics.Events("lg_ses_started").empty()) << "no league before this start";
    // The period's event has to name the league type, here the first one.
    EXPECT_EQ(m_Analytics.Last("lg_period_started").at("lg_period").find("\"Bronze\"") != std::string::npos, true);
    const auto minutesLeft = [](const RecordedAnalytics::Params& event) {
        return Json::Parse(event.at("lg_status"))["t_left"].AsLong();
    };
    // In minutes: the first league began at this Monday's restart, 08:00, and ends at the next one.
    EXPECT_EQ(minutesLeft(m_Analytics.Last("lg_period_started")), 7 * 24 * 60 - 2 * 60);
    Rewards().Collect("Level_reward", {{"LeaguesPoints", 30}});
    const auto change = m_Analytics.Last("balance_changed");
    EXPECT_EQ(change.at("model"), "LeaguesPointsUserModel");
    // The whole text is compared. At level 11 the 30 points stay 30, where the same reward at
    // level 12 counts double in the test of the rewards.
    EXPECT_EQ(change.at("diff"), R"({"Amount":{"new":30,"old":0}})");
    // The multiplier is told with the change even here, where it adds nothing.
    EXPECT_NE(change.at("extraParams").find("first_try_mult"), std::string::npos);

    m_Analytics.Clear();
    Current().Resolve<ILeaguesServiceDebugger>().SetUserPoints(1'000'000);
    // Silver starts now, still on 5 January, and eight days later it is over. The restart
    // therefore finds a league to finish and one to begin.
    Current().Resolve<ILeaguesServiceDebugger>().ChangeLeague("Silver", LeaguesHistoryFinishResult::Promotion);
    m_Restarted.reset();
    m_Clock.Utc = m_Clock.Utc.AddDays(8);
    m_Analytics.Clear();
    auto& restarted = Restart();
    // A restarted process records its analytics in a manager of its own, not in m_Analytics, so
    // its events are read from there.
    auto& analytics =
        static_cast<RecordedAnalytics&>(restarted.Resolve<Kestrel::Platform::Analytics::IAnalyticsManager>());
    auto names = analytics.Names();
    // Leaves the leagues' events and the balance changes, whose order is the point; events of
    // other features would come in between.
    std::erase_if(names, [](const std::string& name) { return !name.starts_with("lg_") && name != "balance_changed"; });
    ASSERT_GE(names.size(), 4u);
    EXPECT_EQ(names[0], "lg_ses_started");
    const auto completed = std::ranges::find(names, "lg_period_completed");
    ASSERT_NE(completed, names.end());
    // The finished period is told first, then the loss of its points, then the new period.
    // Directly after "completed" the points go.
    EXPECT_EQ(*(completed + 1), "balance_changed");
    EXPECT_LT(completed, std::ranges::find(names, "lg_period_started"));
    EXPECT_EQ(analytics.Last("balance_changed").at("reason"), "LeaguesPoints_used");
    // The session shows the league as it was stored, before its countdown runs; the finished one has no time left.
    EXPECT_EQ(minutesLeft(analytics.Last("lg_ses_started")), 0);
    EXPECT_EQ(minutesLeft(analytics.Last("lg_period_completed")), 0);
    // It is Tuesday, 13 January, 10:00: five days and 22 hours before the next end, 8520 minutes.
    EXPECT_EQ(minutesLeft(analytics.Last("lg_period_started")), 5 * 24 * 60 + 22 * 60) << "to Monday 19 January, 08:00";
}

TEST_F(LeaguesRulesTest, DamagedSettingsStartNoLeague)
{
    // No list of leagues, an empty list, and a start date that can't be read: "Moonday" is no
    // weekday, and "8:00" has no seconds.
    const char* damaged[] = {R"({"MinLevel": 11})", R"({"MinLevel": 11, "Leagues": []})",
        R"({"MinLevel": 11, "Leagues": ["Bronze"], "StartDate": {"Day": "Moonday", "Time": "8:00"}})"};
    for (const char* settings : damaged) {
        SCOPED_TRACE(settings);
        m_Config.Set("LeaguesGeneralSettings", settings);
        // A new container for each text, so a league or settings kept by one case can't help the
        // next.
        Container container(&m_Container);
        Start<Kestrel::Template::Features::RewardsService::RewardsServiceInitCommand>(container);
        StartLeagues(container);
        EXPECT_FALSE(container.Resolve<ILeaguesService>().Started());
    }
    // Without general settings the feature isn't merely unstarted, it isn't available at all.
    m_Config.Set("LeaguesStartingSettings", "null");
    m_Config.Remove("LeaguesGeneralSettings");
    Container container(&m_Container);
    Start<Kestrel::Template::Features::RewardsService::RewardsServiceInitCommand>(container);
    StartLeagues(container);
    EXPECT_FALSE(container.Resolve<ILeaguesService>().Available());
}

TEST_F(LeaguesRulesTest, TheWinThatOpensThemIsTheLastToCountDownAndHasNoInterstitialsAfterItsEmotion)
{
    using namespace Features::MahjongGameWinPopup;
    using enum MahjongGameWinPopupAdvertisingPlaces;
    StartLeagues();
    auto& participant = m_Container.Resolve<IMahjongGameWinPopupSubPopupParticipant>();
    auto& condition = m_Container.Resolve<IMahjongGameWinPopupAdvertisingCondition>();
    // The three places joined as flags into one number. A place added, dropped or renumbered
    // changes it.
    EXPECT_EQ(static_cast<int>(condition.Places()), 22);

    const struct {
        int Level;
        bool IsAvailable, CountsDown, AllowsAds;
    } cases[] = {{10, false, true, true}, {11, true, true, false}, {12, true, false, true}};
    for (const auto& [level, isAvailable, countsDown, allowsAds] : cases) {
        SCOPED_TRACE(level);
        m_Levels.Level = level;
        EXPECT_EQ(m_Container.Resolve<ILeaguesService>().Available(), isAvailable);
        EXPECT_EQ(!participant.GetAssetNameAndPriority(MahjongGameWinPopupSubPopupsTypes::PreLeagues).Path.empty(),
            countsDown);
        // A kind of sub-popup that isn't the leagues' own must get an empty path at every level.
        EXPECT_EQ(participant.GetAssetNameAndPriority(MahjongGameWinPopupSubPopupsTypes::Offer).Path, "");
        EXPECT_EQ(condition.TryPass(GoToLobby), allowsAds);
        // Not one of the three places, so it passes even at level 11.
        EXPECT_TRUE(condition.TryPass(EmotionEnded));
    }

    // The level is still 12 here, so the missing settings alone make the leagues unavailable.
    m_Config.Remove("LeaguesGeneralSettings");
    EXPECT_FALSE(m_Container.Resolve<ILeaguesService>().Available()) << "without their settings";
}

TEST_F(LeaguesRulesTest, TheGardenListsEachReachedStepOnceForItsStageAndItsRewardThenTheScoreBeyond)
{
    StartLeagues();
    auto& gardens = Current().Resolve<LeaguesGardensService>();
    // The smallest group that can tell the cases apart: a player and one bot, whose live and
    // offline points differ.
    const auto group = [](std::int64_t player, std::int64_t live, std::int64_t offline) {
        std::vector<LeaguesParticipantReadonlyData> all;
        all.emplace_back(std::make_shared<LeaguesParticipantData>(LeaguesParticipantData{
            .ParticipantType = LeaguesParticipantType::Player, .Points = player, .OfflinePoints = 0}));
        all.emplace_back(
            std::make_shared<LeaguesParticipantData>(LeaguesParticipantData{.Points = live, .OfflinePoints = offline}));
        return all;
    };
    using Points = std::vector<std::tuple<std::int64_t, int, int, bool>>;
    // Reduces each checkpoint to score, stage, reward index and whether it has rewards, so that
    // whole lists compare in one line. No progress gives an empty list.
    const auto checkpoints = [](const std::optional<LeaguesGardensNewProgress>& progress) {
        Points points;
        for (const auto& point : progress ? progress->AvailableCheckpoints : std::vector<LeaguesGardensCheckpoint>{})
            points.emplace_back(point.Score, point.GardenStageIndex, point.RewardIndex, point.Rewards.has_value());
        return points;
    };

    // Bronze's steps are at 4900, 16800, 28400 and 34200.
    const auto fresh = gardens.AnalyzeProgress("Bronze", 7, group(1000, 19000, 0), true);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->ScoreTargets, (std::vector<std::int64_t>{4900, 16800, 28400, 34200}));
    // Together 1000 + 19000 = 20000, which passes the steps at 4900 and 16800 but not 28400. The
    // last entry is the score itself, with -1 for both stage and reward.
    EXPECT_EQ(checkpoints(fresh), (Points{{4900, 0, 0, true}, {16800, 1, 1, true}, {20000, -1, -1, false}}));
    // Offline the sum is 1000 + 3000 = 4000, short of the first step at 4900, so the score is the
    // one entry.
    EXPECT_EQ(checkpoints(gardens.AnalyzeProgress("Bronze", 7, group(1000, 19000, 3000), false)),
        (Points{{4000, -1, -1, false}}))
        << "offline, the bots' frozen points count, and the player's live ones";

    // Both stages have been played but just the first reward taken. The step at 4900 drops out,
    // and the one at 16800 stays for its reward, with -1 for the stage.
    gardens.SetGardenAppliedStage(7, 1);
    gardens.SetCollectedRewardIndex(7, 0);
    EXPECT_EQ(checkpoints(gardens.AnalyzeProgress("Bronze", 7, group(1000, 19000, 0), true)),
        (Points{{16800, -1, 1, true}, {20000, -1, -1, false}}))
        << "the stage was played, its box not opened";
    gardens.SetCollectedRewardIndex(7, 1);
    // With all rewards taken and 20000 already seen, the same group has no progress to show, which
    // is an empty optional and not an empty list.
    gardens.SetObservedScore(7, 20000);
    EXPECT_FALSE(gardens.AnalyzeProgress("Bronze", 7, group(1000, 19000, 0), true)) << "nothing new";
    m_Log.ExpectError("No upgrade steps found for league type Nowhere");
    m_Log.ExpectError("Progress info is null");
    // An unknown league type ends in the same empty optional, but with two logged errors to tell
    // it from "nothing new".
    EXPECT_FALSE(gardens.AnalyzeProgress("Nowhere", 7, group(1000, 19000, 0), true));
}

TEST_F(LeaguesRulesTest, FinishedLeaguesShowTheirResultsInOrderWithTheRewardsOfARewardedPlaceAndWaitOfflineWhole)
{
    StartLeagues();
    auto& debugger = Current().Resolve<ILeaguesServiceDebugger>();
    auto& history = Current().Resolve<ILeaguesHistoryService>();
    auto& popups = Current().Resolve<ILeaguesPopupsSystem>();
    // First place in Bronze and then last place in Silver leave two results of opposite kinds, one
    // with rewards and one without.
    debugger.MovePlayerToPosition(0);
    debugger.ChangeLeague("Silver", LeaguesHistoryFinishResult::Promotion);
    debugger.MovePlayerToPosition(14);
    debugger.ChangeLeague("Bronze", LeaguesHistoryFinishResult::Demotion);
    ASSERT_EQ(history.GetHistoryIds().size(), 2u);
    // The same feature by its class, which has the questions of the automatic display, while the
    // interface above shows the popups.
    auto& display = Current().Resolve<LeaguesPopupsSystem>();
    EXPECT_TRUE(display.CanBeDisplayed("EnterLobby"));
    EXPECT_FALSE(display.CanBeDisplayed("BeforeTryAgain"));

    m_Internet.Set(false);
    Await(popups.ShowLeaguesFinishPopups());
    // One popup for the missing connection stands for both results, and neither result is taken
    // out of the history by it.
    EXPECT_EQ(m_Popups.Asked, (std::vector<std::pair<std::string, int>>{{"Leagues/Popups/Finish/OfflineLeague", -1}}));
    EXPECT_EQ(history.GetHistoryIds().size(), 2u) << "offline, every result waits";

    m_Popups.Asked.clear();
    m_Internet.Set(true);
    Await(popups.ShowLeaguesFinishPopups());
    // Oldest result first: the promotion with its rewards, then the demotion alone. The popups
    // return null here, and the queue has to go on regardless.
    EXPECT_EQ(m_Popups.Asked,
        (std::vector<std::pair<std::string, int>>{{"Leagues/Popups/Finish/MoveToNextLeague", -1},
            {"Leagues/Popups/Finish/RewardsForLeague", 1}, {"Leagues/Popups/Finish/MoveToPreviousLeague", -1}}))
        << "first place's look of the rewards; nothing for a demotion";
    // A shown result leaves the history, so nothing asks to be displayed when the lobby is entered
    // next.
    EXPECT_FALSE(history.HasIds());
    EXPECT_FALSE(display.CanBeDisplayed("EnterLobby"));
}

TEST_F(LeaguesRulesTest, WhileALoadedStateReplacesThePlayersNoResultOfTheReplacedHistoryShowsAndNoneLeavesIt)
{
    StartLeagues();
    auto& history = Current().Resolve<ILeaguesHistoryService>();
    auto& popups = Current().Resolve<ILeaguesPopupsSystem>();
    Current().Resolve<ILeaguesServiceDebugger>().ChangeLeague("Silver", LeaguesHistoryFinishResult::Promotion);
    ASSERT_TRUE(history.HasIds());

    // From this signal until the opposite one the history belongs to a state that is being
    // replaced.
    m_UserState.NavigateToReinitializationScene.SafeInvoke();
    Await(popups.ShowLeaguesFinishPopups());
    EXPECT_TRUE(m_Popups.Asked.empty());
    // The refused request must not use the result up: showing normally removes it, and it would be
    // lost unseen.
    EXPECT_TRUE(history.HasIds());

    // Back on the loaded state, its own history shows.
    m_UserState.NavigateFromReinitializationScene.SafeInvoke();
    // The same call on the same service works again, so the block lasts no longer than the
    // reinitialisation.
    Await(popups.ShowLeaguesFinishPopups());
    EXPECT_FALSE(m_Popups.Asked.empty());
    EXPECT_FALSE(history.HasIds());
}

} // namespace
} // namespace Testing
