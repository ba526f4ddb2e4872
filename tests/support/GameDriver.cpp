/*
 * Drives one whole `Application` from a test. `Launch` builds it and applies the driver's
 * switches, `Start` adds frames until the first screen, and `Quit` or `Kill` destroys it while the
 * data folder stays for the next start. The manual clock moves with each frame and each `Skip`.
 * `Running` guards access to the game and throws when there is none, whereas connectivity,
 * configuration and skipping also work on a stopped game. Analytics is read back from the hosted
 * recorder, with split values joined again.
 */
#include "support/GameDriver.h"

#include "engine/console/IDebugService.h"
#include "engine/core/Random.h"
#include "engine/device/Network.h"
#include "engine/scene/Button.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "game/features/player/profile/ProfileAutoDisplay.h"
#include "game/features/shell/preloader/views/PreloaderScenePreparationView.h"
#include "hosted/analytics/LocalHostedAnalytics.h"
#include "hosted/consent/LocalConsentSdk.h"
#include "hosted/notifications/LocalPhoneNotifications.h"
#include "hosted/remoteconfig/RemoteConfigServer.h"
#include "kestrel/template/analytics/FirebaseAnalyticsListener.h"
#include "kestrel/template/configs/IConfigService.h"
#include "kestrel/template/googlepubsubanalytics/GooglePubSubAnalyticsModels.h"
#include "kestrel/template/tutorial/ITutorialService.h"

#include <cstdio>

namespace Testing {

namespace fs = std::filesystem;

namespace {

constexpr double StartPatience = 120;
/// A start-up that has taken this long, with a button on screen, is taken to be asking the player something.
constexpr double QuestionSeconds = 10;

using Kestrel::Template::Features::Tutorial::ITutorialProgressStorage;

class AllTutorialsPassed : public ITutorialProgressStorage {
    bool IsTutorialPassed(const std::string&) const override { return true; }
    void SetTutorialPassed(const std::string&, bool) override {}
};

/// Every tutorial but these counts as passed; these are passed once they have run, for the rest of the start.
class OnlyTheseTutorials : public ITutorialProgressStorage {
public:
    explicit OnlyTheseTutorials(std::vector<std::string> shown) : m_Shown(std::move(shown)) {}

    bool IsTutorialPassed(const std::string& id) const override
    {
        // With only "a" in the shown list, "b" is passed from the beginning, and "a" once it has
        // been set as passed.
        return std::ranges::find(m_Shown, id) == m_Shown.end() || m_Passed.contains(id);
    }
    void SetTutorialPassed(const std::string& id, bool passed) override
    {
        if (passed)
            m_Passed.insert(id);
        else
            m_Passed.erase(id);
    }

private:
    std::vector<std::string> m_Shown;
    std::set<std::string> m_Passed;
};

class NameNeverAsked : public Features::Profile::IProfileAutoDisplayService {
    // The largest int puts the starting level out of a player's reach, and every place is refused
    // besides.
    int FromLevel() const override { return std::numeric_limits<int>::max(); }
    bool CanDisplayInPlace(const std::string&) const override { return false; }
    int GetDisplayPriority() const override { return 0; }
    std::int64_t GetDisplayCooldown() const override { return 0; }
};

bool IsPreloading()
{
    // The title screen's overlay is a root of its scene, and then outlives it on the canvas. Searching the whole
    // screen at each frame would cost more than the frame.
    const auto isOverlay = [](const SceneObject& root) {
        return static_cast<bool>(root.Get<Features::Preloader::PreloaderScenePreparationView>());
    };
    // An empty scene name counts as preloading too, so that a start is not taken as finished
    // before there is a scene.
    return Scenes::CurrentName().empty() || std::ranges::any_of(Scenes::Roots(), isOverlay)
        || std::ranges::any_of(SceneObject(&Stage::Current().Canvas()).Children(), isOverlay);
}

bool ShowsButton()
{
    // Inactive buttons are passed over, so one that is switched off is not taken for a question to
    // the player.
    return SceneObject(&Stage::Current().Canvas()).GetInChildren<Button>(Inactive::Skip) != nullptr;
}

} // namespace

void PassAllTutorials(Container& services)
{
    services.Bind<ITutorialProgressStorage>().To<AllTutorialsPassed>().AsOverride();
}

void RefuseNotifications()
{
    auto phone = Hosted::Notifications::PhoneState::Read();
    // Only the unanswered state is changed, so an answer from an earlier run or from the test
    // survives every launch.
    if (phone.Answer != "Ask")
        return;
    phone.Answer = "Denied";
    phone.Write();
}

void AskNoName(Container& services)
{
    services.Bind<Features::Profile::IProfileAutoDisplayService>().To<NameNeverAsked>().AsOverride();
}

GameDriver::GameDriver()
{
    // This is set in the body because the scratch folder is declared after `Options` and exists
    // only by now.
    Options.Device.DataDir = m_Scratch.Path() / "data";
}

GameDriver::~GameDriver() = default;

void GameDriver::Start()
{
    Launch();
    // The wait ends when preloading does, or when a button is on screen after more than ten
    // seconds of it. A button at 9 seconds does not end it, but the same button at 11 seconds
    // does.
    Until([this] { return !IsPreloading() || (Clock.Real() > QuestionSeconds && ShowsButton()); }, StartPatience,
        "the first screen");
}

void GameDriver::Launch()
{
    if (IsRunning())
        throw DriveException("The game is already running");
    // Real time begins at zero in each start, so that the question limit in `Start` measures this
    // start alone.
    Clock.RealSeconds = 0;
    m_Application = std::make_unique<Application>(Clock, Options);
    // With a `Seed` of 1 the first start uses 1 and the second 1 + 7919 = 7920. The same test
    // therefore repeats its seeds, while its starts differ from each other. The increment also
    // feeds `StartCount`.
    Random::Shared() = Random(Seed + m_StartCount++ * 7919);
    // The overrides need the application's container, so they follow its construction, and they
    // precede the first frame. The storage is made anew here, so tutorials passed in one start are
    // shown again in the next. `TutorialsShown` has no effect while `ShowsTutorials` is on.
    if (!ShowsTutorials && !TutorialsShown.empty())
        Services()
            .Bind<ITutorialProgressStorage>()
            .FromInstance(std::make_shared<OnlyTheseTutorials>(TutorialsShown))
            .AsOverride();
    else if (!ShowsTutorials)
        PassAllTutorials(Services());
    if (!AsksForName)
        AskNoName(Services());
    if (!AsksForNotifications)
        RefuseNotifications();
    if (!AsksForConsent)
        Hosted::Consent::LocalConsentSdk::ConsentUnlessAnswered();
    // The exchange empties the choice made while the game was stopped. Otherwise a later launch
    // would apply it again over a newer one made while the game ran.
    if (const auto isOnline = std::exchange(m_OnlineAtLaunch, {}))
        Network::SetOnline(*isOnline);
    if (const char* window = std::getenv("WAYFARER_SHOTS_WINDOW")) {
        int width = 0;
        int height = 0;
        // Both numbers must be read and be positive: "540x1200" resizes the window, while "540" or
        // "0x1200" leaves it alone.
        if (std::sscanf(window, "%dx%d", &width, &height) == 2 && width > 0 && height > 0)
            Stage::Current().Resize(width, height);
    }
}

void GameDriver::Snap(const std::string& name)
{
    if (const char* folder = std::getenv("WAYFARER_SHOTS"))
        Shot(fs::path(folder) / name);
}

void GameDriver::Quit()
{
    // `Kill` leaves this step out. On a stopped game the whole method does nothing.
    if (IsRunning())
        Application::EnterBackground();
    m_Application.reset();
}

void GameDriver::Kill()
{
    // The objects must still be destroyed, so whatever that writes is undone.
    const fs::path player = Options.Device.DataDir / "player";
    // Only "player" is copied and put back; what the destruction writes elsewhere in the data
    // folder stays.
    const fs::path snapshot = m_Scratch.Path() / "killed";
    fs::copy(player, snapshot, fs::copy_options::recursive);
    m_Application.reset();
    // The folder goes first, since the copy neither overwrites files nor deletes those that the
    // destruction added.
    fs::remove_all(player);
    fs::copy(snapshot, player, fs::copy_options::recursive);
    // A snapshot left behind would make the next kill's copy fail on files that already exist.
    fs::remove_all(snapshot);
}

void GameDriver::Restart()
{
    Quit();
    Start();
}

void GameDriver::Skip(double seconds)
{
    Clock.Advance(seconds);
    if (IsRunning())
        Frames();
}

void GameDriver::Background()
{
    Running().EnterBackground();
    Frames();
}

void GameDriver::Foreground()
{
    Running().EnterForeground();
    Frames();
}

void GameDriver::SetOnline(bool isOnline)
{
    if (IsRunning())
        Network::SetOnline(isOnline);
    else
        m_OnlineAtLaunch = isOnline;
}

void GameDriver::Config(const std::string& key, std::string_view json)
{
    const DeviceOptions& device = Options.Device;
    const fs::path hosted = device.HostedDir.empty() ? device.DataDir / "hosted" : device.HostedDir;
    // The value is published in either case; the fetch below is left out when the game is stopped
    // or has no configuration service.
    Hosted::RemoteConfig::RemoteConfigServer::Publish(hosted, key, Json::Parse(json));

    // Left to itself the game would not fetch again so soon, even after a restart.
    if (auto* config = IsRunning() ? Services().TryResolve<Kestrel::Template::Configs::IConfigService>() : nullptr)
        Await(config->FetchData(true, true));
}

void GameDriver::Option(std::string_view name, const std::string& value)
{
    Resolve<IDebugService>().Options().Find(name).Apply(value);
    Frames();
}

Container& GameDriver::Services() const
{
    return Running().Services();
}

namespace {

/// An event's parameters as the game sent them: the hosted service gets a long value split over the keys k0, k1, …
GameDriver::AnalyticsParams Rejoined(const Json& params)
{
    using Kestrel::Template::Analytics::FirebaseAnalyticsListener;
    GameDriver::AnalyticsParams whole;
    // A value that is not a string is kept as its JSON text, so the number 5 becomes "5".
    for (const auto& [key, value] : params.Members())
        whole[key] = value.IsString() ? value.AsString() : value.Dump();
    // The loop runs over a copy, because its body erases the parts from `whole` and adds the
    // joined key.
    for (const auto& [key, value] : GameDriver::AnalyticsParams(whole)) {
        const std::string base = key.substr(0, key.size() - 1);
        // A first part ends in 0, fills the maximum length, has a next part and leaves the bare
        // name free. A full "reason0" beside "reason1" is joined to "reason", but a lone "level0",
        // or a short one beside "level1", stays as it is.
        if (!key.ends_with('0') || value.size() != FirebaseAnalyticsListener::MaxValueLength || whole.contains(base)
            || !whole.contains(base + "1"))
            continue;
        std::string joined;
        // Parts are taken by number until one is absent: k0, k1 and k2 are joined, and a k4
        // without a k3 stays.
        for (int index = 0; whole.contains(base + ToText(index)); ++index) {
            joined += whole.at(base + ToText(index));
            whole.erase(base + ToText(index));
        }
        whole[base] = joined;
    }
    return whole;
}

} // namespace

std::vector<GameDriver::AnalyticsParams> GameDriver::Analytics(std::string_view eventName) const
{
    std::vector<AnalyticsParams> events;
    for (auto& [name, params] : AllAnalytics()) {
        if (name == eventName)
            events.push_back(std::move(params));
    }
    return events;
}

GameDriver::AnalyticsParams GameDriver::AsHostedAnalyticsKeepsThem(const AnalyticsParams& params)
{
    Json kept = Json::Object();
    // `std::get` throws if a cut value is anything but text.
    for (const auto& [key, value] : Kestrel::Template::Analytics::FirebaseAnalyticsListener::Cut(params))
        kept[key] = std::get<std::string>(value);
    return Rejoined(kept);
}

std::set<std::string> GameDriver::NumberedEventsInLines(const fs::path& file)
{
    using Kestrel::Template::Features::GooglePubSubAnalytics::GooglePubSubAnalyticsModels;
    std::set<std::string> events;
    // A file that cannot be read counts as empty text, and a line that yields no event is passed
    // over. Repeated records give one entry, such as "level_start 7".
    for (const auto& line : Strings::Split(Files::Read(file).value_or(""), "\n")) {
        if (const auto event = GooglePubSubAnalyticsModels::FromBase64Line(line)) {
            for (const auto& param : event->EventParams) {
                if (param.Key == "seq_num")
                    events.insert(event->EventName + " " + param.Value);
            }
        }
    }
    return events;
}

std::vector<std::pair<std::string, GameDriver::AnalyticsParams>> GameDriver::AllAnalytics() const
{
    // The result is dropped; the call is there to throw when no game runs, before the recorder is
    // read.
    Running();
    std::vector<std::pair<std::string, AnalyticsParams>> events;
    for (const Json& entry : JsonLinesRecorder(Hosted::Analytics::LocalHostedAnalytics::RecordName).ReadAll()) {
        if (const Json* name = entry.Find("event"))
            events.emplace_back(name->AsString(), Rejoined(entry["params"]));
    }
    return events;
}

void GameDriver::RunFrame(double seconds)
{
    // The clock moves first, so the step already sees the time at which the frame ends.
    Clock.Advance(seconds);
    Running().Step(seconds);
}

Application& GameDriver::Running() const
{
    if (!m_Application)
        throw DriveException("The game is not running");
    return *m_Application;
}

} // namespace Testing
