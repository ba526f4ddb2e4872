/*
 * Tests the pub/sub listener from the record it builds to the requests it sends and the two files
 * it leaves behind. A served address stands in for the network and decodes each request into a
 * `Batch`, so tests compare event names rather than encoded text. `Make` replaces the listener
 * over the same folder, which plays a process that was killed and started again. Most tests then
 * send events, step frames or advance time, and compare the batches, the restoration file and the
 * journal. Faults and statuses are switched between steps to make requests fail, stall or succeed.
 */
#include "engine/device/DeviceFacts.h"
#include "engine/device/Digests.h"
#include "engine/device/Files.h"
#include "engine/device/Http.h"
#include "engine/device/Settings.h"
#include "hosted/pubsub/PubSubReceiver.h"
#include "kestrel/template/googlepubsubanalytics/GooglePubSubAnalyticsListener.h"
#include "kestrel/template/internetconnection/IInternetConnectionService.h"
#include "kestrel/template/userdata/UserModel.h"
#include "support/FeatureTest.h"
#include "support/TestConfigService.h"

#include <thread>

namespace Testing {
namespace {

using namespace Kestrel::Template::Features::GooglePubSubAnalytics;
using Kestrel::Platform::Analytics::AnalyticsParams;
using Models = GooglePubSubAnalyticsModels;
namespace fs = std::filesystem;

constexpr char Url[] = "https://pubsub.test.invalid/publish";

// `Online` can be switched in the middle of a test, to take the connection away and give it back
// under a running listener.
class TestInternet final : public Kestrel::Template::Features::InternetConnection::IInternetConnectionService {
public:
    float GooglePingTime() const override { return 20; }
    bool HasAccessToInternet() const override { return Online; }
    void Init() override {}

    bool Online = true;
};

// What one request carried, its events decoded to their names in the order of its messages.
struct Batch {
    bool Restored = false;
    std::vector<std::string> Names;
    std::string ApiKey;
};

class GooglePubSubAnalyticsTest : public FeatureTest {
protected:
    GooglePubSubAnalyticsTest()
    {
        m_Config.Set("GooglePubSubAnalytics",
            Format(R"({{"PubSubUrl": "{0}", "PubSubApiKey": "key", "RestoreChuckSize": 3, "RequestTimeout": 5,
                "ErrorTypeLogging": true}})",
                Url));
        // The handler reads `m_Status` at each request, so a test changes the answer by setting
        // the field, without serving the address again.
        Http::Serve(Url, [this](const HttpRequest& request) {
            m_Batches.push_back(Read(request));
            return HttpResponse{.Status = m_Status, .Body = "{}"};
        });
    }

    // The fault belongs to the address, not to this fixture: one left on by a test would reach the
    // next.
    ~GooglePubSubAnalyticsTest() override { Http::SetFault(Url, Http::Fault::None); }

    void TearDown() override
    {
        // The listener was given the fixture's objects by reference, so it goes first, while they
        // still stand.
        m_Listener.reset();
        FeatureTest::TearDown();
    }

    static Batch Read(const HttpRequest& request)
    {
        Batch batch{.ApiKey = request.Header("X-goog-api-key").value_or("")};
        const Json body = Json::Parse(request.Body);
        for (const Json& message : body["messages"].Elements()) {
            const auto record = Models::FromBase64Line(message["data"].AsString());
            batch.Names.push_back(record ? record->EventName : "?");
            // The last message decides, which is enough because `FromLines` marks either all
            // messages of a request or none.
            batch.Restored = message["attributes"].Contains("restored");
        }
        return batch;
    }

    /// The restoration file is read beside the frame loop: each frame leaves that thread a moment of real time.
    void Restore(const std::function<bool()>& condition)
    {
        // Stepped frames take hardly any real time, so without the sleep the steps could run out
        // before the reading thread had its turn.
        StepUntil([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return condition();
        });
    }

    // With `init` false the listener has its dependencies and has already recovered the journal,
    // but has not read its record. Tests use that to look at the files right after a restart, or
    // to change the record before `Init`.
    GooglePubSubAnalyticsListener& Make(bool init = true)
    {
        // Without this the new listener would be built while the old one still had the same files,
        // since the assignment below destroys the old one last.
        m_Listener.reset();
        m_Listener = std::make_unique<GooglePubSubAnalyticsListener>(
            m_Container.Resolve<Kestrel::Template::UserData::IUserModelData>(), m_AppTime, m_Folder.Path());
        m_Listener->InjectOptionalDependencies(m_Internet, m_Config);
        if (init)
            m_Listener->Init();
        return *m_Listener;
    }

    // Steps no frame in between, so the events gather for one pass of the loop.
    void SendAll(std::initializer_list<std::string> names)
    {
        for (const auto& name : names)
            m_Listener->Send(name, {{"a", "1"}});
    }

    fs::path Restoration() const { return m_Folder.Path() / "restoration.dat"; }
    // A missing file and an empty one both read as "".
    std::string FileText() const { return Files::Read(Restoration()).value_or(""); }
    std::vector<std::string> FileNames() const
    {
        std::vector<std::string> names;
        for (const auto& line : Strings::Split(FileText(), "\n")) {
            if (!line.empty()) {
                const auto record = Models::FromBase64Line(line);
                // A line that does not decode shows as "?", so tests can see that it is there and
                // where.
                names.push_back(record ? record->EventName : "?");
            }
        }
        return names;
    }

    // A whole line with nothing set but its name, for tests that write the files by hand.
    static std::string Line(const std::string& name)
    {
        Models::Event event;
        event.EventName = name;
        return event.ToBase64Json();
    }

    Files::TemporaryFolder m_Folder;
    TestInternet m_Internet;
    TestConfigService m_Config;
    std::vector<Batch> m_Batches;
    int m_Status = 200;
    std::unique_ptr<GooglePubSubAnalyticsListener> m_Listener;
};

using Names = std::vector<std::string>;

TEST_F(GooglePubSubAnalyticsTest, BuildsTheRecordOfAnEvent)
{
    // Pins the device, so that the expected text is the same on every machine. The offset of 7200
    // seconds is two full hours, hence the 0 expected at the record's end.
    DeviceFacts::Override(DeviceFacts{"Maker", "Model 7", "System 1.2", "German", 7200});
    auto& listener = Make(false);
    listener.AddUserProperty("client_install_id", "abc");
    listener.AddUserProperty("is_test_device", "False");
    // A key set again takes the new value but keeps its place: "def" still stands before
    // "is_test_device" below.
    listener.AddUserProperty("client_install_id", "def");

    const auto event = listener.FillEventData("level_started", {{"lvl", "3"}, {"won", "True"}});
    const Json json = Json::Parse(event.ToJsonText());
    const auto& user = m_Container.Resolve<Kestrel::Template::UserData::IUserModelData>();
    const auto seconds = static_cast<std::int64_t>(m_AppTime.GetCurrentTime());
    EXPECT_EQ(event.ToJsonText(),
        Format(
            R"({{"event_date":"{0}","event_timestamp":{1},"event_name":"level_started",)"
            R"("event_params":[{{"key":"lvl","value":"3"}},{{"key":"won","value":"True"}}],"user_id":"{2}",)"
            R"("user_properties":[{{"key":"client_install_id","value":"def"}},{{"key":"is_test_device","value":"False"}}],)"
            R"("user_first_touch_timestamp":{3},"app_info":{{"id":"games.wayfarer.app","version":"{4}"}},)"
            R"("device":{{"brand_name":"Maker","model_name":"Model 7","os_version":"System 1.2","platform":"Android"}},)"
            R"("language":"German","time_zone_offset_seconds":0}})",
            DateTime::FromUnixSeconds(static_cast<double>(seconds)).ToString("MM/dd/yyyy HH:mm:ss"),
            static_cast<std::int64_t>(m_AppTime.GetCurrentTimeMilliseconds()), user.UserId(), user.CreatedAt(),
            AppInfo::Version()));
    EXPECT_EQ(json["event_timestamp"].AsLong() / 1000, seconds);

    // What goes out is that record, with the user's properties as they are at each event.
    listener.Send("level_started", {{"lvl", "3"}, {"won", "True"}});
    // Changes later events only; the line already journaled keeps "False".
    listener.AddUserProperty("is_test_device", "True");
    const auto changed = listener.FillEventData("level_won", {});
    listener.Send("level_won", {});
    // No frame has been stepped yet: the journal is written within `Send`, before any request,
    // which is what makes a kill harmless.
    EXPECT_EQ(Files::Read(listener.Store().JournalFile()), event.ToBase64Json() + "\n" + changed.ToBase64Json() + "\n");
    EXPECT_NE(changed.ToJsonText().find(R"({"key":"is_test_device","value":"True"})"), std::string::npos);

    // Only the seconds of the offset count.
    DeviceFacts::Override(DeviceFacts{.ZoneOffsetSeconds = -(5 * 3600 + 30 * 60 + 17)});
    // The offset is -19,817 seconds; past its 330 whole minutes, 17 seconds are left, with the
    // sign kept. The language was not set, so it is "Unknown".
    const auto bare = Make(false).FillEventData("app_started", {});
    const Json bareJson = Json::Parse(bare.ToJsonText());
    EXPECT_EQ(bareJson["event_params"].Dump(), "[]");
    EXPECT_EQ(bareJson["user_properties"].Dump(), "[]");
    EXPECT_EQ(bareJson["time_zone_offset_seconds"].AsLong(), -17);
    EXPECT_EQ(bareJson["language"].AsString(), "Unknown");
    // The override must go first, or the language would not follow the variable set below.
    DeviceFacts::Override(std::nullopt);

    // The system's language by its English name.
    const std::string pinned = Settings::Get("LOCALE", "");
    setenv("WAYFARER_LOCALE", "de_DE", 1);
    EXPECT_EQ(DeviceFacts::Current().LanguageName, "German");
    // The region and the encoding after the language code play no part in the name.
    setenv("WAYFARER_LOCALE", "pt_BR.UTF-8", 1);
    EXPECT_EQ(DeviceFacts::Current().LanguageName, "Portuguese");
    setenv("WAYFARER_LOCALE", "tlh", 1);
    EXPECT_EQ(DeviceFacts::Current().LanguageName, "Unknown");
    setenv("WAYFARER_LOCALE", pinned.c_str(), 1);

    // No user at all is written as null; the empty id further down is a text, and must not be
    // taken for the same.
    Models::Event anonymous;
    EXPECT_NE(anonymous.ToJsonText().find(R"("user_id":null)"), std::string::npos);
    // The record's text is written straight, as the general writer writes it, whatever its texts hold.
    Models::Event odd = event;
    // Quotes, a backslash, a newline and a control character need escaping; then come UTF-8
    // characters of two and four bytes, and a byte that is not valid UTF-8.
    odd.EventName = "a \"quoted\" \\ name\n\x01 \xC3\xBC \xF0\x9F\x98\x80 \xFF";
    odd.EventParams.push_back({"\t", "\x7F"});
    odd.UserId = "";
    odd.TimeZoneOffsetSeconds = -17;
    for (const Models::Event& written : {event, anonymous, odd})
        EXPECT_EQ(written.ToJsonText(), Serialize(written));

    // Neither a newline nor "#" may occur in a line: the files are split at newlines, and the
    // journal's "#N" marks must not be confused with an event.
    const std::string line = event.ToBase64Json();
    EXPECT_EQ(
        line.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="), std::string::npos);
    EXPECT_EQ(FromBase64(line), event.ToJsonText());
    EXPECT_EQ(Models::FromBase64Line(line)->EventName, "level_started");
    // Half a line, text that is not Base64, and Base64 of valid JSON that is no object: each gives
    // no record rather than an exception.
    for (const std::string& broken : {line.substr(0, line.size() / 2), std::string("####"), ToBase64("[1]")})
        EXPECT_FALSE(Models::FromBase64Line(broken)) << broken;

    // The lines go into the message as they are, without being decoded, so these need not hold
    // events.
    EXPECT_EQ(Models::Message::FromLines({"QQ==", "Qg==", "Qw=="}, true).ToJsonText(),
        R"({"messages":[{"data":"QQ==","attributes":{"restored":"True"}},{"data":"Qg==","attributes":{"restored":"True"}},)"
        R"({"data":"Qw==","attributes":{"restored":"True"}}]})");
    EXPECT_EQ(
        Models::Message::FromLines({"QQ=="}, false).ToJsonText(), R"({"messages":[{"data":"QQ==","attributes":{}}]})");
    Models::Message oddMessage{{{.Data = "a\"b", .Attributes = {{"x", "1"}, {"restored", "True"}}}, {.Data = ""}}};
    EXPECT_EQ(oddMessage.ToJsonText(), Serialize(oddMessage));
    EXPECT_EQ(Models::Message().ToJsonText(), R"({"messages":[]})");
}

TEST_F(GooglePubSubAnalyticsTest, PublishesWhatAFrameGatheredInOneRequest)
{
    Make();
    SendAll({"a", "b", "c"});
    StepFrames(3);
    ASSERT_EQ(m_Batches.size(), 1);
    EXPECT_EQ(m_Batches[0].Names, (Names{"a", "b", "c"}));
    EXPECT_FALSE(m_Batches[0].Restored);
    EXPECT_EQ(m_Batches[0].ApiKey, "key");

    // Idle frames send nothing: the count is still one after ten of them.
    StepFrames(10);
    EXPECT_EQ(m_Batches.size(), 1);
    SendAll({"d"});
    StepFrames(3);
    ASSERT_EQ(m_Batches.size(), 2);
    EXPECT_EQ(m_Batches[1].Names, Names{"d"});
    // Answered batches leave the restoration file alone; it is for lines that could not go out.
    EXPECT_EQ(FileText(), "");
    EXPECT_EQ(m_Listener->Store().JournaledLines(), 0);
}

// Five lines are saved offline, then restored from the end: first e5, then the three before it,
// then what is left. Within a batch the order stays that of the file, so only the batches run
// backwards.
TEST_F(GooglePubSubAnalyticsTest, KeepsEventsOfflineAndRestoresTheNewestFirst)
{
    m_Internet.Online = false;
    Make();
    for (const auto& name : {"e1", "e2", "e3", "e4", "e5"}) {
        m_Listener->Send(name, {});
        StepFrames(2);
    }
    EXPECT_EQ(FileNames(), (Names{"e1", "e2", "e3", "e4", "e5"}));
    StepFrames(10);
    EXPECT_TRUE(m_Batches.empty());

    m_Internet.Online = true;
    Restore([&] { return m_Batches.size() == 3; });
    // The third request has been counted, but its lines are cut after the answer; the extra frames
    // leave time for that and would show a fourth batch.
    StepFrames(10);
    ASSERT_EQ(m_Batches.size(), 3);
    // The first step of a process takes one line, later ones up to the chunk size.
    EXPECT_EQ(m_Batches[0].Names, Names{"e5"});
    EXPECT_EQ(m_Batches[1].Names, (Names{"e2", "e3", "e4"}));
    EXPECT_EQ(m_Batches[2].Names, Names{"e1"});
    EXPECT_TRUE(m_Batches[0].Restored && m_Batches[1].Restored && m_Batches[2].Restored);
    // The file is cut to nothing, not removed.
    EXPECT_TRUE(fs::exists(Restoration()));
    EXPECT_EQ(fs::file_size(Restoration()), 0);
}

TEST_F(GooglePubSubAnalyticsTest, AnErrorDropsABatchAndATimeOutKeepsIt)
{
    m_Log.ExpectError("Request Error: HTTP status 400");
    Make();
    // An error status is still an answer, so the batch is dropped and not saved for another try.
    m_Status = 400;
    SendAll({"refused"});
    StepFrames(3);
    EXPECT_EQ(m_Batches.size(), 1);
    EXPECT_EQ(FileText(), "");

    m_Status = 200;
    Http::SetFault(Url, Http::Fault::Stall);
    SendAll({"stalled"});
    // Longer than the record's `RequestTimeout` of 5 seconds. With no answer, the batch moves to
    // the restoration file.
    Advance(6);
    EXPECT_EQ(FileNames(), Names{"stalled"});

    // The restored batch times out too, and stays; answered with an error, it is cut.
    Advance(6);
    EXPECT_EQ(FileNames(), Names{"stalled"});
    Http::SetFault(Url, Http::Fault::None);
    m_Status = 400;
    // Counts from here, so the test does not depend on whether the stalled requests were recorded.
    const auto before = m_Batches.size();
    Restore([&] { return m_Batches.size() > before; });
    StepFrames(2);
    EXPECT_TRUE(m_Batches.back().Restored);
    EXPECT_EQ(FileText(), "");
}

TEST_F(GooglePubSubAnalyticsTest, FiltersByTheRecordsLists)
{
    Make(false);
    // Sent before `Init`, when the lists are not known yet: these events wait and are filtered
    // afterwards. "both" is on both lists and goes nowhere, so `Exclude` wins over `IncludeOnly`.
    SendAll({"early", "kept", "both"});
    m_Config.Patch("GooglePubSubAnalytics", R"({"IncludeOnly": ["kept", "both", "late"], "Exclude": ["both"]})");
    m_Listener->Init();
    SendAll({"late", "other", "both"});
    StepFrames(3);
    // The first pass of the loop takes what came before the record, at once.
    ASSERT_EQ(m_Batches.size(), 2);
    EXPECT_EQ(m_Batches[0].Names, Names{"kept"});
    EXPECT_EQ(m_Batches[1].Names, Names{"late"});
    // Events that were filtered out must be marked done too, or the next start would move them to
    // the restoration file and send them.
    EXPECT_EQ(m_Listener->Store().JournaledLines(), 0);
}

// A record missing at `Init` switches the listener off: what came before is dropped from the queue
// and the journal, and what comes after is not taken. A record that goes missing later is another
// case, tested in `ARecordThatVanishesKeepsTheLinesAndTheChunk`.
TEST_F(GooglePubSubAnalyticsTest, WithoutItsRecordSendsNothing)
{
    m_Config.Remove("GooglePubSubAnalytics");
    Make(false);
    SendAll({"before"});
    m_Listener->Init();
    SendAll({"after"});
    StepFrames(5);
    EXPECT_FALSE(m_Listener->IsEnabled());
    EXPECT_TRUE(m_Batches.empty());
    EXPECT_EQ(m_Log.Count("Google PubSub Analytics is disabled"), 1);
    EXPECT_EQ(m_Listener->QueuedEvents(), 0);
    EXPECT_EQ(m_Listener->Store().JournaledLines(), 0);
    Make(false); // Dropped for good: the next start has nothing to restore either.
    EXPECT_EQ(FileText(), "");
}

// The journal stays from batch to batch, its answered lines marked done, until it has grown past its bound with
// nothing pending: a start after a kill moves only what was under way, however many batches went before.
TEST_F(GooglePubSubAnalyticsTest, TheJournalMarksAnsweredBatchesAndGoesPastItsBound)
{
    Make();
    const fs::path journal = m_Listener->Store().JournalFile();
    // One more for the newline that ends the line in the journal.
    const std::uintmax_t lineSize = m_Listener->FillEventData("answered", {{"a", "1"}}).ToBase64Json().size() + 1;
    // Enough batches to pass the bound, whatever the line's size. With lines of 600 bytes, 65,536
    // / 600 gives 109, and three more make 112 batches or 67,200 bytes, marks not counted.
    const auto batches = static_cast<int>(PubSubRestorationStore::JournalBound / lineSize) + 3;
    bool wasRemoved = false;
    std::uintmax_t largest = 0;
    for (int batch = 0; batch < batches; ++batch) {
        SendAll({"answered"});
        StepFrames(3);
        // Looked at after each batch, because the next event makes the file anew and the gap would
        // go unseen.
        wasRemoved |= !fs::exists(journal);
        if (fs::exists(journal))
            largest = std::max(largest, fs::file_size(journal));
    }
    EXPECT_EQ(m_Batches.size(), static_cast<std::size_t>(batches));
    EXPECT_TRUE(wasRemoved);
    // The bound is checked once a batch is done, so the file may pass it by about a line and its
    // mark, but not by more.
    EXPECT_LT(largest, PubSubRestorationStore::JournalBound + 2 * lineSize);

    // Puts an answered line and its mark into the young journal, so the kill below finds something
    // that must not be moved.
    SendAll({"answered"});
    StepFrames(3);
    ASSERT_TRUE(fs::exists(journal));
    Http::SetFault(Url, Http::Fault::Stall);
    SendAll({"in flight"});
    StepFrames(3);
    Make(false); // Killed while "in flight" is under way.
    EXPECT_EQ(FileNames(), Names{"in flight"});
    EXPECT_FALSE(fs::exists(journal));
}

// The record goes missing after `Init`, with lines already saved. Even with the connection back
// nothing is sent or dropped: the new event joins the saved ones, and the chunk stays at its first
// size of one line.
TEST_F(GooglePubSubAnalyticsTest, ARecordThatVanishesKeepsTheLinesAndTheChunk)
{
    m_Internet.Online = false;
    Make();
    SendAll({"a", "b"});
    StepFrames(3);
    m_Config.Remove("GooglePubSubAnalytics");
    Skip(61);
    m_Internet.Online = true;
    SendAll({"c"});
    StepFrames(10);
    EXPECT_EQ(FileNames(), (Names{"a", "b", "c"}));
    EXPECT_EQ(m_Listener->ChunkSize(), 1);
    EXPECT_TRUE(m_Batches.empty());
}

TEST_F(GooglePubSubAnalyticsTest, ADiskThatRefusesEndsNothing)
{
    m_Internet.Online = false;
    // A folder in the file's place makes every append fail, on any system and for any user.
    fs::create_directories(Restoration());
    Make();
    SendAll({"a"});
    StepFrames(5);
    SendAll({"b"});
    StepFrames(5);
    // Both events met the refusal, over many frames, yet it is logged once; the events stay in the
    // queue for another try.
    EXPECT_EQ(m_Log.Count("The disk refused"), 1);
    EXPECT_EQ(m_Listener->QueuedEvents(), 2);

    fs::remove(Restoration());
    StepFrames(3);
    EXPECT_EQ(FileNames(), (Names{"a", "b"}));
    m_Internet.Online = true;
    Restore([&] { return FileText().empty(); });
    // The first step takes the newest line alone, "b", and the next takes "a".
    ASSERT_EQ(m_Batches.size(), 2);
}

// The journal marks its oldest lines done by their count: an event that it never held must not count for another.
TEST_F(GooglePubSubAnalyticsTest, AnEventThatTheJournalRefusedMarksNoOtherDone)
{
    Make();
    // A folder in the journal's place makes it refuse this one event; once removed, the next event
    // is journaled as usual.
    fs::create_directories(m_Listener->Store().JournalFile());
    SendAll({"unjournaled"});
    fs::remove(m_Listener->Store().JournalFile());
    Http::SetFault(Url, Http::Fault::Stall);
    StepFrames(3);
    SendAll({"journaled"});
    // The first request times out and "unjournaled" is saved, while "journaled" goes under way.
    // Had the save marked one line done, the mark would have hit "journaled", and the kill below
    // would lose it.
    Advance(6);
    EXPECT_EQ(FileNames(), Names{"unjournaled"});

    Make(false); // Killed while "journaled" is under way.
    EXPECT_EQ(FileNames(), (Names{"unjournaled", "journaled"}));
}

TEST_F(GooglePubSubAnalyticsTest, AKillLosesNothing)
{
    Make();
    SendAll({"answered"});
    StepFrames(3);
    Http::SetFault(Url, Http::Fault::Stall);
    SendAll({"in flight"});
    StepFrames(3);
    SendAll({"queued"});
    Make(false); // Killed: whatever was under way is only on the disk.
    EXPECT_EQ(FileNames(), (Names{"in flight", "queued"}));

    // A batch that reached the file before its journal said so is not saved twice, and a torn line stands alone.
    Files::Write(m_Listener->Store().JournalFile(),
        Line("moved") + "\n" + Line("journaled") + "\n" + "#1\n" + Line("open") + "\n" + Line("cut sh"));
    // "#1" covers "moved". Of the two lines still open, "journaled" is in the file already, so
    // only "open" is added, after the torn line has been ended. "cut sh" has no newline, so it
    // counts as cut short although its text is whole.
    Files::Append(Restoration(), Line("moved") + "\n" + Line("journaled") + "\n" + Line("torn").substr(0, 9));
    Make(false);
    EXPECT_EQ(FileNames(), (Names{"in flight", "queued", "moved", "journaled", "?", "open"}));
    EXPECT_FALSE(fs::exists(m_Listener->Store().JournalFile()));

    Http::SetFault(Url, Http::Fault::None);
    m_Log.AllowError("no whole event");
    m_Listener->Init();
    Restore([&] { return FileText().empty(); });
    Names sent;
    for (const auto& batch : m_Batches)
        sent.insert(sent.end(), batch.Names.begin(), batch.Names.end());
    // Only the batch whose answer the kill cut off may come twice.
    std::ranges::sort(sent);
    EXPECT_LE(std::ranges::count(sent, "in flight"), 2);
    // `unique` drops only neighbours that are equal, so it needs the sort above.
    const auto [first, last] = std::ranges::unique(sent);
    sent.erase(first, last);
    EXPECT_EQ(sent, (Names{"answered", "in flight", "journaled", "moved", "open", "queued"}));
    EXPECT_EQ(m_Log.Count("is no whole event"), 1);
}

// The first step takes the last line, which counts although no newline ends it. The second takes
// four lines, of which one is torn: three events go out, and all four lines are cut together.
TEST_F(GooglePubSubAnalyticsTest, ADamagedLineIsLeftOutOfItsChunkAndGoesWithIt)
{
    Files::Write(Restoration(),
        Line("old") + "\n" + Line("torn").substr(0, 10) + "\n" + Line("one") + "\n" + Line("two") + "\n"
            + Line("unended"));
    m_Config.Patch("GooglePubSubAnalytics", R"({"RestoreChuckSize": 4})");
    Make();
    Restore([&] { return FileText().empty(); });
    StepFrames(10);
    ASSERT_EQ(m_Batches.size(), 2);
    EXPECT_EQ(m_Batches[0].Names, Names{"unended"});
    EXPECT_EQ(m_Batches[1].Names, (Names{"old", "one", "two"}));
    EXPECT_EQ(m_Log.Count("is no whole event"), 1);
}

TEST_F(GooglePubSubAnalyticsTest, ManyDamagedLinesGoAChunkAtATime)
{
    std::string text;
    Names whole;
    for (int line = 0; line < 50; ++line) {
        if (line % 10 == 0) {
            whole.push_back(Format("e{0}", line));
            text += Line(whole.back()) + "\n";
        } else {
            text += Line("torn").substr(0, 12) + "\n";
        }
    }
    Files::Write(Restoration(), text);
    m_Config.Patch("GooglePubSubAnalytics", R"({"RestoreChuckSize": 20})");
    Make();
    Restore([&] { return FileText().empty(); });

    Names sent;
    for (const auto& batch : m_Batches)
        sent.insert(sent.end(), batch.Names.begin(), batch.Names.end());
    // Batches arrive newest first, so both lists are sorted before they are compared.
    std::ranges::sort(sent);
    std::ranges::sort(whole);
    EXPECT_EQ(sent, whole);
    // One line, then chunks of twenty, and the nine left: each chunk's damaged lines go with it, not one a round.
    EXPECT_EQ(m_Log.Count("no whole event"), 4);
}

TEST_F(GooglePubSubAnalyticsTest, ReadsTheLastLinesFromTheEndInTheirOrder)
{
    Files::Write(Restoration(), "a\nbb\nccc\ndddd\ne");
    const auto read = [&](int count) {
        std::vector<std::pair<std::string, std::uintmax_t>> lines;
        for (const auto& line : PubSubRestorationStore::ReadLastLines(Restoration(), count))
            lines.emplace_back(line.Text, line.Offset);
        return lines;
    };
    // Offsets count bytes from the file's start, newlines included: "a" and "bb" with theirs take
    // 2 and 3 bytes, so "ccc" begins at 5. Cutting the file at that offset removes exactly these
    // three lines.
    EXPECT_EQ(read(3), (std::vector<std::pair<std::string, std::uintmax_t>>{{"ccc", 5}, {"dddd", 9}, {"e", 14}}));
    // Asking for more lines than there are gives them all.
    EXPECT_EQ(read(10).size(), 5);
    EXPECT_EQ(read(10).front(), (std::pair<std::string, std::uintmax_t>{"a", 0}));

    // Lines longer than what is read at once, across its bounds.
    const std::string longer(100'000, 'x');
    Files::Write(Restoration(), "first\n" + longer + "\n" + longer + "y\nlast\n");
    EXPECT_EQ(
        read(2), (std::vector<std::pair<std::string, std::uintmax_t>>{{longer + "y", 100'007}, {"last", 200'009}}));
    EXPECT_EQ(read(4).front(), (std::pair<std::string, std::uintmax_t>{"first", 0}));
    // The newline at the end closes "last" and does not begin a fifth, empty line.
    EXPECT_EQ(read(4).size(), 4);

    Files::Write(Restoration(), "");
    EXPECT_TRUE(PubSubRestorationStore::ReadLastLines(Restoration(), 3).empty());
}

TEST_F(GooglePubSubAnalyticsTest, TheReceiverKeepsEachMessageOnce)
{
    Hosted::PubSub::Serve();
    const std::string url = std::string(Hosted::PubSub::Address) + "v1/topic:publish";
    const auto body = Models::Message::FromLines({Line("x"), Line("y")}, false).ToJsonText();
    // The same body goes out twice, as when an answer was lost. Both times it is answered with two
    // ids, but the receiver keeps two messages and counts the second arrival in `Repeats`.
    for (int round = 0; round < 2; ++round) {
        const auto response = Await(Http::Send({.Method = HttpMethod::Post, .Url = url, .Body = body}));
        EXPECT_EQ(Json::Parse(response.Body)["messageIds"].Size(), 2);
    }
    // A body that is no JSON is refused and adds nothing to what was received.
    EXPECT_EQ(Await(Http::Send({.Method = HttpMethod::Post, .Url = url, .Body = "{"})).Status, 400);

    const auto received = Hosted::PubSub::Received();
    ASSERT_EQ(received.size(), 2);
    EXPECT_EQ(received[0].Record["event_name"].AsString(), "x");
    EXPECT_EQ(received[1].Repeats, 1);
    EXPECT_TRUE(received[0].Attributes.empty());
}

TEST_F(GooglePubSubAnalyticsTest, TheShippedRecordReachesTheReceiver)
{
    Hosted::PubSub::Serve();
    // Left as it comes, without the settings the fixture puts into `m_Config`, so the listener
    // reads the record the configuration itself holds.
    TestConfigService shipped;
    Make(false);
    // Replaces the configuration that `Make` gave; it must happen before `Init`, which reads the
    // record.
    m_Listener->InjectOptionalDependencies(m_Internet, shipped);
    m_Listener->Init();
    m_Listener->AddUserProperty("app_version", "1.0");
    m_Listener->Send("app_started", {{"seq_num", "0"}});
    Restore([] { return !Hosted::PubSub::Received().empty(); });
    const Json record = Hosted::PubSub::Received()[0].Record;
    EXPECT_EQ(record["event_name"].AsString(), "app_started");
    EXPECT_EQ(record["event_params"].Dump(), R"([{"key":"seq_num","value":"0"}])");
    EXPECT_EQ(record["user_properties"].Dump(), R"([{"key":"app_version","value":"1.0"}])");
}

} // namespace
} // namespace Testing
