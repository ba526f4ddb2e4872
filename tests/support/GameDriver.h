#pragma once

#include "engine/core/Container.h"
#include "engine/device/Files.h"
#include "engine/scene/Application.h"
#include "support/StageDriver.h"

#include <set>

namespace Testing {

/// Every tutorial counts as passed, and nothing of that is saved. For a game that has just been made.
void PassAllTutorials(Container& services);
/// The profile's name entry never opens by itself, so that a lobby from level 11 on is not covered by it.
void AskNoName(Container& services);
/// The phone says no to notifications without asking, unless it was told otherwise.
void RefuseNotifications();

/// The whole game, off screen and on a clock that moves only when told. It is not running until `Start`.
class GameDriver : public StageDriver {
public:
    using AnalyticsParams = OrderedMap<std::string, std::string>;

    GameDriver();
    ~GameDriver() override;

    /// Read at every start. The data folder is a temporary one unless it is set here.
    ApplicationOptions Options;
    ManualClock Clock;
    /// Seeds the game's chance, differently for each start.
    int Seed = 1;
    /// Off: every tutorial counts as passed, and nothing of that is saved.
    bool ShowsTutorials = true;
    /// With tutorials off, these still run, once a start.
    std::vector<std::string> TutorialsShown;
    /// Off: the name entry never opens by itself, so that a lobby from level 11 on is not covered by it.
    bool AsksForName = true;
    /// Off: the phone refuses notifications without asking, so that no dialog covers a level from level 2 on.
    bool AsksForNotifications = true;
    /// Off: the player has consented, on a fresh install, to all that the consent form asks.
    bool AsksForConsent = true;

    /// Starts the game and waits for the first screen, or until start-up waits for the player.
    void Start();
    /// Starts the game without running a frame.
    void Launch();
    /// Closes the game as its window does.
    void Quit();
    /// Ends the game as a crash would: only what was already on the disk is kept.
    void Kill();
    void Restart();
    /// A picture of the window for whoever looks at the screens, when WAYFARER_SHOTS names a folder; nothing otherwise.
    /// WAYFARER_SHOTS_WINDOW, such as "540x1200", gives the window of every start another shape.
    void Snap(const std::string& name);
    bool IsRunning() const { return m_Application != nullptr; }
    /// How often the game has started, so that a watcher can tell a new run of it.
    int StartCount() const { return m_StartCount; }

    /// Moves every clock, running or not. The game's next frame is an ordinary one, as after a phone's sleep.
    void Skip(double seconds);
    void Background();
    void Foreground();
    /// Running or not; it lasts over restarts.
    void SetOnline(bool isOnline);
    /// Publishes a value of the hosted configuration, which a running game fetches and applies at once.
    /// A stopped game gets it as it starts, unless its last fetch was less than a minute ago.
    void Config(const std::string& key, std::string_view json);
    /// Runs or sets an option of the debug console, by "Name" or "Category/Name".
    void Option(std::string_view name, const std::string& value = {});

    Container& Services() const;
    template <class T>
    T& Resolve() const
    {
        return Services().Resolve<T>();
    }

    /// Runs frames until the task has ended, and gives its result or throws its error.
    template <class T>
    T Await(const Task<T>& task, double patience = Patience)
    {
        Until([&] { return task.IsCompleted(); }, patience, "the task");
        return task.Result();
    }

    /// The parameters of every analytics event of that name, over all starts, oldest first.
    std::vector<AnalyticsParams> Analytics(std::string_view eventName) const;
    /// Every analytics event, with its name.
    std::vector<std::pair<std::string, AnalyticsParams>> AllAnalytics() const;
    /// The numbered events in a file of the topic's transport, one Base64 record a line, each as its name, a blank and
    /// its "seq_num".
    static std::set<std::string> NumberedEventsInLines(const std::filesystem::path& file);
    /// What the hosted analytics keeps of an event's parameters, with its split values joined again: a value that
    /// was cut stays cut, and the keys of joined ones come last.
    static AnalyticsParams AsHostedAnalyticsKeepsThem(const AnalyticsParams& params);

protected:
    void RunFrame(double seconds) override;

private:
    Application& Running() const;

    Files::TemporaryFolder m_Scratch;
    std::unique_ptr<Application> m_Application;
    std::optional<bool> m_OnlineAtLaunch;
    int m_StartCount = 0;
};

} // namespace Testing
