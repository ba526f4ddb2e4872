// The files in which analytics events wait for the network.
#include "Targets.h"
#include "engine/device/Files.h"
#include "engine/device/Http.h"
#include "kestrel/platform/apptime/IAppTimeService.h"
#include "kestrel/template/configs/IConfigService.h"
#include "kestrel/template/googlepubsubanalytics/GooglePubSubAnalyticsListener.h"
#include "kestrel/template/internetconnection/IInternetConnectionService.h"

#include <map>
#include <thread>

namespace Fuzzing {
namespace {

using namespace Kestrel::Template::Features::GooglePubSubAnalytics;
using Models = GooglePubSubAnalyticsModels;

// The .invalid ending is reserved and never resolves, so only the handler registered below can
// answer.
constexpr std::string_view TopicAddress = "https://pubsub.fuzz.invalid/publish";

class Online final : public Kestrel::Template::Features::InternetConnection::IInternetConnectionService {
public:
    float GooglePingTime() const override { return 20; }
    bool HasAccessToInternet() const override { return true; }
    void Init() override {}
};

// Time stands still here: both current-time getters name the same moment, 1,798,000,000 seconds
// and a thousand times that in milliseconds.
class Clock final : public Kestrel::Platform::AppTime::IAppTimeService {
public:
    Task<> Init(float, float) override { return CompletedTask(); }
    float GetPlayTime() const override { return 60; }
    double GetCurrentTime() const override { return 1'798'000'000; }
    double GetCurrentTimeMilliseconds() const override { return 1'798'000'000'000.0; }
};

/// The topic's record, with small chunks so that a file takes several rounds.
class Record final : public Kestrel::Template::Configs::IConfigService {
public:
    Task<> Init() override { return CompletedTask(); }
    bool ContainsKey(const std::string& key) const override { return key == GooglePubSubAnalyticsConstants::ConfigKey; }
    std::int64_t GetDataLong(const std::string&) const override { return 0; }
    bool GetDataBool(const std::string&) const override { return false; }
    std::optional<std::string> GetDataString(const std::string& key) const override
    {
        if (!ContainsKey(key))
            return std::nullopt;
        // Doubled braces come out as single ones; only {0} is filled in.
        return Format(R"({{"PubSubUrl": "{0}", "PubSubApiKey": "key", "RestoreChuckSize": 4, "RequestTimeout": 5}})",
            TopicAddress);
    }
    double GetDataDouble(const std::string&) const override { return 0; }
    Task<> FetchData(bool, bool) override { return CompletedTask(); }
    bool HasFetchedDataToApply() const override { return false; }
    Task<> ApplyFetchedData() override { return CompletedTask(); }

private:
    std::optional<std::string> GetDataToConvert(const std::string& key, TypeId) const override
    {
        return GetDataString(key);
    }
};

/// What the topic has been sent, line by line, and a line that was no event.
struct Topic {
    // Counts each line received, including those that do not decode.
    std::map<std::string, int> Lines;
    // Holds the latest such line, for the check after the run.
    std::optional<std::string> Torn;
};

// One record for the whole process, because the handler that fills it is registered once and
// outlives each call.
Topic& Published()
{
    return Static<Topic>();
}

// Keeps duplicates as counts: "a\nb\na" gives a 2 and b 1.
std::map<std::string, int> LinesOf(std::string_view text)
{
    std::map<std::string, int> lines;
    for (const auto& line : Strings::Split(std::string(text), "\n"))
        ++lines[line];
    return lines;
}

} // namespace

/// The restoration file, then after a NUL byte the journal that a killed run left: what a start recovers is sent, each
/// line at most as often as the files held it and only a whole event, until the file is empty.
void FuzzRestoration(std::string_view text)
{
    // A static initialiser runs once, so repeated inputs in the same process do not register the
    // handler again.
    static const bool served = [] {
        Http::Serve(std::string(TopicAddress), [](const HttpRequest& request) {
            const Json body = Json::Parse(request.Body);
            for (const Json& message : body["messages"].Elements()) {
                const std::string line = message["data"].AsString();
                // Recorded rather than thrown, because this runs inside the handling of a request;
                // the finding is raised once the listener is gone.
                if (!Models::FromBase64Line(line))
                    Published().Torn = line;
                ++Published().Lines[line];
            }
            return HttpResponse{.Body = "{}"};
        });
        return true;
    }();
    (void)served;

    // Cuts at the first NUL only: "a\0b\0c" gives the restoration "a" and the journal "b\0c".
    const auto split = text.find('\0');
    const std::string_view restoration = text.substr(0, split);
    // Without a NUL, split + 1 would wrap round to 0 and make the whole text the journal as well.
    const std::string_view journal = split == std::string_view::npos ? std::string_view() : text.substr(split + 1);
    const Files::TemporaryFolder folder;
    Files::Write(folder.Path() / GooglePubSubAnalyticsConstants::RestoreFileName, restoration);
    // A text ending in its only NUL writes an empty journal, which is a different case from no
    // journal at all.
    if (split != std::string_view::npos)
        Files::Write(folder.Path() / GooglePubSubAnalyticsConstants::JournalFileName, journal);
    // Clears what the previous input left, and must come before the listener can send anything.
    Published() = {};

    Clock clock;
    Online online;
    Record record;
    Player player;
    {
        // The services and the folder are declared outside this block, so they outlive the
        // listener that uses them. The block ends before the counts are compared.
        GooglePubSubAnalyticsListener listener(player, clock, folder.Path());
        listener.InjectOptionalDependencies(online, record);
        listener.Init();
        // Steps the frame loop until the store's file is gone or empty, which is when everything
        // recovered has been dealt with.
        StepUntil([&] {
            // The file is read beside the frame loop.
            std::this_thread::yield();
            return !listener.Store().Exists() || listener.Store().Size() == 0;
        });
    }

    // The allowance is the sum over both files: a line once in the restoration and once in the
    // journal may be sent twice, but not three times.
    auto held = LinesOf(restoration);
    for (const auto& [line, count] : LinesOf(journal))
        held[line] += count;
    if (Published().Torn)
        throw Finding("The topic was sent a line that is no event: " + *Published().Torn);
    // A line found in neither file gets a count of 0 from held[line], so sending it even once is a
    // finding. Lines sent less often than held, or not at all, pass.
    for (const auto& [line, count] : Published().Lines) {
        if (count > held[line])
            throw Finding(Format("A line was sent {0} times that the files held {1} times", count, held[line]));
    }
}

} // namespace Fuzzing
