#include "Window.h"

#include "Common.h"
#include "engine/core/Wait.h"
#include "engine/device/AppState.h"
#include "engine/scene/Button.h"
#include "engine/scene/QtHost.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "game/features/board/mahjonggame/IMahjongGameSystem.h"
#include "game/features/progress/levels/ILevelsService.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/template/liveops/automaticdisplay/ILiveOpsAutomaticDisplaySystem.h"
#include "support/BoardPlay.h"
#include "support/BoardSolver.h"
#include "support/LobbyPlay.h"
#include "support/VirtualDisplay.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <unistd.h>
#include <utility>

namespace Testing::WindowBench {

namespace {

namespace fs = std::filesystem;
using namespace Features::MahjongGame;

constexpr int Runs = 5;
/// For a still screen to settle before it is watched: the board after it takes taps, the lobby after its opening. The
/// lobby's scenery moves for six seconds from about the moment Play takes taps, and its last step, which hides the
/// smoke, came a few hundredths of a second into a watch that began six seconds after it.
constexpr double BoardSettlingSeconds = 2;
constexpr double LobbySettlingSeconds = 7;
/// For the shop, once its close takes taps, to have shown all its entries.
constexpr double ShopSettlingSeconds = 3;
constexpr double IdleSeconds = 10;
constexpr double TapSeconds = 0.25;
constexpr double WinPopupSeconds = 2;

/// The game in a real window, run by its own loop on the real clock. What it sees and taps is the stage driver's;
/// the waiting is done in the game's frames, by the scripts below.
class WindowPlayer : public StageDriver, public Owner {
public:
    explicit WindowPlayer(const fs::path& folder, bool passesTutorials = false)
        : m_Host(Renderer::Software), m_Game(m_Clock, {.Device = {.DataDir = folder}})
    {
        if (passesTutorials) {
            PassAllTutorials(m_Game.Services());
            AskNoName(m_Game.Services());
            RefuseNotifications();
        }
        QObject::connect(&Stage::Current().Window(), &QQuickWindow::frameSwapped, [this] { ++m_FramesDrawn; });
    }

    /// Until the script ends the process, or the game its loop.
    void Play(const Task<>& script)
    {
        m_Game.Run();
        script.Result();
    }

    Container& Services() { return m_Game.Services(); }
    int FramesDrawn() const { return m_FramesDrawn; }

    /// A press and its release, at once.
    void TapNow(QPointF place)
    {
        Press(place);
        Release(place);
    }

protected:
    void RunFrame(double) override { throw DriveException("The game's own loop runs the frames of a real window"); }

private:
    QtHost m_Host;
    SystemClock m_Clock;
    Application m_Game;
    int m_FramesDrawn = 0;
};

/// A wait that lets the frame loop rest, as a player's screen does.
Task<> UntilReal(double seconds)
{
    co_await Wait::RealSeconds(seconds);
}

/// The environment variable in which the bench hands a step the moment it was started, on the steady clock.
constexpr const char* StartedVariable = "WAYFARER_BENCH_STARTED_NS";
/// And the process of the X server, whose processor time is what the window's drawing costs the display.
constexpr const char* DisplayVariable = "WAYFARER_BENCH_DISPLAY_PID";

/// The X server's processor time so far, in seconds; none where the system does not tell.
std::optional<double> DisplaySeconds()
{
    const char* server = std::getenv(DisplayVariable);
    std::ifstream stat(Format("/proc/{0}/stat", server ? server : "0"));
    std::string line;
    if (!server || !std::getline(stat, line) || line.rfind(')') == std::string::npos)
        return std::nullopt;
    // The fields after the name, which may hold spaces: the state is the 3rd, user and system time the 14th and 15th.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    double user = 0;
    double system = 0;
    for (int index = 3; index <= 15 && fields >> field; ++index) {
        if (index == 14)
            user = std::stod(field);
        else if (index == 15)
            system = std::stod(field);
    }
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// The share of a core that the X server took since `since`, over `seconds`, printed where it tells.
void PrintDisplayShare(const char* figure, std::optional<double> since, double seconds)
{
    if (const auto now = DisplaySeconds(); now && since)
        Print(figure, (*now - *since) / seconds * 100);
}

std::int64_t SteadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// Where `WAYFARER_BENCH_FRAME_LOG` names a file, a line of it for each watched stretch of the window's play: its name,
/// when it began and ended on the steady clock in nanoseconds, which `perf record -k CLOCK_MONOTONIC` stamps its
/// samples with, so that a profile of the window can be cut to it, and the frames drawn meanwhile.
void LogStretch(const char* name, std::int64_t began, int frames)
{
    if (const char* log = std::getenv("WAYFARER_BENCH_FRAME_LOG"))
        std::ofstream(log, std::ios::app)
            << name << '\t' << began << '\t' << SteadyNanoseconds() << '\t' << frames << '\n';
}

/// The window's thread's time on a processor and waiting for one, since the process began, in milliseconds; none where
/// the system does not tell.
std::optional<std::pair<double, double>> ThreadSchedule()
{
    std::ifstream schedule("/proc/thread-self/schedstat");
    double ran = 0;
    double queued = 0;
    if (!(schedule >> ran >> queued))
        return std::nullopt;
    return std::pair(ran / 1e6, queued / 1e6);
}

/// When the board last began and ended to hold back taps, on the steady clock: its entrance does for its whole length.
struct HeldTaps {
    std::int64_t Began = 0;
    std::int64_t Ended = 0;
};
HeldTaps g_HeldTaps;

/// The time since the bench started this process, printed as soon as the tap is taken (or the empty window drawn): not
/// the time that the process takes to end after it. And of that time, how long the window's thread neither ran nor
/// waited for a processor: it waited for the disk, the X server, another thread or the next frame. Where the board
/// held back taps before it took one, how long its entrance did, and the time until that began.
[[noreturn]] void ExitTaken()
{
    const char* started = std::getenv(StartedVariable);
    if (started) {
        const std::int64_t start = std::stoll(started);
        const double since = static_cast<double>(SteadyNanoseconds() - start) / 1e6;
        Print("since_start_ms", since);
        if (const auto schedule = ThreadSchedule())
            Print("waited_ms", std::max(0.0, since - schedule->first - schedule->second));
        if (const auto [began, ended] = g_HeldTaps; began > 0 && ended > began) {
            Print("entrance_ms", static_cast<double>(ended - began) / 1e6);
            Print("before_entrance_ms", static_cast<double>(began - start) / 1e6);
        }
    }
    std::_Exit(EXIT_SUCCESS);
}

Ref<MahjongGameZone> ShownBoard()
{
    return SceneObject(&Stage::Current().Canvas()).GetInChildren<MahjongGameZone>(Inactive::Skip);
}

/// The processor's share, in per cent of one core, the frames drawn, the game's steps and the frame loop's wake-ups
/// from a rest, while the screen is left alone. The counts do not depend on how busy the machine is.
Task<> WatchStill(WindowPlayer& player, std::string name, double settlingSeconds)
{
    co_await UntilReal(settlingSeconds);
    const double processor = ProcessorSeconds();
    const int frames = player.FramesDrawn();
    const long long steps = Time::FrameCount();
    const long long wakeUps = Application::WakeUps();
    co_await UntilReal(IdleSeconds);
    Print(name + "_cpu_percent", (ProcessorSeconds() - processor) / IdleSeconds * 100);
    Print(name + "_frames", player.FramesDrawn() - frames);
    Print(name + "_steps", static_cast<double>(Time::FrameCount() - steps));
    Print(name + "_wakeups", static_cast<double>(Application::WakeUps() - wakeUps));
}

// What a player does as soon as they see the board: tap a tile, again and again, until the board takes one.
Task<> TapUntilTheBoardTakes(WindowPlayer& player)
{
    Owner listener;
    bool isWatched = false;
    co_await Wait::Until([&] {
        const auto zone = ShownBoard();
        auto* rules = player.Services().TryResolve<IMahjongService>();
        if (!zone || !rules)
            return false;
        if (!std::exchange(isWatched, true)) {
            auto& board = player.Services().Resolve<IMahjongGameSystem>();
            board.OnClickPreventStart.Subscribe(&listener, [] { g_HeldTaps.Began = SteadyNanoseconds(); });
            board.OnClickPreventFinish.Subscribe(&listener, [] { g_HeldTaps.Ended = SteadyNanoseconds(); });
        }
        if (!rules->MahjongHand().DominoesHand().empty())
            return true;
        for (const DominoPtr& tile : rules->Dominoes()) {
            const DominoButtonRef button = zone->FindButton(tile);
            if (tile->Unlocked && button && button->Object().IsActive()) {
                player.TapNow(button->Object().WorldPosition());
                return !rules->MahjongHand().DominoesHand().empty();
            }
        }
        return false;
    });
    ExitTaken();
}

void OpenOnTheBoard(const fs::path& folder)
{
    WindowPlayer player(folder);
    player.Play(TapUntilTheBoardTakes(player));
}

Task<> TapUntilPlayTakes(WindowPlayer& player)
{
    Owner listener;
    Ref<Button> play;
    co_await Wait::Until([&] {
        const SceneObject shown = player.Find("play");
        if (!shown)
            return false;
        if (const auto button = shown.Get<Button>(); button && button != play) {
            play = button;
            play->OnClick.Subscribe(&listener, [] { ExitTaken(); });
        }
        player.TapNow(shown.WorldPosition());
        return false;
    });
}

void OpenOnTheLobby(const fs::path& folder)
{
    // A player at that level has seen the lobby's tutorials: the leagues' one would otherwise cover Play, or not,
    // depending on whether it starts before the first tap. The same for the still lobby.
    WindowPlayer player(folder, true);
    player.Play(TapUntilPlayTakes(player));
}

Task<> WatchStillBoard(WindowPlayer& player)
{
    co_await Wait::Until([&] { return ShownBoard() && IsBoardReady(player.Services()); });
    co_await WatchStill(player, "board_idle", BoardSettlingSeconds);
    std::_Exit(EXIT_SUCCESS);
}

void StillBoard(const fs::path& folder)
{
    WindowPlayer player(folder);
    player.Play(WatchStillBoard(player));
}

Task<> WatchStillLobby(WindowPlayer& player)
{
    co_await Wait::Until([&] { return player.CanTap("play"); });
    co_await WatchStill(player, "idle", LobbySettlingSeconds);
    std::_Exit(Scenes::CurrentName().ends_with("Lobby") ? EXIT_SUCCESS : EXIT_FAILURE);
}

void StillLobby(const fs::path& folder)
{
    // Past the tutorials: the leagues' one would cover Play for good.
    WindowPlayer player(folder, true);
    player.Play(WatchStillLobby(player));
}

/// Closes the popups that the lobby opens by itself, one look at a time; true once none is up or due. A popup that
/// opened after the lobby took taps would otherwise be watched in some runs and not in others.
bool ClosedWhatOpensByItself(WindowPlayer& player)
{
    using Kestrel::Template::Features::LiveOps::AutomaticDisplay::ILiveOpsAutomaticDisplaySystem;
    if (player.CanTap("close"))
        player.TapNow(player.Find("close").WorldPosition());
    // Looked at from before the start, when neither service is there yet.
    const auto* display = player.Services().TryResolve<ILiveOpsAutomaticDisplaySystem>();
    const auto* popups = player.Services().TryResolve<Kestrel::Platform::PopupManager::IPopupManager>();
    return display && popups && !display->IsDisplaying() && !popups->HasPopups();
}

/// The lobby of a player at level 20, whose icons count down: the time task's race and the daily ad progress's window
/// by the second, the deals by the day. The daily tasks' day counts down in their popup.
Task<> WatchStillCountdowns(WindowPlayer& player)
{
    co_await Wait::Until([&] {
        return ClosedWhatOpensByItself(player) && player.CanTap("play") && player.Sees("dailyTasksButton")
            && player.Sees("TimeTaskIcon") && player.Sees("AdsDailyProgressIcon");
    });
    co_await WatchStill(player, "countdowns_idle", LobbySettlingSeconds);
    std::_Exit(Scenes::CurrentName().ends_with("Lobby") ? EXIT_SUCCESS : EXIT_FAILURE);
}

void StillCountdowns(const fs::path& folder)
{
    WindowPlayer player(folder, true);
    player.Play(WatchStillCountdowns(player));
}

/// Taps the tiles of a way to win, one every quarter of a second, until the level is won.
Task<> TapThroughLevel(WindowPlayer& player)
{
    Owner listener;
    bool isWon = false;
    player.Services().Resolve<Features::Levels::ILevelsService>().OnWinLevel.Subscribe(
        &listener, [&](const auto&) { isWon = true; });
    auto& rules = player.Services().Resolve<IMahjongService>();
    const auto& hand = rules.MahjongHand();
    double nextTap = Time::Real();
    // Found once, as the hand's below: a search of the scene at every frame would be counted as the game's.
    const auto zone = BoardView();
    while (!isWon) {
        co_await Wait::Until([&] { return isWon || IsBoardReady(player.Services(), zone); });
        const BoardPlan plan = SolveBoard(rules);
        DominoList expected = rules.Dominoes();
        const auto handView = HandView();
        for (const DominoPtr& tile : plan.Picks) {
            // No sooner than a player could: while the hand on the screen has room for it.
            co_await Wait::Until([&] {
                return isWon
                    || (Time::Real() >= nextTap && std::ssize(handView->DominoesInHand()) < hand.Size
                        && IsBoardReady(player.Services(), zone));
            });
            if (isWon)
                break;
            nextTap = std::max(nextTap + TapSeconds, Time::Real());
            const DominoButtonRef button = zone->FindButton(tile);
            player.Press(button->Object().WorldPosition());
            co_await Wait::NextFrame();
            player.Release(button ? button->Object().WorldPosition() : QPointF());
            std::erase(expected, tile);
            if (rules.Dominoes() != expected)
                break;
        }
    }
}

Task<> PlayTwoLevels(WindowPlayer& player)
{
    co_await Wait::Until([&] { return ShownBoard() && IsBoardReady(player.Services()); });
    double processor = ProcessorSeconds();
    std::optional<double> display = DisplaySeconds();
    const double start = Time::Real();
    std::int64_t began = SteadyNanoseconds();
    int frames = player.FramesDrawn();
    co_await TapThroughLevel(player);
    LogStretch("play", began, player.FramesDrawn() - frames);
    Print("play_cpu_percent", (ProcessorSeconds() - processor) / (Time::Real() - start) * 100);
    PrintDisplayShare("play_display_cpu_percent", display, Time::Real() - start);

    co_await Wait::Until([&] { return player.Sees("winPopup"); });
    processor = ProcessorSeconds();
    display = DisplaySeconds();
    began = SteadyNanoseconds();
    frames = player.FramesDrawn();
    co_await UntilReal(WinPopupSeconds);
    LogStretch("win popup", began, player.FramesDrawn() - frames);
    Print("win_popup_cpu_percent", (ProcessorSeconds() - processor) / WinPopupSeconds * 100);
    PrintDisplayShare("win_popup_display_cpu_percent", display, WinPopupSeconds);

    co_await Wait::Until([&] { return player.CanTap("nextLevel"); });
    player.TapNow(player.Find("nextLevel").WorldPosition());
    co_await Wait::Until([&] { return !player.Sees("winPopup") && ShownBoard() && IsBoardReady(player.Services()); });
    co_await TapThroughLevel(player);
    co_await Wait::Until([&] { return player.Sees("winPopup"); });
    Print("window_peak_rss_mb", PeakResidentMegabytes());
    std::_Exit(EXIT_SUCCESS);
}

void PlayFromTheStart(const fs::path& folder)
{
    WindowPlayer player(folder, true);
    player.Play(PlayTwoLevels(player));
}

void ShowEmptyWindow(const fs::path&)
{
    const QtHost host(Renderer::Software);
    QQuickWindow window;
    window.resize(540, 960);
    QObject::connect(&window, &QQuickWindow::frameSwapped, [] { ExitTaken(); });
    window.show();
    QGuiApplication::exec();
}

void ShowEmptyWindowAWhile(const fs::path&)
{
    const QtHost host(Renderer::Software);
    QQuickWindow window;
    window.resize(540, 960);
    window.show();
    QElapsedTimer shown;
    shown.start();
    while (shown.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    Print("window_floor_rss_mb", PeakResidentMegabytes());
    std::_Exit(EXIT_SUCCESS);
}

/// Plays the start in the real window until the first screen takes taps, and a little longer, as a player who has
/// played before has done: what the game keeps between runs is there for the runs that are measured.
Task<> UntilTheFirstScreenTakesTaps(WindowPlayer& player)
{
    co_await Wait::Until([&] { return player.CanTap("play") || (ShownBoard() && IsBoardReady(player.Services())); });
    co_await UntilReal(0.5);
    std::_Exit(EXIT_SUCCESS);
}

void OpenTheFirstBoard(const fs::path& folder)
{
    WindowPlayer player(folder);
    player.Play(UntilTheFirstScreenTakesTaps(player));
}

void OpenTheFirstLobby(const fs::path& folder)
{
    WindowPlayer player(folder, true);
    player.Play(UntilTheFirstScreenTakesTaps(player));
}

/// A player at level 4, who answered the notifications question before: leagues are not open yet, so the game opens on
/// the board.
void MakeBoardPlayer(const fs::path& folder)
{
    GameDriver game;
    game.Options.Device.DataDir = folder;
    game.AsksForNotifications = false;
    StartAtLevel(game, 4);
    game.Quit();
}

/// A player at the level, who has been in the lobby before: what it asks on a first visit is answered.
void MakeLobbyPlayerAt(const fs::path& folder, int level)
{
    GameDriver game;
    game.Options.Device.DataDir = folder;
    game.AsksForNotifications = false;
    StartInLobby(game, level);
    for (int asked = 0; asked < 10 && !game.CanTap("play"); ++asked) {
        game.Wait(1);
        if (game.Sees("EnterNamePopup")) {
            game.Tap("nameField");
            game.Type("Wayfarer");
            game.Tap("continue");
        } else if (game.CanTap("close")) {
            game.Tap("close");
        }
    }
    game.Quit();
}

void MakeLobbyPlayer(const fs::path& folder)
{
    MakeLobbyPlayerAt(folder, 12);
}

void MakeCountdownsPlayer(const fs::path& folder)
{
    MakeLobbyPlayerAt(folder, 20);
}

/// At level 30 every event of the lobby runs, with its icon and its countdown.
void MakeFullLobbyPlayer(const fs::path& folder)
{
    MakeLobbyPlayerAt(folder, 30);
}

Task<> WatchStillFullLobby(WindowPlayer& player)
{
    co_await Wait::Until([&] { return ClosedWhatOpensByItself(player) && player.CanTap("play"); });
    co_await WatchStill(player, "full_lobby_idle", LobbySettlingSeconds);
    std::_Exit(Scenes::CurrentName().ends_with("Lobby") ? EXIT_SUCCESS : EXIT_FAILURE);
}

void StillFullLobby(const fs::path& folder)
{
    WindowPlayer player(folder, true);
    player.Play(WatchStillFullLobby(player));
}

/// The shop of a player at level 12, opened from the lobby and left alone once its close takes taps: its entries
/// come in one after another over about a second.
Task<> WatchStillShop(WindowPlayer& player)
{
    co_await Wait::Until([&] { return ClosedWhatOpensByItself(player) && player.CanTap("openShop"); });
    // After the lobby's scenery has settled, which moves under the shop otherwise.
    co_await UntilReal(LobbySettlingSeconds);
    player.TapNow(player.Find("openShop").WorldPosition());
    co_await Wait::Until([&] { return player.CanTap("shop > close"); });
    co_await WatchStill(player, "shop_idle", ShopSettlingSeconds);
    std::_Exit(player.Sees("shop") ? EXIT_SUCCESS : EXIT_FAILURE);
}

void StillShop(const fs::path& folder)
{
    WindowPlayer player(folder, true);
    player.Play(WatchStillShop(player));
}

class Bench {
public:
    explicit Bench(std::set<std::string> only) : m_Only(std::move(only))
    {
        m_Environment.remove("WAYLAND_DISPLAY");
        m_Environment.insert("DISPLAY", QString::fromLatin1(m_Display.Name()));
        m_Environment.insert("QT_QPA_PLATFORM", "xcb");
        m_Environment.insert(DisplayVariable, QString::number(m_Display.ProcessId()));
    }

    bool Wants(const std::string& figure) const { return m_Only.empty() || m_Only.contains(figure); }

    std::string RunStep(const char* step, const fs::path& folder) const
    {
        return Run(ThisProgram(), {step, folder.c_str()}, m_Environment);
    }

    /// A folder made by a step, for copies of it.
    const fs::path& Player(const char* maker)
    {
        if (!m_Players.contains(maker)) {
            const fs::path folder = m_Scratch.Path() / maker;
            RunStep(maker, folder);
            RunStep(
                std::string_view(maker) == "make-board-player" ? "window-first-board" : "window-first-lobby", folder);
            m_Players[maker] = folder;
        }
        return m_Players[maker];
    }

    fs::path CopyOf(const fs::path& player)
    {
        const fs::path copy = m_Scratch.Path() / Format("run{0}", ++m_Copies);
        fs::copy(player, copy, fs::copy_options::recursive);
        return copy;
    }

    /// From the start of the process to the moment it tells, or else to its end; the middle of five. Beside it, as
    /// `…_waited_ms`, the middle of the times that the window's thread waited for something else than a processor.
    void PrintMilliseconds(const char* figure, const char* step, const char* maker = nullptr)
    {
        if (!Wants(figure))
            return;
        std::vector<double> times;
        std::vector<double> waits;
        // What else a run tells of its time, as the board's entrance.
        std::map<std::string, std::vector<double>> figureParts;
        for (int run = 0; run < Runs; ++run) {
            const fs::path folder = maker ? CopyOf(Player(maker)) : m_Scratch.Path() / "none";
            QProcessEnvironment environment = m_Environment;
            const std::int64_t started = SteadyNanoseconds();
            environment.insert(StartedVariable, QString::number(started));
            const std::string said = Run(ThisProgram(), {step, folder.c_str()}, environment);
            double time = static_cast<double>(SteadyNanoseconds() - started) / 1e6;
            for (const std::string& line : Strings::Split(Strings::Trim(said), "\n")) {
                const auto parts = Strings::Split(line, " ");
                if (parts.size() == 2 && parts[0] == "since_start_ms")
                    time = std::stod(parts[1]);
                else if (parts.size() == 2 && parts[0] == "waited_ms")
                    waits.push_back(std::stod(parts[1]));
                else if (parts.size() == 2 && parts[0].ends_with("_ms"))
                    figureParts[parts[0]].push_back(std::stod(parts[1]));
            }
            times.push_back(time);
        }
        Print(figure, Median(times));
        const std::string stem = std::string(figure).substr(0, std::string_view(figure).rfind("_ms"));
        if (!waits.empty())
            Print(stem + "_waited_ms", Median(waits));
        for (const auto& [name, values] : figureParts)
            Print(stem + "_" + name, Median(values));
    }

    /// The middle of five of every figure that the step prints.
    void PrintFigures(const char* figure, const char* step, const char* maker = nullptr)
    {
        if (!Wants(figure))
            return;
        std::map<std::string, std::vector<double>> figures;
        std::vector<std::string> order;
        for (int run = 0; run < Runs; ++run) {
            const fs::path folder = maker ? CopyOf(Player(maker)) : m_Scratch.Path() / Format("fresh{0}", run);
            for (const std::string& line : Strings::Split(RunStep(step, folder), "\n")) {
                const auto parts = Strings::Split(line, " ");
                if (parts.size() != 2)
                    continue;
                if (!figures.contains(parts[0]))
                    order.push_back(parts[0]);
                figures[parts[0]].push_back(std::stod(parts[1]));
            }
        }
        for (const std::string& name : order)
            Print(name, Median(figures[name]));
    }

private:
    std::set<std::string> m_Only;
    VirtualDisplay m_Display;
    QProcessEnvironment m_Environment = QProcessEnvironment::systemEnvironment();
    Files::TemporaryFolder m_Scratch;
    std::map<std::string, fs::path> m_Players;
    int m_Copies = 0;
};

} // namespace

const std::map<std::string, Step>& Steps()
{
    static const std::map<std::string, Step> steps{{"window-empty", ShowEmptyWindow},
        {"window-empty-memory", ShowEmptyWindowAWhile}, {"window-board", OpenOnTheBoard},
        {"window-lobby", OpenOnTheLobby}, {"window-still-board", StillBoard}, {"window-still-lobby", StillLobby},
        {"window-play", PlayFromTheStart}, {"make-board-player", MakeBoardPlayer},
        {"make-lobby-player", MakeLobbyPlayer}, {"window-still-countdowns", StillCountdowns},
        {"make-countdowns-player", MakeCountdownsPlayer}, {"make-full-lobby-player", MakeFullLobbyPlayer},
        {"window-still-full-lobby", StillFullLobby}, {"window-first-board", OpenTheFirstBoard},
        {"window-first-lobby", OpenTheFirstLobby}, {"window-still-shop", StillShop}};
    return steps;
}

void PrintAll(const std::set<std::string>& only)
{
    Bench bench(only);
    bench.PrintMilliseconds("window_empty_ms", "window-empty");
    bench.PrintMilliseconds("start_to_playable_ms", "window-board", "make-board-player");
    bench.PrintMilliseconds("lobby_start_to_playable_ms", "window-lobby", "make-lobby-player");
    bench.PrintFigures("board_idle", "window-still-board", "make-board-player");
    bench.PrintFigures("idle", "window-still-lobby", "make-lobby-player");
    bench.PrintFigures("countdowns_idle", "window-still-countdowns", "make-countdowns-player");
    bench.PrintFigures("full_lobby_idle", "window-still-full-lobby", "make-full-lobby-player");
    bench.PrintFigures("shop_idle", "window-still-shop", "make-lobby-player");
    bench.PrintFigures("window_floor_rss_mb", "window-empty-memory");
    bench.PrintFigures("play", "window-play");
}

} // namespace Testing::WindowBench
