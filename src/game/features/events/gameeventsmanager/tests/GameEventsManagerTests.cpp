/*
 * Exercises the events manager through its interfaces, with two scripted participants and a clock
 * that the tests move. The fixture's container keeps the configs and level events, while a child
 * container holds one run of the game. Replacing that child stands for a restart, so whatever the
 * services remember afterwards has to come from saved models. The tests send declines, game starts
 * and level starts, then compare which participants are on offer and, in places, the stored model.
 */
#include "game/features/events/gameeventsmanager/GameEventsManagerInitCommand.h"
#include "game/features/events/gameeventsmanager/GameEventsManagerUserModel.h"
#include "game/features/events/gameeventsmanager/IGameEventsManagerService.h"
#include "kestrel/template/liveops/activation/ILiveOpsActivationService.h"
#include "support/FeatureTest.h"
#include "support/LiveOpsCommands.h"
#include "support/TestConfigService.h"
#include "support/TestLevelServices.h"

namespace Testing {
namespace {

using namespace Features::GameEventsManager;

constexpr double Hour = 3600;

struct TestEvent : IGameEventsManagerParticipant {
    explicit TestEvent(std::string id) : Id(std::move(id)) {}

    std::string EventId() const override { return Id; }
    bool IsAvailable() const override { return IsOffered; }
    void MakeUnavailable() override { IsOffered = false; }
    // True only on the change from not offered to offered; a refusing event short-circuits and
    // keeps its state.
    bool TryToMakeAvailable() override { return Agrees && !std::exchange(IsOffered, true); }
    void StartEvent() override { ++Starts; }

    std::string Id;
    bool Agrees = true;
    bool IsOffered = false;
    int Starts = 0;
};

/// The clock starts at 10:00. One of the events A and B is offered at a time, until it is declined twice.
class GameEventsManagerTest : public FeatureTest {
protected:
    GameEventsManagerTest()
    {
        m_Container.Bind<Kestrel::Template::Configs::IConfigService>().FromReference(m_Config);
        m_Container.Bind<Kestrel::Template::Features::Downloading::IDownloadingService>().To<TestDownloads>();
        m_Container.Bind<Features::Levels::ILevelsService>().FromReference(m_Levels);
        Configure("ResetTimeShift", 0);
    }

    // Each call rebuilds the whole value, so a setting changed by an earlier call returns to its
    // default.
    void Configure(std::string_view name, int value)
    {
        // "Nobody" has no registered participant, so the queue begins with an entry that must be
        // passed over.
        Json settings = Json::Parse(R"({"CountOfActiveEvents": 1, "DisinterestedCount": 2, "WinSequenceSkipCount": 2,
            "EventsQueue": ["Nobody", "A", "B"]})");
        settings[name] = value;
        // This set comes first and has no queue, so the expected offers must come from the second
        // one.
        const Json never = Json::Parse(R"({"AvailabilityConditions": ["[*never;=;1]"]})");
        m_Config.Set("GameEventsManager", Json::Object({{"SettingsSets", Json::Array({never, settings})}}).Dump());
    }

    void StartGame()
    {
        // Destroys the previous run before building the next, which makes a repeated call a
        // restart.
        m_Run.emplace(&m_Container);
        Await(StartWithLiveOps<GameEventsManagerInitCommand>(&*m_Run));
        // The participants outlive a run, so their offers are cleared by hand; Agrees keeps what
        // the test chose.
        m_A.IsOffered = m_B.IsOffered = false;
        Manager().RegisterParticipant(m_A);
        Manager().RegisterParticipant(m_B);
        Activate();
    }

    IGameEventsManagerService& Manager() { return m_Run->Resolve<IGameEventsManagerService>(); }
    void Activate()
    {
        m_Run->Resolve<Kestrel::Template::Features::LiveOps::Activation::ILiveOpsActivationService>().Activate();
    }
    std::string Offered() const { return std::string(m_A.IsOffered ? "A" : "") + (m_B.IsOffered ? "B" : ""); }

    std::string OfferedAtNextLevel()
    {
        m_Levels.OnLevelStarted.SafeInvoke({});
        return Offered();
    }

    // Two declines reach the configured DisinterestedCount of 2.
    void Refuse(const std::string& eventId)
    {
        Manager().DeclineEvent(eventId);
        Manager().DeclineEvent(eventId);
    }

    // These initialisers run before the constructor body, which binds both objects.
    TestConfigService& m_Config = m_Container.Create<TestConfigService>();
    TestLevels& m_Levels = m_Container.Create<TestLevels>();
    TestEvent m_A{"A"};
    TestEvent m_B{"B"};
    // Declared last and so destroyed first, while the participants registered with it still exist.
    std::optional<Container> m_Run;
};

TEST_F(GameEventsManagerTest, EventsTakeTurnsAndDeclinesLastADay)
{
    StartGame();
    // Another activation must not start A again; the count of 1 below checks it.
    Activate();
    Manager().DeclineEvent("A");
    EXPECT_EQ(OfferedAtNextLevel(), "A");
    EXPECT_EQ(m_A.Starts, 1);
    Manager().DeclineEvent("A");
    // The second decline withdraws A at once, but B has to wait for the next level start.
    EXPECT_EQ(Offered(), "");
    EXPECT_EQ(OfferedAtNextLevel(), "B");
    Refuse("B");

    // 10:00 plus 13.9 hours is 23:54, still the same day; another 0.2 hours leads to 00:06.
    Skip(13.9 * Hour);
    StartGame();
    EXPECT_EQ(OfferedAtNextLevel(), "");
    Skip(0.2 * Hour);
    EXPECT_EQ(OfferedAtNextLevel(), "A") << "midnight passed while the game ran";

    // A goes on refusing from here, which is why B is expected even after the later midnight.
    m_A.IsOffered = m_A.Agrees = false;
    Manager().MakeEventUnavailable("A");
    EXPECT_EQ(OfferedAtNextLevel(), "B");
    Refuse("B");
    // With no run alive during the skip, the new day has to be recognised from the saved cycle
    // start.
    m_Run.reset();
    Skip(24 * Hour);
    StartGame();
    EXPECT_EQ(Offered(), "B") << "midnight passed while it was closed";
}

TEST_F(GameEventsManagerTest, AGameInProgressComesBackFirstWhateverItsDeclines)
{
    StartGame();
    Manager().StartGame("B");
    Refuse("A");
    ASSERT_EQ(OfferedAtNextLevel(), "B");
    Manager().StartGame("B");
    Manager().StartGame("B");
    Refuse("B");
    EXPECT_THAT(Stored<GameEventsManagerUserModel>(), testing::HasSubstr(R"("ActiveEvents":["B","B"])"));

    StartGame();
    EXPECT_EQ(Offered(), "B");
    Manager().EndGame("B");
    StartGame();
    // With the game ended, nothing overrides the two declines that both A and B have.
    EXPECT_EQ(Offered(), "");
}

TEST_F(GameEventsManagerTest, ALoadedStateIsTakenUpByTheNextActivation)
{
    StartGame();
    // "Gone" matches no participant: activation drops it from the saved list and offers B,
    // although A is earlier in the queue.
    Store<GameEventsManagerUserModel>(R"({"ActiveEvents":["Gone","B"]})");
    m_A.IsOffered = false;
    Reinitialize();
    Activate();
    EXPECT_EQ(Offered(), "B");
    EXPECT_THAT(Stored<GameEventsManagerUserModel>(), testing::HasSubstr(R"("ActiveEvents":["B"])"));
}

TEST_F(GameEventsManagerTest, TheEndOfTheQueueIsForgivenWhenNothingIsLeft)
{
    Configure("LastEventsLoopCount", 1);
    StartGame();
    Refuse("A");
    Refuse("B");
    // Both events have used up their declines, yet a loop count of 1 brings back the last queue
    // entry, B, and not A.
    EXPECT_EQ(OfferedAtNextLevel(), "B");
}

TEST_F(GameEventsManagerTest, TheCycleStartsAtTheShiftInLocalTimeEvenANegativeOne)
{
    // Local time becomes 23:30. A shift of -600 means 23:50, not yet reached, so that cycle began
    // the day before, while -3600 means 23:00, already past.
    m_Clock.Offset = TimeSpan::FromHours(13.5);
    const std::pair<int, DateTime> cases[] = {
        {10800, {2026, 1, 5, 3}}, {-3600, {2026, 1, 5, 23}}, {-600, {2026, 1, 4, 23, 50}}, {2 * 86400, {2026, 1, 5}}};
    for (const auto& [shift, start] : cases) {
        Configure("ResetTimeShift", shift);
        StartGame();
        EXPECT_EQ(GameEventsManagerUserModel::LoadModel()->LastCycleStartDateTime(), start) << shift;
    }
}

TEST_F(GameEventsManagerTest, AnOfferedEventSkipsWinsBetweenItsShowings)
{
    StartGame();
    std::string shown;
    for (int win = 0; win < 5; ++win) {
        shown += m_Run->Resolve<IGameEventsManagerSystem>().IsCanBeShownInWinPopup("A") ? "y" : "n";
        // The restart offers A again, so the pattern holds only if the saved counter survives both
        // the reload and the new announcement.
        StartGame();
    }
    EXPECT_EQ(shown, "ynnyn");
}

TEST_F(GameEventsManagerTest, NothingIsOfferedUntilThereAreSettings)
{
    m_Log.ExpectError(R"(No Remote configs "SettingsSets" for GameEventsManager!)");
    m_Log.ExpectError(R"(Can't read "GameEventsManager")");
    for (const char* value : {"null", "{}", R"({"SettingsSets": [{)"}) {
        m_Config.Set("GameEventsManager", value);
        StartGame();
        EXPECT_EQ(OfferedAtNextLevel(), "") << value;
    }
    Configure("CountOfActiveEvents", 2);
    m_Config.Update();
    // No restart here: the running game takes up the new settings, and a count of 2 puts both
    // events on offer.
    Activate();
    EXPECT_EQ(Offered(), "AB");
}

} // namespace
} // namespace Testing
