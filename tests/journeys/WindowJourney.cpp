#include "engine/core/Resources.h"
#include "engine/device/AppState.h"
#include "engine/device/Files.h"
#include "engine/scene/Button.h"
#include "engine/scene/QtHost.h"
#include "engine/scene/Stage.h"
#include "engine/scene/pictures/SharedPixels.h"
#include "support/Journey.h"
#include "support/VirtualDisplay.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <iostream>
#include <thread>

namespace Testing {
namespace {

using testing::HasSubstr;

constexpr int PatienceMilliseconds = 120'000;

/// One of the built programs, with its output and its errors together.
class Program {
public:
    Program(const std::string& name, const QStringList& arguments, const QByteArray& display = {})
    {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.remove("WAYLAND_DISPLAY");
        environment.remove("QT_QPA_PLATFORM");
        environment.insert("DISPLAY", display);
        m_Process.setProcessEnvironment(environment);
        m_Process.setProcessChannelMode(QProcess::MergedChannels);
        m_Process.start(QString::fromStdString(Resources::Root().parent_path() / name), arguments);
    }

    bool Prints(std::string_view text)
    {
        while (!Strings::Contains(Output(), text)) {
            if (!m_Process.waitForReadyRead(PatienceMilliseconds))
                return Strings::Contains(Output(), text);
        }
        return true;
    }

    /// Waits, while the program runs, until the file holds the text.
    bool Writes(const std::filesystem::path& file, std::string_view text)
    {
        const QDeadlineTimer deadline(PatienceMilliseconds);
        while (!Strings::Contains(Files::Read(file).value_or(""), text)) {
            if (deadline.hasExpired() || m_Process.waitForFinished(100))
                return Strings::Contains(Files::Read(file).value_or(""), text);
        }
        return true;
    }

    /// -1 for a crash.
    int ExitCode(const QByteArray& input = {})
    {
        m_Process.write(input);
        m_Process.closeWriteChannel();
        m_Process.waitForFinished(PatienceMilliseconds);
        return m_Process.exitStatus() == QProcess::NormalExit ? m_Process.exitCode() : -1;
    }

    void Terminate() { m_Process.terminate(); }
    const std::string& Output() { return m_Output += m_Process.readAll().toStdString(); }

private:
    QProcess m_Process;
    std::string m_Output;
};

/// A red button, 200 units square, in the bottom right corner of a blue scene.
constexpr const char* CornerScene = R"(import QtQuick; import Wayfarer
    Shade {
        color: "blue"
        Rectangle { color: "red"; width: 200; height: 200; anchors { right: parent.right; bottom: parent.bottom } ButtonBehaviour {} }
    })";

/// Uses the window from outside, through the X server.
class Visitor : public Owner {
public:
    Task<> Visit()
    {
        const ScopeGuard leave([] { AppState::Current().Quit(); });
        co_await Wait::Until([] { return Stage::Current().SceneFile() && Stage::Current().Window().isExposed(); });
        Stage::Current().SceneFile().GetInChildren<Button>()->OnClick.Subscribe(this, [this] { ++m_Clicks; });

        // Each window makes the canvas half or a quarter of its size.
        co_await ResizeAndClick({540, 960}, 100);
        co_await ResizeAndClick({900, 480}, 50);
        co_await ResizeAndClick({270, 1000}, 50);
    }

private:
    Task<> ResizeAndClick(QSize size, int buttonSide)
    {
        const WId window = Stage::Current().Window().winId();
        XDoTool(Format("windowsize {0} {1} {2}", window, size.width(), size.height()));
        const QPoint corner(size.width() - buttonSide, size.height() - buttonSide);
        co_await Expect(Format("the picture at {0} x {1}", size.width(), size.height()), [=] {
            const QImage shown = Stage::Current().Window().screen()->grabWindow(window).toImage();
            return shown.size() == size && shown.pixelColor(corner + QPoint(2, 2)) == Qt::red
                && shown.pixelColor(corner - QPoint(2, 2)) == Qt::blue && shown.pixelColor(1, 1) == Qt::blue;
        });

        const int clicksBefore = m_Clicks;
        XDoTool(Format("mousemove --window {0} {1} {2} click 1", window, corner.x() + 10, corner.y() + 10));
        co_await Expect("the click", [=, this] { return m_Clicks == clicksBefore + 1; });
    }

    Task<> Expect(std::string what, std::function<bool()> condition)
    {
        if (!co_await AwaitersUtils::TaskWithTimeout(Wait::Until(condition), 30))
            throw Exception("Waited in vain for " + what);
    }

    static void XDoTool(const std::string& command)
    {
        if (QProcess::execute("xdotool", QString::fromStdString(command).split(' ')) != 0)
            throw Exception("xdotool failed: " + command);
    }

    int m_Clicks = 0;
};

void VisitRealWindow(Renderer renderer, QSGRendererInterface::GraphicsApi api)
{
    const VirtualDisplay display;
    qputenv("DISPLAY", display.Name());
    qputenv("QT_QPA_PLATFORM", "xcb");
    const QtHost host(renderer);
    const Files::TemporaryFolder folder;
    SystemClock clock;
    Application application(
        clock, {{folder.Path()}, "Corner", [](Container&) { Resources::Override("Scenes/Corner.qml", CornerScene); }});

    Visitor visitor;
    const Task<> visit = visitor.Visit();
    application.Run();
    visit.Result();
    if (Stage::Current().Window().rendererInterface()->graphicsApi() != api)
        throw Exception("Another renderer drew the window");
}

/// The scene's colour changes four times in each frame of the game, as taps and timers change what is shown between
/// frames: the window is drawn once a frame all the same, after it. A busy machine gives Qt's loop fewer turns between
/// two frames than that: each second is watched until one has brought at least two changes a frame, up to a minute.
Task<> WatchFrames()
{
    const ScopeGuard leave([] { AppState::Current().Quit(); });
    co_await Wait::Until([] { return Stage::Current().SceneFile() && Stage::Current().Window().isExposed(); });
    QQuickItem* scene = Stage::Current().SceneFile().Item();
    int shade = 0;
    QTimer changes;
    changes.callOnTimeout([&] { scene->setProperty("color", QColor(0, 0, ++shade % 200)); });
    changes.start(4);
    int drawn = 0;
    const QMetaObject::Connection counting =
        QObject::connect(&Stage::Current().Window(), &QQuickWindow::frameSwapped, [&] { ++drawn; });
    const ScopeGuard stopCounting([&] { QObject::disconnect(counting); });
    for (int second = 1;; ++second) {
        drawn = 0;
        const int shadeBefore = shade;
        const long long first = Time::FrameCount();
        co_await Wait::Seconds(1);
        const long long frames = Time::FrameCount() - first;
        const int changed = shade - shadeBefore;
        const std::string seen = Format("{0} drawings in {1} frames with {2} changes", drawn, frames, changed);
        if (drawn > frames + 1)
            throw Exception(seen);
        if (changed >= 2 * frames) {
            if (drawn < frames / 2)
                throw Exception(seen);
            co_return;
        }
        if (second == 60)
            throw Exception("No second of a minute brought two changes a frame; the last: " + seen);
    }
}

/// The display of the window that `WatchRealWindow` watches.
const VirtualDisplay* g_Display = nullptr;

/// A change that a frame of the game makes to a window at rest is drawn in that frame, not in the next, and asks for
/// no frame more.
Task<> WatchAChangeDrawnInItsFrame()
{
    const ScopeGuard leave([] { AppState::Current().Quit(); });
    co_await Wait::Until([] { return Stage::Current().SceneFile() && Stage::Current().Window().isExposed(); });
    QQuickItem* scene = Stage::Current().SceneFile().Item();
    long long drawnIn = -1;
    const QMetaObject::Connection counting = QObject::connect(
        &Stage::Current().Window(), &QQuickWindow::frameSwapped, [&] { drawnIn = Time::FrameCount(); });
    const ScopeGuard stopCounting([&] { QObject::disconnect(counting); });
    for (const QColor color : {Qt::green, Qt::yellow, Qt::white}) {
        co_await Wait::Seconds(0.3);
        drawnIn = -1;
        scene->setProperty("color", color);
        const long long changedIn = Time::FrameCount();
        // A wait that steps no frame of its own.
        co_await Wait::Seconds(0.3);
        if (drawnIn != changedIn)
            throw Exception(Format("A change of frame {0} was drawn in frame {1}", changedIn, drawnIn));
        // The frame that ends the rest, and none before it.
        if (Time::FrameCount() != changedIn + 1)
            throw Exception(Format("{0} frames followed the change", Time::FrameCount() - changedIn));
    }
}

/// Runs `watch` over a scene of its own in a real window of the software renderer.
void WatchRealWindow(const std::string& name, const char* scene, Task<> (*watch)())
{
    const VirtualDisplay display;
    g_Display = &display;
    qputenv("DISPLAY", display.Name());
    qputenv("QT_QPA_PLATFORM", "xcb");
    const QtHost host(Renderer::Software);
    const Files::TemporaryFolder folder;
    SystemClock clock;
    Application application(
        clock, {{folder.Path()}, name, [&](Container&) { Resources::Override("Scenes/" + name + ".qml", scene); }});
    const Task<> watching = watch();
    application.Run();
    watching.Result();
}

/// An opaque ground over the top three quarters, under which the window's colour shows, and two squares that move over
/// both: Qt's own rectangle and one of the game's, half transparent.
constexpr const char* MovingScene = R"(import QtQuick; import Wayfarer
    Item {
        Picture {
            objectName: "ground"; width: parent.width; height: parent.height * 3 / 4; fit: Picture.Stretch
            source: '<svg viewBox="0 0 10 10"><rect x="-1" y="-1" width="12" height="12" fill="#00f"/></svg>'
        }
        Rectangle { objectName: "theirs"; color: "red"; width: 90; height: 90 }
        Shade { objectName: "ours"; color: "#8000ff00"; width: 120; height: 120 }
    })";

/// The scene as it should look on the window's pixels: each item filled in its colour, the window's black under them.
QImage ExpectedPicture(QSize pixels, const std::vector<std::pair<const QQuickItem*, QColor>>& items)
{
    QImage picture(pixels, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    for (const auto& [item, color] : items)
        painter.fillRect(item->mapRectToScene(item->boundingRect()), color);
    painter.end();
    return picture;
}

/// What the display shows of the window after each frame in which the squares move is what the game drew: each frame
/// sends the display only what it painted, and nothing that it painted may be left out. The frames are painted on
/// pixels shared with the display, and a grab halfway, which Qt's own loop draws on pixels of its own, shows the whole
/// scene, as do the frames after it.
Task<> WatchMovingSquares()
{
    const ScopeGuard leave([] { AppState::Current().Quit(); });
    co_await Wait::Until([] { return Stage::Current().SceneFile() && Stage::Current().Window().isExposed(); });
    QQuickWindow& window = Stage::Current().Window();
    QQuickItem* scene = Stage::Current().SceneFile().Item();
    auto* ground = scene->findChild<QQuickItem*>("ground");
    auto* theirs = scene->findChild<QQuickItem*>("theirs");
    auto* ours = scene->findChild<QQuickItem*>("ours");
    int drawn = 0;
    const QMetaObject::Connection counting = QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { ++drawn; });
    const ScopeGuard stopCounting([&] { QObject::disconnect(counting); });
    const auto place = [&](QQuickItem& item, int x, int y) {
        item.setPosition(QPointF(x % static_cast<int>(scene->width() - item.width()),
            y % static_cast<int>(scene->height() - item.height())));
    };
    // The window's connection of its own to the display is made beside its first frames.
    const double since = Time::Real();
    co_await Wait::Until([&] { return IsDrawnOnSharedPixels(window) || Time::Real() > since + 5; });
    const auto expectScene = [&](const QImage& image, int step, const char* what) {
        const QImage shown = image.convertToFormat(QImage::Format_RGB32);
        const std::vector<std::pair<const QQuickItem*, QColor>> items{
            {ground, Qt::blue}, {theirs, Qt::red}, {ours, QColor(0, 255, 0, 128)}};
        const QImage expected = ExpectedPicture(shown.size(), items);
        // An edge off the whole pixels is smoothed.
        const auto isEdge = [&](int x, int y) {
            return std::ranges::any_of(items, [&](const auto& item) {
                const QRectF area = item.first->mapRectToScene(item.first->boundingRect());
                const QPointF middle(x + 0.5, y + 0.5);
                return area.adjusted(-2, -2, 2, 2).contains(middle) && !area.adjusted(2, 2, -2, -2).contains(middle);
            });
        };
        const auto isNear = [](QRgb seen, QRgb meant) {
            return std::abs(qRed(seen) - qRed(meant)) <= 2 && std::abs(qGreen(seen) - qGreen(meant)) <= 2
                && std::abs(qBlue(seen) - qBlue(meant)) <= 2;
        };
        for (int y = 0; y < shown.height(); ++y) {
            const auto* seenLine = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
            const auto* meantLine = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
            for (int x = 0; x < shown.width(); ++x) {
                if (isNear(seenLine[x], meantLine[x]) || isEdge(x, y))
                    continue;
                const QColor seen(seenLine[x]);
                const QColor meant(meantLine[x]);
                throw Exception(Format("At step {0} {1} shows {2} at {3}, {4}, where the scene is {5}", step, what,
                    seen.name().toStdString(), x, y, meant.name().toStdString()));
            }
        }
    };
    for (int step = 0; step < 12; ++step) {
        place(*theirs, step * 330, step * 610);
        // In and out of the window's colour below the ground.
        place(*ours, step * 190 + 400, static_cast<int>(ground->height()) - 240 + step % 3 * 160);
        if (step == 6)
            expectScene(Stage::Current().Grab(), step, "the grab");
        const int before = drawn;
        co_await Wait::Until([&] { return drawn > before; });
        if (!IsDrawnOnSharedPixels(window))
            throw Exception(Format("At step {0} the window is not drawn on pixels shared with the display", step));
        WaitUntilShown(window);
        expectScene(window.screen()->grabWindow(window.winId()).toImage(), step, "the display");
    }
}

/// A display that stops for a while, as a busy one may, holds the window's frames back: a frame paints on the pixels
/// that it shares with the display only once the display has read the last frame from them, so that the display never
/// shows a frame painted over by the next. They go on once the display does.
Task<> WatchFramesWaitForAStoppedDisplay()
{
    const ScopeGuard leave([] { AppState::Current().Quit(); });
    co_await Wait::Until([] { return Stage::Current().SceneFile() && Stage::Current().Window().isExposed(); });
    QQuickWindow& window = Stage::Current().Window();
    auto* ours = Stage::Current().SceneFile().Item()->findChild<QQuickItem*>("ours");
    // A square that moves at every frame, so that each frame sends the display something.
    int step = 0;
    const auto move = [&] { ours->setX(++step % 300); };
    const double since = Time::Real();
    co_await Wait::Until([&] {
        move();
        return IsDrawnOnSharedPixels(window) || Time::Real() > since + 5;
    });
    if (!IsDrawnOnSharedPixels(window))
        throw Exception("The window is not drawn on pixels shared with the display");
    std::atomic<int> drawn = 0;
    const QMetaObject::Connection counting = QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { ++drawn; });
    const ScopeGuard stopCounting([&] { QObject::disconnect(counting); });

    const auto display = static_cast<pid_t>(g_Display->ProcessId());
    std::atomic<int> drawnWhileStopped = -1;
    std::thread stopper([&] {
        kill(display, SIGSTOP);
        const int before = drawn;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        drawnWhileStopped = drawn - before;
        kill(display, SIGCONT);
    });
    const ScopeGuard joined([&] { stopper.join(); });
    co_await Wait::Until([&] {
        move();
        return drawnWhileStopped >= 0;
    });
    // The frame under way as the display stopped, and the one it had not read yet.
    if (drawnWhileStopped > 2)
        throw Exception(Format("{0} frames were drawn while the display stood still", drawnWhileStopped.load()));
    const int resumed = drawn;
    const auto isDrawingAgain = [&] {
        move();
        return drawn > resumed + 5;
    };
    if (!co_await AwaitersUtils::TaskWithTimeout(Wait::Until(isDrawingAgain), 30))
        throw Exception("The window drew nothing more once the display went on");
}

/// A process has one display and one renderer for life, so each visit gets a process of its own.
void ExpectVisitToSucceed(Renderer renderer, QSGRendererInterface::GraphicsApi api)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT((VisitRealWindow(renderer, api), std::_Exit(0)), testing::ExitedWithCode(0), "");
}

TEST(WindowJourney, TheSoftwareRendererTakesClicksAndKeepsItsLayoutWhenResized)
{
    ExpectVisitToSucceed(Renderer::Software, QSGRendererInterface::Software);
}

TEST(WindowJourney, ChangesBetweenTheGamesFramesAreDrawnOnceAFrame)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT((WatchRealWindow("Corner", CornerScene, WatchFrames), std::_Exit(0)), testing::ExitedWithCode(0), "");
}

TEST(WindowJourney, AChangeIsDrawnInTheFrameThatMadeIt)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT((WatchRealWindow("Corner", CornerScene, WatchAChangeDrawnInItsFrame), std::_Exit(0)),
        testing::ExitedWithCode(0), "");
}

TEST(WindowJourney, TheDisplayShowsWhatEachFrameDrewWhereThingsMove)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        (WatchRealWindow("Moving", MovingScene, WatchMovingSquares), std::_Exit(0)), testing::ExitedWithCode(0), "");
}

TEST(WindowJourney, AStoppedDisplayHoldsTheFramesBackUntilItHasReadTheLast)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT((WatchRealWindow("Moving", MovingScene, WatchFramesWaitForAStoppedDisplay), std::_Exit(0)),
        testing::ExitedWithCode(0), "");
}

TEST(WindowJourney, OpenGlTakesClicksAndKeepsItsLayoutWhenResized)
{
    ExpectVisitToSucceed(Renderer::OpenGl, QSGRendererInterface::OpenGL);
}

TEST(WindowJourney, TheGameStartsKeepsItsFolderToItselfAndEndsCleanly)
{
    const VirtualDisplay display;
    const Files::TemporaryFolder folder;
    const QStringList arguments{"--data-dir", QString::fromStdString(folder.Path())};
    Program game("wayfarer", arguments, display.Name());
    // The player's build keeps its log to itself.
    ASSERT_TRUE(game.Writes(folder.Path() / "logs" / "wayfarer.log", "Initialize Complete")) << game.Output();
    // Nor does the terminal get what an ordinary desktop brings, such as no sound server.
    EXPECT_EQ(game.Output(), "");

    Program second("wayfarer-drive", arguments);
    EXPECT_EQ(second.ExitCode(), 1) << second.Output();

    game.Terminate();
    EXPECT_EQ(game.ExitCode(), 0) << game.Output();

    Program script("wayfarer-drive", arguments + QStringList{"--strict"});
    EXPECT_EQ(script.ExitCode("wait 1\ntap nothing\ntree\n"), 1);
    EXPECT_THAT(script.Output(), HasSubstr("Line 2, tap nothing: Can't tap"));
}

TEST(WindowJourney, TheProgramsAnswerOrExplainThemselves)
{
    const VirtualDisplay display;
    const struct {
        std::string Name;
        QStringList Arguments;
        QByteArray Display;
        int ExitCode;
        std::string Says;
    } cases[] = {
        {"wayfarer", {"--version"}, {}, 0, "wayfarer 3."},
        {"wayfarer-dev", {"--help"}, {}, 0, "--hosted-dir"},
        {"wayfarer", {"--help"}, {}, 0, "kept in logs/ in the data folder"},
        {"wayfarer", {"--fast"}, {}, 2, "Unknown option \"--fast\""},
        {"wayfarer", {"--data-dir"}, {}, 2, "needs a value"},
        {"wayfarer", {"--data-dir=/proc/wayfarer"}, {}, 1, "cannot open a display"},
        {"wayfarer-drive", {"--help"}, {}, 0, "until NAME"},
    };
    for (const auto& expected : cases) {
        Program program(expected.Name, expected.Arguments, expected.Display);
        EXPECT_EQ(program.ExitCode(), expected.ExitCode) << program.Output();
        EXPECT_THAT(program.Output(), HasSubstr(expected.Says));
    }

    // Refused where there is a display, the game says why in a window too, which Return closes.
    Program refused("wayfarer", {"--data-dir", "/proc/wayfarer"}, display.Name());
    for (const QStringList& command : {QStringList{"search", "--sync", "--name", "^Wayfarer$", "windowfocus", "--sync"},
             QStringList{"key", "Return"}}) {
        QProcess xdotool;
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", display.Name());
        xdotool.setProcessEnvironment(environment);
        xdotool.start("xdotool", command);
        EXPECT_TRUE(xdotool.waitForFinished(PatienceMilliseconds));
        EXPECT_EQ(xdotool.exitCode(), 0) << command.join(' ').toStdString() << ": " << xdotool.readAll().toStdString();
    }
    EXPECT_EQ(refused.ExitCode(), 1) << refused.Output();
    EXPECT_THAT(refused.Output(), HasSubstr("/proc/wayfarer"));
}

} // namespace
} // namespace Testing
