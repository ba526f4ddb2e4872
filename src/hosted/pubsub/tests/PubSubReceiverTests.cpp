#include "engine/device/Digests.h"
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
        Json messages = Json::Array();
        for (const int event : events)
            messages.Add(Json::Object({{"data", ToBase64(Format(R"({{"event":{0}}})", event))}}));
        const auto response = Http::Send({.Method = HttpMethod::Post,
            .Url = std::string(Address) + "publish",
            .Body = Json::Object({{"messages", std::move(messages)}}).Dump()});
        StepUntil([&] { return response.IsCompleted(); });
        ASSERT_EQ(response.Result().Status, 200);
    }
};

TEST_F(PubSubReceiverTest, KeepsEachEventOnceAndCountsItsRepeatsOverAManyBatches)
{
    // Far more than wait unsorted, so that repeats are found among the sorted and the newest alike.
    std::vector<int> first(1000);
    std::iota(first.begin(), first.end(), 0);
    Publish(first);
    Publish({3, 999, 1000, 1000});
    Publish({0, 500, 1001});

    const auto received = Received();
    ASSERT_EQ(received.size(), 1002u);
    std::map<int, int> repeats;
    for (const ReceivedMessage& message : received) {
        if (message.Repeats > 0)
            repeats[message.Record["event"].AsInt()] = message.Repeats;
    }
    EXPECT_EQ(repeats, (std::map<int, int>{{0, 1}, {3, 1}, {500, 1}, {999, 1}, {1000, 1}}));
    EXPECT_EQ(received.back().Record["event"].AsInt(), 1001);
}

} // namespace
} // namespace Testing
