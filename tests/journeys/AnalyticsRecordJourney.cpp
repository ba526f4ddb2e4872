/*
 * Compares the hosted service's record with the topic's messages event by event, using the seq_num
 * parameter as the link between them, and checks what reaches the crash reporter. The fixture maps
 * the topic's messages by number and reads the hosted events from their JSON lines;
 * UntilTheTopicHasEveryNumberedEvent lets the game run until the topic has caught up.
 * JournalWitness takes the hosted service's place in one test to look at the journal at the very
 * moment of an event. The other tests count clicks, ANR reports and balances before and after an
 * action.
 */
#include "engine/device/DataFolder.h"
#include "engine/device/JsonLinesRecorder.h"
#include "game/features/events/leagues/ILeaguesService.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "hosted/analytics/LocalHostedAnalytics.h"
#include "hosted/pubsub/PubSubReceiver.h"
#include "kestrel/template/googlepubsubanalytics/GooglePubSubAnalyticsRemoteConfig.h"
#include "support/AdPlay.h"
#include "support/BoardPlay.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"
#include "support/TestLocale.h"
#include "support/WinPlay.h"

namespace Testing {
namespace {

/// The hosted service, which notes at each event it is told of whether the topic's journal holds it already: a kill
/// at that moment must leave nothing in the hosted record that the topic will not get.
class JournalWitness final : public Hosted::Analytics::IHostedAnalytics {
public:
    void SetUserId(const std::string& userId) override { m_Service.SetUserId(userId); }
    void SetUserProperty(const std::string& name, const std::string& value) override
    {
        m_Service.SetUserProperty(name, value);
    }
    void SetConsent(const Hosted::Analytics::ConsentMap& consent) override { m_Service.SetConsent(consent); }
    void LogEvent(const std::string& name, const std::vector<Hosted::Analytics::Parameter>& parameters) override
    {
        // An event without a number is passed on but neither counted nor looked up.
        const auto number = std::ranges::find(parameters, "seq_num", &Hosted::Analytics::Parameter::Name);
        if (number != parameters.end()) {
            ++Numbered;
            const auto journal = DataFolder::Persistent()
                / Kestrel::Template::Features::GooglePubSubAnalytics::GooglePubSubAnalyticsConstants::JournalFileName;
            // The lookup comes before the event is handed on, so the journal must hold it by now.
            // The text is the name, a space and the number, such as "app_started 0"; std::get
            // throws if the number isn't held as a string.
            if (!GameDriver::NumberedEventsInLines(journal).contains(name + " " + std::get<std::string>(number->Value)))
                Unjournaled.push_back(name);
        }
        m_Service.LogEvent(name, parameters);
    }

    // Shows that the witness saw numbered events at all; without it, an empty Unjournaled could
    // mean that nothing was checked.
    int Numbered = 0;
    std::vector<std::string> Unjournaled;

private:
    // Does the real work behind the witness, so the record is still written while the test
    // watches.
    Hosted::Analytics::LocalHostedAnalytics m_Service;
};

/// What the hosted service and the topic each hold of the game's events, and what the game tells the crash reporter.
class AnalyticsRecordJourney : public Journey {
protected:
    /// The topic's events by their number.
    std::map<std::string, Json> ReceivedByNumber() const
    {
        // Messages without a number are left out, and a later message with the same number
        // replaces the earlier one. The keys are text, so "10" sorts before "2".
        std::map<std::string, Json> events;
        for (const auto& message : Hosted::PubSub::Received()) {
            for (const Json& param : message.Record["event_params"].Elements()) {
                if (param["key"].AsString() == "seq_num")
                    events[param["value"].AsString()] = message.Record;
            }
        }
        return events;
    }

    /// The hosted record's entries of events, as the service got them.
    static std::vector<Json> HostedEvents()
    {
        std::vector<Json> events;
        // Entries for the user id or a user property have no params and are skipped.
        for (Json& entry : JsonLinesRecorder("analytics").ReadAll()) {
            if (entry.Contains("params"))
                events.push_back(std::move(entry));
        }
        return events;
    }

    // Goes one way: each numbered hosted event must be at the topic, while more at the topic is no
    // hindrance. The hosted record is read anew at each check because the running game adds to it.
    // With no numbered events it is met at once, so tests must check for emptiness themselves.
    void UntilTheTopicHasEveryNumberedEvent()
    {
        Until(
            [&] {
                const auto received = ReceivedByNumber();
                for (const Json& event : HostedEvents()) {
                    if (const Json* number = event["params"].Find("seq_num");
                        number && !received.contains(number->AsString()))
                        return false;
                }
                return true;
            },
            30, "every numbered event at the topic");
    }

    // Gives the first match. A missing key and an empty value both come back as an empty string.
    static std::string ParamOf(const Json& record, std::string_view key)
    {
        for (const Json& param : record["event_params"].Elements()) {
            if (param["key"].AsString() == key)
                return param["value"].AsString();
        }
        return {};
    }

    std::size_t Clicks() const { return Analytics("ui_button_click").size(); }

    static int AnrReports()
    {
        int count = 0;
        for (const Json& report : JsonLinesRecorder("crash-reports").ReadAll())
            count += report["name"].AsString() == "ANR";
        return count;
    }
};

TEST_F(AnalyticsRecordJourney, ByTapsToLevelThreeTheServiceGetsLongValuesSplitAndTheTopicWhole)
{
    Start();
    PlayThroughLevels(*this, 2);
    UntilBoardReady(*this);
    EXPECT_EQ(Resolve<Features::UserProgress::IUserProgressService>().GetLevel(), 3);
    Restart();
    Wait(3);
    Kill();
    Start();
    Wait(3);
    UntilTheTopicHasEveryNumberedEvent();

    std::set<int> numbers;
    int splits = 0;
    const auto received = ReceivedByNumber();
    for (const Json& event : HostedEvents()) {
        const Json& params = event["params"];
        const int number = params["seq_num"].AsInt();
        // insert gives false for a number already in the set, which reveals duplicates. Together
        // with the checks after the loop this proves an unbroken run: 41 different numbers that
        // start at 0 and end at 40 leave no gap.
        EXPECT_TRUE(numbers.insert(number).second) << "the number " << number << " came twice";
        for (const auto& [key, value] : params.Members()) {
            // A long value lies in pieces under its key and a number, from 0, each at most a hundred long.
            EXPECT_LE(value.AsString().size(), 100U) << key;
            // A key that ends in 0 may be the first piece of a split value: "path0" stands for
            // "path".
            if (!key.ends_with('0') || params.Contains(key) == false)
                continue;
            const std::string whole = key.substr(0, key.size() - 1);
            // Skipped if the bare key exists or there is no second piece. This also drops
            // "path10", whose trimmed form "path1" is itself a piece.
            if (params.Contains(whole) || !params.Contains(whole + "1"))
                continue;
            std::string joined;
            // Joins the pieces in number order and stops at the first number that is missing.
            for (int piece = 0; params.Contains(whole + std::to_string(piece)); ++piece)
                joined += params[whole + std::to_string(piece)].AsString();
            // The topic has it whole; the service, what its free keys held, the tail beyond them lost.
            ASSERT_TRUE(received.contains(params["seq_num"].AsString()));
            const std::string atTheTopic = ParamOf(received.at(params["seq_num"].AsString()), whole);
            EXPECT_GT(atTheTopic.size(), 100U);
            // A prefix is enough, because the hosted pieces may end before the value does.
            EXPECT_TRUE(atTheTopic.starts_with(joined)) << event["event"].AsString() << " " << whole;
            ++splits;
        }
    }
    // Without a single split value the checks inside the loop would never have run.
    EXPECT_GT(splits, 0) << "no value was long enough to be split";
    ASSERT_FALSE(numbers.empty());
    EXPECT_EQ(*numbers.begin(), 0);
    EXPECT_EQ(*numbers.rbegin(), static_cast<int>(numbers.size()) - 1) << "numbered on by one";
}

TEST_F(AnalyticsRecordJourney, TheTopicJournalsEachEventBeforeTheHostedServiceRecordsIt)
{
    Launch();
    const auto witness = std::make_shared<JournalWitness>();
    // Bound right after Launch, before the game is run on to the board, so that the game's events
    // go through the witness.
    Services().Bind<Hosted::Analytics::IHostedAnalytics>().FromInstance(witness).AsOverride();
    UntilBoardReady(*this);
    EXPECT_GT(witness->Numbered, 10);
    EXPECT_EQ(witness->Unjournaled, std::vector<std::string>{});
}

TEST_F(AnalyticsRecordJourney, TheTopicHasTheDevicesLanguage)
{
    // Made before the start and alive to the end of the test, so the whole run sees the German
    // locale.
    const ScopedLocale german("de_DE");
    Start();
    UntilBoardReady(*this);
    UntilTheTopicHasEveryNumberedEvent();
    // With no messages the loop below would pass without checking anything.
    ASSERT_FALSE(Hosted::PubSub::Received().empty());
    for (const auto& message : Hosted::PubSub::Received())
        EXPECT_EQ(message.Record["language"].AsString(), "German");
}

TEST_F(AnalyticsRecordJourney, TheCrashReportersLogHasEachNavigationsStartAndEnd)
{
    Start();
    UntilBoardReady(*this);
    GoToLobby(*this);
    // An error goes out with the latest lines of the log.
    m_Log.ExpectError("The journey's own error");
    LoggerCreator::ForChannel("Journey").Error("The journey's own error");
    const auto reports = JsonLinesRecorder("crash-reports").ReadAll();
    ASSERT_FALSE(reports.empty());
    // The error just logged made the last report. Its log is searched as text, so its inner
    // structure doesn't matter.
    const std::string log = reports.back()["log"].Dump();
    for (const auto* record : {"scene_transition_monitoring_start", "scene_transition_monitoring_end"})
        EXPECT_NE(log.find(record), std::string::npos) << record << " in " << log;
    EXPECT_NE(log.find("GameLobby"), std::string::npos);
}

// The chest of the board offers a full-screen ad from level 9. The supervisor asks often, with the shipped wait: the
// checks' load beside it holds frames for the processor, which is no ANR of the game.
TEST_F(AnalyticsRecordJourney, LevelLoadsAndAdsAreNoAnr)
{
    Config("AnrSupervisor", R"({"CheckInterval": 0.5, "ResponseWaitTime": 1, "SendReportTime": 0.5})");
    StartAtLevel(*this, 9);
    UntilBoardReady(*this);
    Restart();
    // Each round goes from the board to the lobby and taps play, so the second round and the wait
    // after the loop see the boards loaded by those taps.
    for (int load = 0; load < 2; ++load) {
        UntilBoardReady(*this);
        GoToLobby(*this);
        CloseDuePopups(*this);
        Tap("play");
    }
    UntilBoardReady(*this);
    UntilAdReady(*this, "ads_game_collect");
    Tap("adChest");
    WatchAd(*this);
    // Leaves time for a late report to turn up before the count.
    Wait(5);
    EXPECT_EQ(AnrReports(), 0);
}

TEST_F(AnalyticsRecordJourney, OnlyForAdsTheSupervisorWatchesOnlyWhileAFullScreenAdShows)
{
    Config("AnrSupervisor", R"({"CheckInterval": 3.5, "ResponseWaitTime": 1, "SendReportTime": 0.5, "OnlyAds": true})");
    StartAtLevel(*this, 9);
    UntilBoardReady(*this);
    // Fetched at the first start, the value holds from the next.
    Restart();
    UntilBoardReady(*this);
    // The same option is used again during the ad. The reports add up over the test, so 0 here and
    // 1 there show that just the second one was noticed.
    Option("AnrSupervisor/Make ANR");
    Frames(3);
    EXPECT_EQ(AnrReports(), 0) << "outside an ad";

    UntilAdReady(*this, "ads_game_collect");
    Tap("adChest");
    // The ad must be on screen before the ANR is made, since the supervisor doesn't watch before
    // that.
    Until([&] { return SeesAd(*this); }, 10, "the ad");
    Option("AnrSupervisor/Make ANR");
    Frames(3);
    EXPECT_EQ(AnrReports(), 1) << "during the ad";
    WatchAd(*this);
}

TEST_F(AnalyticsRecordJourney, APressMovedOffAButtonOrOnADisabledOneIsNoClick)
{
    StartInLobby(*this);
    CloseDuePopups(*this);
    const auto clicks = Clicks();
    // The position is read once and used for all three steps. Press is on the button, while move
    // and release are both 600 above it, so the release falls outside.
    const QPointF play = Until("play").WorldPosition();
    Press(play);
    MoveTo(play + QPointF(0, -600));
    Release(play + QPointF(0, -600));
    Wait(0.5);
    EXPECT_EQ(Clicks(), clicks) << "moved off";
    EXPECT_TRUE(Sees("play")) << "and nothing started";

    Tap("openShop");
    Until("shop");
    // Taken after the shop has opened, so the tap on openShop is already counted and the later
    // rise by one belongs to the close button.
    const auto inShop = Clicks();
    TapAt(Until("shop > coins").WorldPosition());
    Wait(0.5);
    EXPECT_EQ(Clicks(), inShop) << "the shop's own coins counter takes no taps";

    Tap("shop > close");
    UntilGone("shop");
    EXPECT_EQ(Clicks(), inShop + 1);
    EXPECT_TRUE(Analytics("ui_button_click").back().at("path").ends_with("/close"));
}

TEST_F(AnalyticsRecordJourney, EachStartsBalanceHasThePlayersPointsInTheLeagueThatRuns)
{
    StartAtLevel(*this, 10);
    WinLevel(*this);
    // The points below are set for a running league, which the player has after winning from level
    // 10.
    Until([&] { return Resolve<Features::Leagues::ILeaguesService>().Started(); });
    Resolve<Features::Leagues::ILeaguesServiceDebugger>().SetUserPoints(40);
    Restart();
    Until([&] { return Analytics("balance_started").size() == 2; }, 20, "the second start's balances");
    // Entry 0 comes from the first start, before the league ran, and so has 0 points; entry 1
    // comes from the restart and must have the 40 set above.
    const auto balances = Analytics("balance_started");
    ASSERT_EQ(balances.size(), 2U);
    EXPECT_EQ(Json::Parse(balances[0].at("currencies_status"))["lp"].AsInt(), 0) << "before the league";
    EXPECT_EQ(Json::Parse(balances[1].at("currencies_status"))["lp"].AsInt(), 40);
}

} // namespace
} // namespace Testing
