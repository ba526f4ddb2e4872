/*
 * Checks the way from an event to the hosted service: how parameters are cut, what a failing
 * service costs, how events are numbered, when configuration versions are added, and what the
 * local service writes to its record. Most tests build an AnalyticsManager of their own and attach
 * a recording listener, so the exact parameters that were sent can be compared.
 */
#include "engine/device/Preferences.h"
#include "hosted/analytics/LocalHostedAnalytics.h"
#include "kestrel/platform/analytics/AnalyticsManager.h"
#include "kestrel/platform/reinitialization/IReinitializationService.h"
#include "kestrel/template/analytics/AnalyticsPreprocessors.h"
#include "kestrel/template/analytics/FirebaseAnalyticsListener.h"
#include "kestrel/template/configversions/IConfigVersionsAnalytics.h"
#include "kestrel/template/userdata/UserModel.h"
#include "support/FeatureTest.h"

namespace Testing {
namespace {

using namespace Kestrel::Template::Analytics;
using Hosted::Analytics::Parameter;
using Kestrel::Platform::Analytics::AnalyticsParams;

// Keeps what the listener hands over. With `Fails` set, events and user properties throw before
// they are kept, while the user id is still accepted.
struct RecordedHosted final : Hosted::Analytics::IHostedAnalytics {
    void SetUserId(const std::string& userId) override { UserIds.push_back(userId); }
    void SetUserProperty(const std::string& name, const std::string& value) override
    {
        Check();
        Properties.emplace_back(name, value);
    }
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override
    {
        Check();
        Events.emplace_back(name, parameters);
    }
    void SetConsent(const Hosted::Analytics::ConsentMap&) override {}
    void Check() const
    {
        if (Fails)
            throw Exception("unavailable");
    }

    bool Fails = false;
    std::vector<std::string> UserIds;
    std::vector<std::pair<std::string, std::string>> Properties;
    std::vector<std::pair<std::string, std::vector<Parameter>>> Events;
};

// Writes each parameter as its key and the length of its value, such as "k0=100;". It reads the
// values as strings, the only kind that Cut produces; a number would make std::get throw.
std::string Describe(const std::vector<Parameter>& parameters)
{
    std::string text;
    for (const auto& [key, value] : parameters)
        text += Format("{0}={1};", key, std::get<std::string>(value).size());
    return text;
}

// `count` includes the long parameter: 24 gives the fillers p1 to p23 and then `key` with `length`
// characters.
AnalyticsParams Params(int count, const std::string& key, std::size_t length)
{
    AnalyticsParams params;
    for (int index = 1; index < count; ++index)
        params[Format("p{0}", index)] = "v";
    params[key] = std::string(length, 'x');
    return params;
}

// Keeps a copy of the parameters at each send, so a later send of the same event does not change
// what was recorded before.
struct Recorder final : Kestrel::Platform::Analytics::IAnalyticsListener {
    void Send(const std::string& name, const AnalyticsParams& params) override { Events.emplace_back(name, params); }
    void AddUserProperty(const std::string& key, const std::string& value) override { Properties[key] = value; }

    std::vector<std::pair<std::string, AnalyticsParams>> Events;
    AnalyticsParams Properties;
};

using HostedAnalyticsTest = FeatureTest;

TEST_F(HostedAnalyticsTest, LongValuesAreSplitWhileThereIsRoomAndThenCut)
{
    struct Case {
        AnalyticsParams Params;
        std::string Sent;
    };
    // The 23 fillers that Params(24, ...) makes. They are expected in the order of insertion, p2
    // before p10, with the long key after them.
    std::string ones;
    for (int index = 1; index < 24; ++index)
        ones += Format("p{0}=1;", index);
    const std::string key40(40, 'k');
    const std::string key45 = key40 + "aaaaa";
    // In the first row 3 parameters leave 22 keys free, so 250 characters become pieces of 100,
    // 100 and 50, placed last because they are added anew. In the second only 1 key is free, so
    // the value is cut. In the third exactly 100 characters stay whole, while 101 need a second
    // piece. The fourth has keys that become equal once they are cut to 40 characters.
    const Case cases[] = {
        {{{"a", "1"}, {"k", std::string(250, 'x')}, {"b", "2"}}, "a=1;b=1;k0=100;k1=100;k2=50;"},
        {Params(24, "k", 250), ones + "k=100;"},
        {{{"k", std::string(100, 'x')}, {"l", std::string(101, 'x')}}, "k=100;l0=100;l1=1;"},
        {{{key45, "1"}, {key40 + "bbb", "2"}, {key40 + "ccc", "3"}, {key40, "4"}},
            key40 + "=1;" + key40.substr(0, 38) + "00=1;" + key40.substr(0, 38) + "01=1;" + key40 + "=1;"},
    };
    for (const auto& [params, sent] : cases)
        EXPECT_EQ(Describe(FirebaseAnalyticsListener::Cut(params)), sent);

    // 20 parameters leave room for 5 chunks: the first 500 characters, and the rest is lost.
    const auto kept = FirebaseAnalyticsListener::Cut(Params(20, "k", 900));
    // 19 short parameters and 5 pieces: the slot of "k" itself is not used again, so this is 24
    // and not 25.
    EXPECT_EQ(kept.size(), 24);
    EXPECT_EQ(kept.back().Name, "k4");
}

TEST_F(HostedAnalyticsTest, TheServiceGetsACopyAndItsFailureCostsNoOtherListener)
{
    RecordedHosted hosted;
    auto& reinitialization = m_Container.Resolve<Kestrel::Platform::Reinitialization::IReinitializationService>();
    auto& user = m_Container.Resolve<Kestrel::Template::UserData::IUserModelData>();
    FirebaseAnalyticsListener listener(user, hosted, reinitialization);
    // The constructor has already set the id, before any event.
    EXPECT_EQ(hosted.UserIds, std::vector<std::string>{user.UserId()});

    Kestrel::Platform::Analytics::AnalyticsManager manager;
    Recorder next;
    // The hosted listener comes first, so `next` shows what a listener after it still receives.
    manager.AddListener(listener);
    manager.AddListener(next);
    manager.GetNewEvent("long")->AddParameter("k", std::string(150, 'x')).Send();
    EXPECT_EQ(Describe(hosted.Events.at(0).second), "k0=100;k1=50;");
    // The split was made on a copy: the next listener gets the whole value under its own key.
    EXPECT_EQ(next.Events.at(0).second.at("k").size(), 150);

    hosted.Fails = true;
    m_Log.ExpectError("Can't log the event lost: Exception: unavailable");
    m_Log.ExpectError("Can't set the user property p: Exception: unavailable");
    manager.GetNewEvent("lost")->Send();
    manager.SetUserProperty("p", 1);
    EXPECT_EQ(next.Events.at(1).first, "lost");
    EXPECT_EQ(next.Properties.at("p"), "1");

    // `Fails` is still set, but it does not touch SetUserId, so the id arrives a second time.
    Reinitialize();
    EXPECT_EQ(hosted.UserIds.size(), 2);
}

TEST_F(HostedAnalyticsTest, TheSequenceNumberGoesOnOverRestartsAndLoads)
{
    Recorder recorder;
    Kestrel::Platform::Analytics::AnalyticsManager manager;
    manager.AddListener(recorder);
    const auto numbers = [&] {
        std::vector<std::string> numbers;
        for (const auto& [name, params] : recorder.Events)
            numbers.push_back(params.at("seq_num"));
        return numbers;
    };
    {
        // The end of this block plays the end of a run: the object is gone, and only the stored
        // count is left for the next one.
        AnalyticsSequenceNumberPreprocessor sequence;
        manager.AddAnalyticsPreprocessor(sequence);
        manager.GetNewEvent("e")->Send();
        // One event sent twice takes 1 and then 2, because the number is given at each send and
        // not when the event is made.
        auto event = manager.GetNewEvent("e");
        event->Send();
        event->Send();
    }
    EXPECT_EQ(numbers(), (std::vector<std::string>{"0", "1", "2"}));

    // A manager of its own for the second run, as the first one was given a preprocessor that no
    // longer exists.
    Kestrel::Platform::Analytics::AnalyticsManager restarted;
    restarted.AddListener(recorder);
    // Reads the stored count, which is 3 after the sends of 0, 1 and 2.
    AnalyticsSequenceNumberPreprocessor sequence;
    restarted.AddAnalyticsPreprocessor(sequence);
    restarted.GetNewEvent("e")->Send();

    // While a state loads the count goes on unsaved; the loaded state's count wins, a failed load keeps this one.
    sequence.OnStateWillBeLoaded();
    // Sends 4 and counts on to 5 in memory, while the stored count stays at 4.
    restarted.GetNewEvent("e")->Send();
    // Plays the loaded state, which brings its own count. It must be in place before
    // OnPostStateLoaded(true) reads it; the 5 in memory is then dropped.
    Preferences::SetInt(AnalyticsSequenceNumberPreprocessor::SequenceNumberDataKey, 40);
    sequence.OnPostStateLoaded(true);
    restarted.GetNewEvent("e")->Send();
    sequence.OnStateWillBeLoaded();
    restarted.GetNewEvent("e")->Send();
    // The send before this took 41 and left 42 in memory only. The failed load stores that 42,
    // which the last check reads back.
    sequence.OnPostStateLoaded(false);
    EXPECT_EQ(numbers(), (std::vector<std::string>{"0", "1", "2", "3", "4", "40", "41"}));
    EXPECT_EQ(Preferences::GetInt(AnalyticsSequenceNumberPreprocessor::SequenceNumberDataKey), 42);
}

// Has no versions until the test sets `Text`.
struct Versions final : Kestrel::Template::Configs::IConfigVersionsAnalytics {
    void Init(Kestrel::Template::Configs::IConfigService&) override {}
    std::optional<std::string> GetVersions() const override { return Text; }
    std::optional<std::string> Text;
};

TEST_F(HostedAnalyticsTest, ConfigurationVersionsAreFoundWhenTheyAreBound)
{
    Recorder recorder;
    Kestrel::Platform::Analytics::AnalyticsManager manager;
    manager.AddListener(recorder);
    AnalyticsConfigVersionsPreprocessor preprocessor(m_Container);
    manager.AddAnalyticsPreprocessor(preprocessor);
    // Nothing is bound yet, so the preprocessor adds nothing and looks again at the next event.
    manager.GetNewEvent("e")->Send();
    Versions versions;
    m_Container.Bind<Kestrel::Template::Configs::IConfigVersionsAnalytics>().FromReference(versions);
    // The versions are bound by now but still have no text, so this event goes without "configs"
    // too.
    manager.GetNewEvent("e")->Send();
    versions.Text = R"({"1":4})";
    manager.GetNewEvent("e")->Send();

    EXPECT_FALSE(recorder.Events[0].second.contains("configs"));
    EXPECT_FALSE(recorder.Events[1].second.contains("configs"));
    EXPECT_EQ(recorder.Events[2].second.at("configs"), R"({"1":4})");
}

TEST_F(HostedAnalyticsTest, TheStandInRecordsWhatItIsToldAndCanFailAndADeniedStorageKeepsThePlayerOut)
{
    using Hosted::Analytics::ConsentStatus;
    using Hosted::Analytics::ConsentType;
    Hosted::Analytics::LocalHostedAnalytics hosted;
    hosted.SetUserId("u1");
    hosted.SetUserProperty("app_version", "1.0");
    hosted.LogEvent("ad_impression", {{"value", 0.5}, {"currency", std::string("USD")}});
    // An event carries the id and the properties that hold when it is logged: "ad_impression" has
    // u1 and one property, "level_end" has u2 and both.
    hosted.SetUserId("u2");
    hosted.SetUserProperty("build_id", "7");
    hosted.LogEvent("level_end", {});
    // From here on events are still recorded, but without the user id and the properties, although
    // both were set before.
    hosted.SetConsent({{ConsentType::AnalyticsStorage, ConsentStatus::Denied}});
    hosted.LogEvent("level_start", {});
    // Another instance writes to the same record, and its event names no user.
    Hosted::Analytics::LocalHostedAnalytics later;
    later.LogEvent("app_started", {});
    Hosted::Analytics::LocalHostedAnalytics::SetFault(Hosted::Analytics::LocalHostedAnalytics::Faults::Error);
    // The failed call must leave no line: u3 is missing from the expected record.
    EXPECT_THROW(hosted.SetUserId("u3"), Exception);
    // The fault is static and outlives this check, so it is taken back before `later` logs again
    // below.
    Hosted::Analytics::LocalHostedAnalytics::SetFault(Hosted::Analytics::LocalHostedAnalytics::Faults::None);

    std::vector<std::string> lines;
    for (Json entry : JsonLinesRecorder(Hosted::Analytics::LocalHostedAnalytics::RecordName).ReadAll()) {
        // The time differs from run to run, so it is taken out before the lines are compared.
        entry.Remove("time");
        lines.push_back(entry.Dump());
    }
    EXPECT_EQ(lines,
        (std::vector<std::string>{R"({"userId":"u1"})", R"({"userProperty":"app_version","value":"1.0"})",
            R"({"event":"ad_impression","params":{"value":0.5,"currency":"USD"},"userId":"u1","userProperties":{"app_version":"1.0"}})",
            R"({"userId":"u2"})", R"({"userProperty":"build_id","value":"7"})",
            R"({"event":"level_end","params":{},"userId":"u2","userProperties":{"app_version":"1.0","build_id":"7"}})",
            R"({"consent":{"AnalyticsStorage":"Denied"}})", R"({"event":"level_start","params":{}})",
            R"({"event":"app_started","params":{}})"}));

    // An event's line is written as the general values write it: a name given twice keeps its first place and its
    // last value, and a whole number keeps its point.
    later.LogEvent("twice", {{"n", 1.0}, {"s", std::string("a\"b")}, {"n", 2.0}});
    std::string last;
    // Leaves the last line in `last`, as raw text: the check is about the order of names and the
    // way numbers are written, which parsing could hide.
    JsonLinesRecorder(Hosted::Analytics::LocalHostedAnalytics::RecordName).ForEachLine([&](std::string_view line) {
        last = line;
    });
    // Compares from "event" on, which skips the changing time before it. If "event" were not
    // found, substr would throw and the test would fail.
    EXPECT_EQ(last.substr(last.find(R"(,"event")")), R"(,"event":"twice","params":{"n":2.0,"s":"a\"b"}})");
}

} // namespace
} // namespace Testing
