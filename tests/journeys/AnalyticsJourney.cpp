/*
 * Plays the game through its screens and compares the analytics it sent with the messages that the
 * topic's receiver holds. The fixture turns both sides into multisets with one string per event,
 * so order doesn't count but a lost or doubled event does. UntilEverythingArrived runs frames
 * until the two sets are equal and the file of waiting events is empty; a test that reads the
 * topic's messages waits this way first. Between such waits the tests go offline, kill and restart
 * the game, then read numbers, parameters and reports from the records.
 */
#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"
#include "engine/device/JsonLinesRecorder.h"
#include "hosted/pubsub/PubSubReceiver.h"
#include "kestrel/template/conditions/IConditionsService.h"
#include "support/BoardPlay.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"
#include "support/LoopbackServer.h"
#include "support/StorePlay.h"
#include "support/WinPlay.h"

#include <map>

namespace Testing {
namespace {

/// An event as the hosted service and the topic both know it: its name and its parameters, whose order the service's
/// split values don't keep.
using EventKey = std::string;

class AnalyticsJourney : public Journey {
protected:
    /// Every event that the game sent through its analytics, over all starts.
    std::multiset<EventKey> Sent() const
    {
        std::multiset<EventKey> events;
        // The std::map sorts the parameters by key, so two events with the same values in another
        // order give the same text.
        for (const auto& [name, params] : AllAnalytics()) {
            // Received() has no such exception, so the two sets can be equal only if this event
            // never comes to the topic.
            if (name != "ad_impression")
                events.insert(
                    name + " " + ToJson(std::map<std::string, std::string>(params.begin(), params.end())).Dump());
        }
        return events;
    }

    // Builds the same keys as Sent(), but from the topic's key and value pairs. They first go
    // through AsHostedAnalyticsKeepsThem, because the topic has long values whole while the sent
    // side has them as the hosted service keeps them.
    std::multiset<EventKey> Received() const
    {
        std::multiset<EventKey> events;
        for (const auto& message : Hosted::PubSub::Received()) {
            AnalyticsParams params;
            for (const Json& param : message.Record["event_params"].Elements())
                params[param["key"].AsString()] = param["value"].AsString();
            const auto kept = AsHostedAnalyticsKeepsThem(params);
            events.insert(message.Record["event_name"].AsString() + " "
                + ToJson(std::map<std::string, std::string>(kept.begin(), kept.end())).Dump());
        }
        return events;
    }

    // Checked beside the sets, because the count lies on the message and doesn't enter its key: a
    // repeated delivery could leave the sets equal.
    int Repeats() const
    {
        int repeats = 0;
        for (const auto& message : Hosted::PubSub::Received())
            repeats += message.Repeats;
        return repeats;
    }

    // A file that is missing or can't be read counts as empty. Without this, the error value of
    // file_size, which is the largest number, would look like a huge file and the wait for 0 would
    // run out.
    std::uintmax_t RestorationBytes() const
    {
        std::error_code error;
        const auto size = std::filesystem::file_size(DataFolder::Persistent() / "restoration.dat", error);
        return error ? 0 : size;
    }

    // Both conditions are needed: an empty file alone may mean that its events were read but are
    // still under way. Sent() is taken anew at each check, as the running frames can add events.
    void UntilEverythingArrived()
    {
        try {
            // What waited in the file is read on a thread of its own, by the real clock.
            PumpUntil([&] { return RestorationBytes() == 0 && Received() == Sent(); }, [&] { Frames(); },
                std::chrono::minutes(1));
        } catch (const std::exception&) {
            const auto sent = Sent();
            const auto received = Received();
            std::vector<EventKey> missing;
            std::vector<EventKey> extra;
            // set_difference needs sorted ranges, which multisets are, and it respects counts: an
            // event sent twice and received once is listed once as missing.
            std::ranges::set_difference(sent, received, std::back_inserter(missing));
            std::ranges::set_difference(received, sent, std::back_inserter(extra));
            ADD_FAILURE() << RestorationBytes() << " bytes wait; missing at the topic:\n"
                          << Strings::Join("\n", missing) << "\nonly at the topic:\n"
                          << Strings::Join("\n", extra);
            // Thrown on so that the test stops here instead of checking an incomplete record.
            throw;
        }
    }
};

TEST_F(AnalyticsJourney, EveryEventReachesTheTopicThroughOfflineSpellsAndKills)
{
    Start();
    UntilBoardReady(*this);
    WinLevel(*this);
    SkipWinSequence(*this);
    GoToLobby(*this);
    UntilEverythingArrived();
    EXPECT_EQ(Repeats(), 0);

    SetOnline(false);
    // Taken after everything had arrived, so a difference later on can only be a message that got
    // through while offline.
    const auto before = Received();
    Tap("play");
    UntilBoardReady(*this);
    Frames(10);
    EXPECT_GT(RestorationBytes(), 0);
    EXPECT_EQ(Received(), before);

    // Killed offline, started online: what waited in the file and what was under way arrive, once each.
    Kill();
    // Set between the kill and the start, so the old run ends offline and the new one is online
    // from its beginning.
    SetOnline(true);
    Start();
    UntilEverythingArrived();
    EXPECT_EQ(Repeats(), 0);
}

TEST_F(AnalyticsJourney, EveryEventIsNumberedOnceAndCarriesWhoAndWhereFrom)
{
    Start();
    UntilBoardReady(*this);
    WinLevel(*this);
    SkipWinSequence(*this);
    GoToLobby(*this);
    const auto clicks = Analytics("ui_button_click").size();
    Tap("play");
    UntilBoardReady(*this);
    EXPECT_EQ(Analytics("ui_button_click").size(), clicks + 1);
    EXPECT_TRUE(Analytics("ui_button_click").back().at("path").ends_with("/play"));
    EXPECT_FALSE(Analytics("ui_popup_opened").empty());
    // This start and the one after the kill bring the starts to three, which the counts of
    // app_started and balance_started below rely on.
    Restart();
    UntilBoardReady(*this);
    WinLevel(*this);
    Kill();
    Start();
    UntilEverythingArrived();

    std::vector<std::string> properties;
    std::vector<int> numbers;
    std::string userId;
    for (const Json& entry : JsonLinesRecorder("analytics").ReadAll()) {
        if (const Json* id = entry.Find("userId"); id && userId.empty())
            userId = id->AsString();
        // The record spans several starts, so just the first seven are kept, and their order is
        // checked too.
        if (const Json* property = entry.Find("userProperty"); property && properties.size() < 7)
            properties.push_back(property->AsString());
        if (const Json* number = entry.Find("params") ? entry["params"].Find("seq_num") : nullptr)
            numbers.push_back(std::stoi(number->AsString()));
    }
    EXPECT_FALSE(userId.empty());
    EXPECT_EQ(properties,
        (std::vector<std::string>{"client_install_id", "is_test_device", "user_created_at", "install_created_at",
            "app_version", "build_id", "first_app_version"}));
    // Keeps the loop below from passing on an empty or very short list.
    ASSERT_GT(numbers.size(), 20);
    // The numbers must run 0, 1, 2 and on across all three starts. A start that began again at 0,
    // or a skipped number, fails at the first wrong index.
    for (std::size_t index = 0; index < numbers.size(); ++index)
        ASSERT_EQ(numbers[index], static_cast<int>(index));
    EXPECT_EQ(Analytics("app_started").front().at("seq_num"), "0");
    EXPECT_EQ(Analytics("app_started").size(), 3);

    const auto balances = Analytics("balance_started");
    ASSERT_EQ(balances.size(), 3);
    // Parsed and dumped to drop differences of spacing; compared as text, so an additional booster
    // would fail as well.
    EXPECT_EQ(Json::Parse(balances[0].at("boosters_status")).Dump(), R"({"u":5,"m":3,"s":3,"ec":3})");
    const Json currencies = Json::Parse(balances[0].at("currencies_status"));
    EXPECT_EQ(currencies["l"].AsInt(), 5);
    EXPECT_EQ(currencies["lp"].AsInt(), 0);
    // Entry 1 was reported before the second won level and entry 2 after it, so the 20 gained must
    // have outlived the kill right after the win.
    EXPECT_EQ(Json::Parse(balances[2].at("currencies_status"))["c"].AsLong(),
        Json::Parse(balances[1].at("currencies_status"))["c"].AsLong() + 20);

    const Json record = Hosted::PubSub::Received().back().Record;
    EXPECT_EQ(record["user_id"].AsString(), userId);
    EXPECT_GE(record["user_properties"].Size(), 7);
    EXPECT_EQ(record["device"]["platform"].AsString(), "Android");
    EXPECT_FALSE(record["language"].AsString().empty());
}

TEST_F(AnalyticsJourney, AFirstStartIsNewAndAPurchaseMakesAPayer)
{
    StartInLobby(*this);
    auto& conditions = Resolve<Kestrel::Template::Conditions::IConditionsService>();
    EXPECT_TRUE(conditions.IsConditionMet("[user_segment;=;1]&&[days_in_user_segment;=;0]"));
    StartPurchase(*this, "coins_1");
    ConfirmPurchase(*this);
    Until([&] { return conditions.IsConditionMet("[user_segment;=;4]"); }, 5, "a payer");
    Restart();
    UntilLobbyReady(*this);
    EXPECT_TRUE(Resolve<Kestrel::Template::Conditions::IConditionsService>().IsConditionMet("[user_segment;=;4]"));
}

TEST_F(AnalyticsJourney, AMinuteOfGameTimeIsReportedWithItsTaps)
{
    Start();
    UntilBoardReady(*this);
    for (int tap = 0; tap < 10; ++tap) {
        TapAt({540, 1900});
        Wait(0.5);
    }
    // Ten taps with half a second after each make about five seconds, too early for a report.
    EXPECT_TRUE(Analytics("performance_monitoring").empty());
    Until([&] { return !Analytics("performance_monitoring").empty(); }, 70, "a performance report");
    // The topic has the parameters whole and in their order.
    UntilEverythingArrived();
    std::vector<std::string> names;
    AnalyticsParams report;
    for (const auto& message : Hosted::PubSub::Received()) {
        if (message.Record["event_name"].AsString() != "performance_monitoring")
            continue;
        for (const Json& param : message.Record["event_params"].Elements()) {
            names.push_back(param["key"].AsString());
            report[names.back()] = param["value"].AsString();
        }
    }
    // Stops the test before names[13] is read from a shorter list. The list gathers the keys of
    // all such messages; the last check, that there is one report, makes them the keys of a single
    // one.
    ASSERT_GE(names.size(), 14);
    EXPECT_EQ(names[0], "FpsList");
    EXPECT_EQ(names[13], "ScreenTouchDetects");
    EXPECT_EQ(report.at("TotalScreenTouches"), "10");
    EXPECT_EQ(report.at("Reachability"), "2");
    EXPECT_EQ(Analytics("performance_monitoring").size(), 1);
}

TEST_F(AnalyticsJourney, AMadeAnrIsReportedOnce)
{
    Start();
    UntilBoardReady(*this);
    const auto anrs = [] {
        int count = 0;
        for (const Json& report : JsonLinesRecorder("crash-reports").ReadAll())
            count += report["name"].AsString() == "ANR";
        return count;
    };
    Option("AnrSupervisor/Make ANR");
    // The watch is a thread of its own, which writes the report by the real clock while the frame stands.
    PumpUntil([&] { return anrs() > 0; }, [&] { Frames(); }, std::chrono::minutes(1));
    // Gives a second report the chance to show before the count is compared with 1.
    Frames(3);
    EXPECT_EQ(anrs(), 1);
}

} // namespace
} // namespace Testing
