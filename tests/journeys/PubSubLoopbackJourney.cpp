/*
 * Sends the game's analytics to a small HTTP server in the test process and checks which events
 * arrive, how often, and which wait in the restoration file. The route's handler notes a request,
 * then answers in the way last set by Answer(). The test bodies drive the game, read copies of
 * those notes, and match them by seq_num with what AllAnalytics() reports. They begin with
 * StartWithTheTopic(), and the four with a working topic then wait for a first publish and an
 * empty file, so that later baselines start from rest.
 */
#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"
#include "kestrel/template/googlepubsubanalytics/GooglePubSubAnalyticsModels.h"
#include "support/BoardPlay.h"
#include "support/Journey.h"
#include "support/LoopbackServer.h"

#include <mutex>
#include <numeric>
#include <set>

namespace Testing {
namespace {

using Models = Kestrel::Template::Features::GooglePubSubAnalytics::GooglePubSubAnalyticsModels;

/// The game's events on their way to a real topic on this machine, which answers as it is told.
class PubSubLoopbackJourney : public Journey {
protected:
    // One request as the topic received it, kept even when its answer is an error or never comes.
    struct Publish {
        std::vector<int> Numbers; ///< Of the events, in the order of the request.
        bool Restored = false;
    };

    void SetUp() override
    {
        // Registered before the game starts. The handler runs on the server's threads, so what it
        // shares with the test body is touched only under the lock.
        m_Server.Route("/publish", [this](const HttpRequest& request) {
            const std::scoped_lock lock(m_Lock);
            Publish publish;
            Json ids = Json::Array();
            // A body that can't be parsed counts as a request without messages, and is still
            // recorded.
            const auto body = Json::TryParse(request.Body);
            for (const Json& message : body ? (*body)["messages"].Elements() : std::vector<Json>{}) {
                const auto event = Models::FromBase64Line(message["data"].AsString());
                const Json* restored = message.Find("attributes") ? message["attributes"].Find("restored") : nullptr;
                publish.Restored = restored && restored->AsString() == "True";
                // An event that can't be decoded adds no number, yet its message still gets an id
                // below.
                for (const auto& param : event ? event->EventParams : decltype(event->EventParams){}) {
                    if (param.Key == "seq_num")
                        publish.Numbers.push_back(std::stoi(param.Value));
                }
                // The id is the index of this request, so the messages of one request share it:
                // two messages in the third request both get "2". The reply thus holds as many ids
                // as there were messages.
                ids.Add(Json(std::to_string(m_Published.size())));
            }
            m_Published.push_back(std::move(publish));
            return LoopbackServer::Reply{
                .Body = Json::Object({{"messageIds", ids}}).Dump(), .How = m_How, .Status = m_Status};
        });
    }

    /// The topic's record holds from the second start, when the fetched value applies.
    void StartWithTheTopic(std::string_view record)
    {
        Config("GooglePubSubAnalytics", std::string(record));
        Start();
        UntilBoardReady(*this);
        Restart();
        UntilBoardReady(*this);
    }

    /// A request times out after `timeout` real seconds, and its events are kept to be sent again.
    std::string Record(int chunk = 3, int timeout = 2) const
    {
        // The doubled braces come out as single ones, so the defaults give a JSON object with a
        // chunk of 3 and a timeout of 2.
        return Format(R"({{"PubSubUrl": "{0}", "PubSubApiKey": "", "RestoreChuckSize": {1}, "RequestTimeout": {2}}})",
            m_Server.Url("/publish"), chunk, timeout);
    }

    // Hands out a copy, so that a test can walk through it while the server's threads go on
    // adding.
    std::vector<Publish> Published() const
    {
        const std::scoped_lock lock(m_Lock);
        return m_Published;
    }

    // Applies to requests handled from now on. Leaving out `status` puts it back to 200, which
    // ends an earlier error.
    void Answer(LoopbackServer::Delivery how, int status = 200)
    {
        // Both values change under one lock, so no request is answered with the new delivery and
        // the old status.
        const std::scoped_lock lock(m_Lock);
        m_How = how;
        m_Status = status;
    }

    // A file that can't be read counts as empty, so waiting for empty text also ends when there is
    // no file.
    static std::string RestorationText()
    {
        return Files::Read(DataFolder::Persistent() / "restoration.dat").value_or("");
    }

    // Counts line ends, so a last line without one is not included. The tests that need the file
    // to be wholly empty ask for the text instead.
    static std::size_t RestorationLines()
    {
        return static_cast<std::size_t>(std::ranges::count(RestorationText(), '\n'));
    }

    /// Taps free tiles, each of which makes events.
    void PlaySomeTiles(int count)
    {
        // The free tiles are asked for anew after each tap, since a tap changes them. With none
        // left it stops early, with fewer taps than asked.
        for (int tap = 0; tap < count; ++tap) {
            const auto free = FreeTiles(*this);
            if (free.empty())
                return;
            TapTile(*this, free.front());
            UntilHandSettled(*this);
        }
    }

    // What the game says it has reported, to be held against what the topic received. A set is
    // enough, as only the presence of a number matters.
    std::set<int> HostedNumbers() const
    {
        std::set<int> numbers;
        for (const auto& [name, params] : AllAnalytics()) {
            if (const auto number = params.find("seq_num"); number != params.end())
                numbers.insert(std::stoi(number->second));
        }
        return numbers;
    }

    /// How many more times the events have been published than once.
    std::size_t Repeats() const
    {
        const auto numbers = PublishedNumbers();
        std::size_t repeats = 0;
        // upper_bound jumps to the next different number, so each number is visited once. With 4,
        // 4, 4, 7 it adds 2 for the 4 and 0 for the 7.
        for (auto number = numbers.begin(); number != numbers.end(); number = numbers.upper_bound(*number))
            repeats += numbers.count(*number) - 1;
        return repeats;
    }

    std::multiset<int> PublishedNumbers() const
    {
        std::multiset<int> numbers;
        for (const auto& publish : Published())
            numbers.insert(publish.Numbers.begin(), publish.Numbers.end());
        return numbers;
    }

    std::size_t NumberedEvents() const
    {
        std::size_t count = 0;
        for (const auto& [name, params] : AllAnalytics())
            count += params.contains("seq_num");
        return count;
    }

    // Guards the three members below it that the handler shares with the test. It is mutable so
    // that Published() can lock it while const.
    mutable std::mutex m_Lock;
    // Only ever appended to, so a size noted earlier is also the index of the first request after
    // that moment.
    std::vector<Publish> m_Published;
    LoopbackServer::Delivery m_How = LoopbackServer::Delivery::Whole;
    int m_Status = 200;
    /// Ends first, with the threads that answer, as the game may still be sending a request while the test ends.
    LoopbackServer m_Server;
};

TEST_F(PubSubLoopbackJourney, AtMostOneRequestAFrameAndNoneWithoutEvents)
{
    StartWithTheTopic(Record());
    PumpUntil([&] { return !Published().empty() && RestorationLines() == 0; }, [&] { Frames(); });
    // Leaves time for stragglers from the start, which would otherwise spoil the idle count taken
    // next.
    Wait(2);
    const auto idle = Published().size();
    Frames(60);
    EXPECT_EQ(Published().size(), idle) << "no events, no requests";

    const auto before = Published().size();
    int frames = 0;
    for (int tap = 0; tap < 6; ++tap) {
        const auto free = FreeTiles(*this);
        ASSERT_FALSE(free.empty());
        TapTile(*this, free.front());
        // Frames are counted here and in the wait below, so the limit covers both: six taps give
        // 18 frames, and the wait adds its own.
        for (int frame = 0; frame < 3; ++frame, ++frames)
            Frames();
    }
    PumpUntil([&] { return Published().size() > before; },
        [&] {
            Frames();
            ++frames;
        });
    EXPECT_LE(Published().size() - before, static_cast<std::size_t>(frames));
}

TEST_F(PubSubLoopbackJourney, OfflineTheFileGrowsByALineAnEventAndOnlineItEmptiesNewestFirst)
{
    StartWithTheTopic(Record(3));
    PumpUntil([&] { return !Published().empty() && RestorationLines() == 0; }, [&] { Frames(); });
    Wait(2);

    SetOnline(false);
    // Both baselines are taken once offline, so the differences below belong to the offline play
    // alone.
    const auto requests = Published().size();
    const auto events = NumberedEvents();
    PlaySomeTiles(6);
    Frames(10);
    EXPECT_EQ(Published().size(), requests) << "offline";
    // Without this, the comparison of lines with events could pass with nothing on either side.
    EXPECT_GT(NumberedEvents(), events);
    EXPECT_EQ(RestorationLines(), NumberedEvents() - events) << "a line an event";
    // A new start restores from one line up.
    Restart();
    UntilBoardReady(*this);
    Frames(10);
    const std::size_t waiting = RestorationLines();
    EXPECT_EQ(Published().size(), requests);

    SetOnline(true);
    PumpUntil([&] { return RestorationText().empty(); }, [&] { Frames(); });
    std::vector<Publish> restored;
    const auto published = Published();
    // Skips the requests from before the network went away. Of the rest, only those marked as
    // restored matter, since fresh events may be sent in between.
    for (auto publish = published.begin() + static_cast<std::ptrdiff_t>(requests); publish != published.end();
        ++publish) {
        if (publish->Restored)
            restored.push_back(*publish);
    }
    ASSERT_FALSE(restored.empty());
    EXPECT_EQ(restored.front().Numbers.size(), 1U) << "the first step of a start takes one line";
    std::vector<int> numbers;
    for (const auto& publish : restored) {
        EXPECT_LE(publish.Numbers.size(), 3U);
        numbers.insert(numbers.end(), publish.Numbers.begin(), publish.Numbers.end());
    }
    EXPECT_GE(numbers.size(), waiting) << "with what came since";
    // Compares the highest number of neighbouring batches. Batches of 9, then 6 to 8, then 3 to 5
    // pass, as 9 > 8 > 5. The order inside a batch is left open.
    for (std::size_t batch = 1; batch < restored.size(); ++batch)
        EXPECT_GT(std::ranges::max(restored[batch - 1].Numbers), std::ranges::max(restored[batch].Numbers))
            << "newest first";
}

TEST_F(PubSubLoopbackJourney, AnHttpErrorDropsABatchAndATimeOutKeepsIt)
{
    StartWithTheTopic(Record());
    PumpUntil([&] { return !Published().empty() && RestorationLines() == 0; }, [&] { Frames(); });
    Wait(2);

    Answer(LoopbackServer::Delivery::Whole, 500);
    auto before = Published().size();
    PlaySomeTiles(2);
    PumpUntil([&] { return Published().size() > before; }, [&] { Frames(); });
    // Gives the game some frames in which it could still write the refused batch to the file.
    Frames(10);
    EXPECT_EQ(RestorationLines(), 0U) << "the refused batch is dropped";

    // The request arrives and is recorded but gets no answer, so after the record's two seconds it
    // times out and its events go to the file.
    Answer(LoopbackServer::Delivery::Silent);
    before = Published().size();
    PlaySomeTiles(2);
    PumpUntil([&] { return RestorationLines() > 0; }, [&] { Frames(); });
    EXPECT_GT(Published().size(), before);

    Answer(LoopbackServer::Delivery::Whole);
    // Comes after the change of answer, so that events sent again from here on are answered in
    // full.
    m_Server.Release("/publish");
    PumpUntil([&] { return RestorationText().empty(); }, [&] { Frames(); });
}

TEST_F(PubSubLoopbackJourney, AKillDuringARequestLosesNothingAndRepeatsOnlyThatBatch)
{
    // A request whose answer is lost is rightly sent again: on a busy machine that happens before the kill too, and
    // those repeats are not the kill's.
    StartWithTheTopic(Record(3, 60));
    PumpUntil([&] { return !Published().empty() && RestorationLines() == 0; }, [&] { Frames(); });
    Wait(2);

    // With a timeout of 60 seconds the unanswered request should still be open when the game is
    // killed.
    Answer(LoopbackServer::Delivery::Silent);
    const auto before = Published().size();
    PlaySomeTiles(2);
    PumpUntil([&] { return Published().size() > before; }, [&] { Frames(); });
    const std::size_t repeatedBefore = Repeats();
    // Every request since the answers stopped is cut off.
    const auto published = Published();
    // Adds up the events in the requests since `before`: two requests with 3 and 1 events give 4,
    // the most that the kill may cause to come twice.
    const std::size_t cutOff = std::accumulate(published.begin() + static_cast<std::ptrdiff_t>(before), published.end(),
        std::size_t{0}, [](std::size_t sum, const auto& publish) { return sum + publish.Numbers.size(); });
    Kill();
    Answer(LoopbackServer::Delivery::Whole);
    m_Server.Release("/publish");

    Start();
    UntilBoardReady(*this);
    // This wait is the check that nothing is lost: it is met only once the topic has seen each
    // reported number at least once.
    PumpUntil(
        [&] {
            const auto published = PublishedNumbers();
            return std::ranges::all_of(HostedNumbers(), [&](int number) { return published.contains(number); });
        },
        [&] { Frames(); });
    EXPECT_LE(Repeats() - repeatedBefore, cutOff)
        << "only the batches whose answers the kill cut off come twice; cut off: " << published.size() - before
        << " requests";
}

TEST_F(PubSubLoopbackJourney, WithoutItsRecordNothingIsSent)
{
    m_Log.AllowError("GooglePubSubAnalytics");
    // The record is a JSON string here and not an object, so it names no topic to send to.
    StartWithTheTopic(R"("")");
    PlaySomeTiles(3);
    Wait(3);
    EXPECT_TRUE(Published().empty());
    EXPECT_TRUE(m_Log.Contains("Google PubSub Analytics is disabled"));
}

} // namespace
} // namespace Testing
