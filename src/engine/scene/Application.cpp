#include "engine/scene/Application.h"

#include "engine/core/Resources.h"
#include "engine/device/AppInfo.h"
#include "engine/device/AppState.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Stage.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QQuickWindow>
#include <QScreen>
#include <QSvgRenderer>
#include <QTimer>

#include <csignal>

namespace Engine {

namespace {

/// After a stall, animations go on from where they were instead of jumping to their ends.
constexpr double LongestFrame = 0.25;
constexpr int BackgroundFrameRate = 4;

volatile std::sig_atomic_t g_IsToldToEnd = 0;

void ListenForTermination()
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        // A second signal ends the process even if the game hangs.
        std::signal(signal, [](int received) {
            g_IsToldToEnd = 1;
            std::signal(received, SIG_DFL);
        });
    }
}

QIcon WindowIcon()
{
    QPixmap picture(256, 256);
    picture.fill(Qt::transparent);
    if (const auto svg = Resources::ReadText("AppIcon.svg")) {
        QPainter painter(&picture);
        QSvgRenderer(QByteArray::fromStdString(*svg)).render(&painter);
    }
    return picture;
}

void Show(QQuickWindow& window)
{
    const int height = std::clamp(window.screen()->availableSize().height() * 88 / 100, 480, 1280);
    window.setTitle(QString::fromUtf8(AppInfo::ProductName));
    window.setIcon(WindowIcon());
    window.setMinimumSize({270, 360});
    window.resize(qRound(static_cast<float>(height) * Screen::DesignWidth / Screen::DesignHeight), height);
    window.show();
}

void ReportState(QQuickWindow& window, QObject& listener)
{
    QObject::connect(
        &window, &QWindow::activeChanged, &listener, [&window] { AppState::Current().SetFocused(window.isActive()); });
    QObject::connect(&window, &QWindow::windowStateChanged, &listener,
        [](Qt::WindowState state) { AppState::Current().SetPaused(state == Qt::WindowMinimized); });
}

int FrameMilliseconds()
{
    if (AppState::Current().IsPaused() && !Screen::Current().RunsInBackground())
        return 1000 / BackgroundFrameRate;
    return Screen::Current().IsHurried() ? 0 : 1000 / Screen::Current().TargetFrameRate();
}

} // namespace

Application::Application(IClock& clock, const ApplicationOptions& options) : m_Runtime(clock)
{
    OpenDevice(options.Device);
    if (options.Prepare)
        options.Prepare(m_Services);
    const std::string& first = options.FirstScene;
    m_Stage = std::make_unique<Stage>(m_Services, Scenes::IsBuiltIn(first) ? "Scenes/" + first : first);
    Scenes::Load(options.FirstScene);
}

Application::~Application()
{
    m_Runtime.DestroyFlows();
    m_Stage.reset();
    m_Runtime.DestroyFlows();
}

void Application::Run()
{
    QQuickWindow& window = m_Stage->Window();
    QEventLoop loop;
    QTimer frames;
    double lastFrame = Time::Real();

    // Qt draws only when something has changed, so an idle frame costs next to nothing.
    frames.setTimerType(Qt::PreciseTimer);
    frames.callOnTimeout([&] {
        const double now = Time::Real();
        Step(std::min(now - std::exchange(lastFrame, now), LongestFrame));
        m_Stage->DrawIfChanged();
        if (g_IsToldToEnd || !window.isVisible() || AppState::Current().IsQuitting() || m_Stage->SceneName().empty())
            loop.quit();
        if (frames.interval() != FrameMilliseconds())
            frames.setInterval(FrameMilliseconds());
    });

    ListenForTermination();
    ReportState(window, loop);
    Show(window);
    // The first frame makes the first scene, which has nothing to wait for.
    frames.start(0);
    loop.exec();
    if (m_Stage->SceneName().empty())
        throw AssetException("The game's files are missing or damaged: its first scene could not be loaded.");

    // The game saves when it loses the screen.
    EnterBackground();
}

void Application::RunWithoutWindow(const std::function<bool()>& done)
{
    ListenForTermination();
    EnterForeground();
    double lastFrame = Time::Real();
    while (!done() && !g_IsToldToEnd && !AppState::Current().IsQuitting()) {
        QCoreApplication::processEvents();
        const double now = Time::Real();
        Step(std::min(now - std::exchange(lastFrame, now), LongestFrame));
    }
    EnterBackground();
}

void Application::EnterBackground()
{
    AppState::Current().SetFocused(false);
    AppState::Current().SetPaused(true);
}

void Application::EnterForeground()
{
    AppState::Current().SetPaused(false);
    AppState::Current().SetFocused(true);
}

} // namespace Engine
