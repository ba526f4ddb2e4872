/*
 * Checks what the topic keeps of the messages it is sent. The fixture starts the receiver, posts
 * texts to it as Base64 data in one request and steps frames until the answer is there. The tests
 * then read the record back through Received(), or from the file itself. One counts repeats over
 * several requests, the other compares awkwardly written JSON with what is read back.
 */
#include "engine/device/DataFolder.h"
#include "engine/device/Digests.h"
#include "engine/device/Files.h"
#include "engine/device/Http.h"
#include "hosted/pubsub/PubSubReceiver.h"
#include "support/RuleTest.h"

#include <map>
#include <numeric>

namespace Testing {
namespace {

using namespace Hosted::PubSub;

class PubSubReceiverTest : public RuleTest {
protected:
    PubSubReceiverTest() { Serve(); }

    /// Publishes the events in one request; each is a message whose data is its record.
    void Publish(const std::vector<int>& events)
    {
        std::vector<std::string> records;
        for (const int event : events)
            records.push_back(Format(R"({{"event":{0}}})", event));
        PublishTexts(records);
    }

    void PublishTexts(const std::vector<std::string>& records)
    {
        Json messages = Json::Array();
        for (const std::string& record : records)
            messages.Add(Json::Object({{"data", ToBase64(record)}}));
        const auto response = Http::Send({.Method = HttpMethod::Post,
            .Url = std::string(Address) + "publish",
            .Body = Json::Object({{"messages", std::move(messages)}}).Dump()});
        StepUntil([&] { return response.IsCompleted(); });
        // A failed ASSERT_EQ leaves only this helper; the test that called it goes on.
        ASSERT_EQ(response.Result().Status, 200);
    }
};

TEST_F(PubSubReceiverTest, KeepsEachEventOnceAndCountsItsRepeatsOverAManyBatches)
{
    // Far more than wait unsorted, so that repeats are found among the sorted and the newest alike.
    std::vector<int> first(1000);
    std::iota(first.begin(), first.end(), 0);
    Publish(first);
    // Digests are sorted in batches of 256, so after the first request 0 to 767 are sorted and 768
    // to 999 still wait: 3 is found among the sorted, 999 among the newest, and the second 1000
    // repeats one of its own request.
    Publish({3, 999, 1000, 1000});
    Publish({0, 500, 1001});

    const auto received = Received();
    // Events 0 to 1001 once each; the five repeats add no message of their own.
    ASSERT_EQ(received.size(), 1002u);
    std::map<int, int> repeats;
    for (const ReceivedMessage& message : received) {
        if (message.Repeats > 0)
            repeats[message.Record["event"].AsInt()] = message.Repeats;
    }
    EXPECT_EQ(repeats, (std::map<int, int>{{0, 1}, {3, 1}, {500, 1}, {999, 1}, {1000, 1}}));
    EXPECT_EQ(received.back().Record["event"].AsInt(), 1001);
}

TEST_F(PubSubReceiverTest, EachMessageIsKeptReadableAsWhatItSays)
{
    using namespace std::string_literals;
    // Each record stands beside the JSON it must read back as. The s suffix keeps what follows the
    // zero byte, and the last record, cut off after its key, comes back as a string of its text.
    const std::pair<std::string, Json> cases[] = {
        {R"({"event": 1, "url": "a//b"})", Json::Parse(R"({"event": 1, "url": "a//b"})")},
        {"{\"event\":\n2}", Json::Object({{"event", 2}})},
        {"{\"event\":\r7}", Json::Object({{"event", 7}})},
        {R"({"event": 3} // a comment)", Json::Object({{"event", 3}})},
        {"{\"event\": /* a comment */ 4}", Json::Object({{"event", 4}})},
        {"\xEF\xBB\xBF{\"event\": 5}", Json::Object({{"event", 5}})},
        {"{\"event\": 6}\0{"s, Json::Object({{"event", 6}})},
        {R"({"event": )", R"({"event": )"},
    };
    std::vector<std::string> records;
    for (const auto& [record, said] : cases)
        records.push_back(record);
    PublishTexts(records);

    const auto received = Received();
    ASSERT_EQ(received.size(), std::size(cases));
    for (std::size_t index = 0; index < received.size(); ++index)
        EXPECT_EQ(received[index].Record, cases[index].second) << cases[index].first;
    // A record that broke its line is written anew, so that a reader that ends lines at either finds one entry a line.
    const std::string kept = Files::Read(DataFolder::Hosted() / "pubsub.jsonl").value_or("");
    EXPECT_EQ(std::ranges::count(kept, '\n'), std::ssize(cases));
    EXPECT_EQ(kept.find('\r'), std::string::npos);
}

} // namespace
} // namespace Testing
