#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"
#include "engine/device/JsonLinesRecorder.h"
#include "hosted/pubsub/PubSubReceiver.h"
#include "support/BoardPlay.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"
#include "support/WinPlay.h"

#include <map>

namespace Testing {
namespace {

/// An event as the game's own record and the topic both know it: its name and its parameters.
using EventKey = std::string;

class AnalyticsJourney : public Journey {
protected:
    /// Every event that the game sent, over all starts.
    std::multiset<EventKey> Sent() const
    {
        std::multiset<EventKey> events;
        for (const Json& entry : JsonLinesRecorder("analytics").ReadAll()) {
            if (const Json* name = entry.Find("event"))
                events.insert(name->AsString() + " " + entry["params"].Dump());
        }
        return events;
    }

    std::multiset<EventKey> Received() const
    {
        std::multiset<EventKey> events;
        for (const auto& message : Hosted::PubSub::Received()) {
            Json params = Json::Object();
            for (const Json& param : message.Record["event_params"].Elements())
                params[param["key"].AsString()] = param["value"];
            events.insert(message.Record["event_name"].AsString() + " " + params.Dump());
        }
        return events;
    }

    int Repeats() const
    {
        int repeats = 0;
        for (const auto& message : Hosted::PubSub::Received())
            repeats += message.Repeats;
        return repeats;
    }

    std::uintmax_t RestorationBytes() const
    {
        std::error_code error;
        const auto size = std::filesystem::file_size(DataFolder::Persistent() / "restoration.dat", error);
        return error ? 0 : size;
    }

    void UntilEverythingArrived()
    {
        Until([&] { return RestorationBytes() == 0 && Received() == Sent(); }, 30, "every event at the topic");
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
    const auto before = Received();
    Tap("play");
    UntilBoardReady(*this);
    Frames(10);
    EXPECT_GT(RestorationBytes(), 0);
    EXPECT_EQ(Received(), before);

    // Killed offline, started online: what waited in the file and what was under way arrive, once each.
    Kill();
    SetOnline(true);
    Start();
    UntilEverythingArrived();
    EXPECT_EQ(Repeats(), 0);
}

} // namespace
} // namespace Testing
