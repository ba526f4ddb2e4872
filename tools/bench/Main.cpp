#include "engine/scene/QtHost.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "support/BoardPlay.h"
#include "support/LobbyPlay.h"
#include "support/LogCapture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QQuickWindow>
#include <QTimer>

#include <sys/resource.h>

#include <iostream>

namespace Testing {
namespace {

namespace fs = std::filesystem;

void Print(std::string_view name, double value)
{
    std::cout << Format("{0} {1:F1}", name, value) << std::endl;
}

double ProcessorSeconds()
{
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

/// Draws every frame, and keeps the processor time of each. A tap is handled in the frame that follows it, as in
/// the game's own loop, so the time its events took counts to that frame.
class DrawingDriver : public GameDriver {
public:
    std::vector<double> FrameTimes;

private:
    double m_InputSeconds = 0;

    void Deliver(QEvent& event) override
    {
        const double start = ProcessorSeconds();
        GameDriver::Deliver(event);
        m_InputSeconds += ProcessorSeconds() - start;
    }

    void RunFrame(double seconds) override
    {
        const double start = ProcessorSeconds() - std::exchange(m_InputSeconds, 0);
        GameDriver::RunFrame(seconds);
        Stage::Current().Grab();
        FrameTimes.push_back(ProcessorSeconds() - start);
    }
};

// The steps below each run in a process of their own, so that none finds anything warm. The timed ones end it at once.

void ShowEmptyWindow(const fs::path&)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QtHost host(Renderer::Software);
    QQuickWindow window;
    window.resize(540, 960);
    window.show();
    window.grabWindow();
    std::_Exit(EXIT_SUCCESS);
}

void ShowFirstBoard(const fs::path& folder)
{
    GameDriver game;
    game.Options.Device.DataDir = folder;
    game.Start();
    game.Until([&] { return !BoardTiles(game).empty(); });
    game.Frames(2);
    Stage::Current().Grab();
    std::_Exit(EXIT_SUCCESS);
}

void PlayLargeLevel(const fs::path&)
{
    DrawingDriver game;
    game.ShowsTutorials = false;
    game.Start();
    game.FrameTimes.clear();
    PlayMaps(game, {HeapMap(201, 10)});
    WinLevel(game);
    // The popup is over when the player has gone on and it has closed.
    game.Tap("nextLevel");
    game.UntilGone("winPopup");

    std::ranges::sort(game.FrameTimes);
    Print("frame_p99_ms", game.FrameTimes[game.FrameTimes.size() * 99 / 100] * 1000);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    Print("peak_rss_mb", static_cast<double>(usage.ru_maxrss) / 1024);
}

void ReachLobby(const fs::path& folder)
{
    GameDriver game;
    game.Options.Device.DataDir = folder;
    StartInLobby(game, 12);
    game.Quit();
}

/// The game's own frame loop and window, on the real clock.
void IdleInLobby(const fs::path& folder)
{
    constexpr std::chrono::seconds Settling(8);
    constexpr std::chrono::seconds Watching(6);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QtHost host(Renderer::Software);
    SystemClock clock;
    Application game(clock, {.Device = {.DataDir = folder}});
    double start = 0;
    QTimer::singleShot(0, [] { Stage::Current().Resize(540, 960); });
    QTimer::singleShot(Settling, Qt::PreciseTimer, [&] { start = ProcessorSeconds(); });
    QTimer::singleShot(Settling + Watching, Qt::PreciseTimer, [&] {
        Print("idle_cpu_percent", (ProcessorSeconds() - start) / Watching.count() * 100);
        std::_Exit(Scenes::CurrentName().ends_with("Lobby") ? EXIT_SUCCESS : EXIT_FAILURE);
    });
    game.Run();
}

std::string Run(const fs::path& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program.c_str(), arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw Exception(
            Format("{0} failed: {1}", arguments.front().toStdString(), process.readAllStandardError().toStdString()));
    return process.readAllStandardOutput().toStdString();
}

fs::path ThisProgram()
{
    return fs::read_symlink("/proc/self/exe");
}

std::string RunStep(const char* step, const fs::path& folder)
{
    return Run(ThisProgram(), {step, folder.c_str()});
}

double BestMilliseconds(const char* step)
{
    double best = std::numeric_limits<double>::max();
    for (int run = 0; run < 5; ++run) {
        const Files::TemporaryFolder folder;
        QElapsedTimer timer;
        timer.start();
        RunStep(step, folder.Path());
        best = std::min(best, static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    return best;
}

/// The result of one of the modules' benchmarks.
Json Benchmark(const char* name)
{
    const auto report = Run(ThisProgram().replace_filename("wayfarer-benchmarks"),
        {QString("--benchmark_filter=^") + name, "--benchmark_format=json"});
    return Json::Parse(report)["benchmarks"].Elements().at(0);
}

void PrintAll()
{
    Print("empty_window_ms", BestMilliseconds("empty-window"));
    Print("start_to_board_ms", BestMilliseconds("first-board"));

    const Files::TemporaryFolder folder;
    for (const char* step : {"large-level", "reach-lobby", "idle"})
        std::cout << RunStep(step, folder.Path()) << std::flush;

    Print("click_us", Benchmark("BoardClick")["real_time"].AsDouble());
    Print("generate_us", Benchmark("GenerateBoardOf200Tiles")["real_time"].AsDouble());
    Print("save_us", Benchmark("SaveAModelOfOneKilobyte")["real_time"].AsDouble());
    Print("bot_plays_per_s", Benchmark("BotPlaysOf150Tiles")["items_per_second"].AsDouble());
}

} // namespace
} // namespace Testing

int main(int argc, char** argv)
{
    using namespace Testing;
    const std::map<std::string, void (*)(const fs::path&)> steps{{"empty-window", ShowEmptyWindow},
        {"first-board", ShowFirstBoard}, {"large-level", PlayLargeLevel}, {"reach-lobby", ReachLobby},
        {"idle", IdleInLobby}};
    try {
        const LogCapture quiet;
        if (argc == 1) {
            PrintAll();
        } else if (argc == 3 && steps.contains(argv[1])) {
            steps.at(argv[1])(argv[2]);
        } else {
            std::cerr << "Usage: wayfarer-bench\nPrints the figures of docs/PERFORMANCE.md.\n";
            return 2;
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
