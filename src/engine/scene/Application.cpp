#include "engine/scene/Application.h"

#include "engine/core/Resources.h"
#include "engine/core/ScopeGuard.h"
#include "engine/device/AppInfo.h"
#include "engine/device/AppState.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Stage.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QQuickWindow>
#include <QScreen>
#include <QSocketNotifier>
#include <QSvgRenderer>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <csignal>
#include <future>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace Engine {

namespace {

/// After a stall, animations go on from where they were instead of jumping to their ends.
constexpr double LongestFrame = 0.25;
constexpr int BackgroundFrameRate = 4;

volatile std::sig_atomic_t g_IsToldToEnd = 0;
/// Written to by the handler of a signal, so that a resting frame loop wakes to end.
int g_TerminationPipe[2] = {-1, -1};

void ListenForTermination()
{
    if (g_TerminationPipe[0] < 0 && pipe2(g_TerminationPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        g_TerminationPipe[0] = g_TerminationPipe[1] = -1;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        // A second signal ends the process even if the game hangs.
        std::signal(signal, [](int received) {
            g_IsToldToEnd = 1;
            if (g_TerminationPipe[1] >= 0) [[maybe_unused]]
                const auto written = write(g_TerminationPipe[1], "x", 1);
            std::signal(received, SIG_DFL);
        });
    }
}

/// Wakes the frame loop while it rests: at any event in the window or from the system, which may change what the game
/// sees, and at `Runtime::RequestFrame` and `Runtime::Post`, from any thread. It is never destroyed: a thread may still
/// post to it as a run ends.
class LoopWaker final : public QObject {
public:
    static LoopWaker& Instance()
    {
        static auto& waker = *new LoopWaker;
        return waker;
    }

    static constexpr auto WakeEvent = static_cast<QEvent::Type>(QEvent::User + 17);

    /// On the main thread, while a loop runs.
    std::function<void()> OnWake;
    /// The loop's own timer, whose events are no news.
    const QObject* Timer = nullptr;
    bool IsResting = false;
    long long WakeUps = 0;

    void WakeFromAnyThread() { QCoreApplication::postEvent(this, new QEvent(WakeEvent)); }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != WakeEvent)
            return QObject::event(event);
        Wake();
        return true;
    }

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (IsResting && receiver != Timer && receiver != this && event->type() != QEvent::DeferredDelete)
            Wake();
        return false;
    }

private:
    void Wake()
    {
        IsResting = false;
        if (OnWake)
            OnWake();
    }
};

/// The window's icon, drawn from its picture on a thread of its own while the window shows and draws its first frames:
/// drawn before the first frame, it took some 2.1 million instructions of the window's thread.
std::future<QImage> DrawWindowIcon()
{
    auto draw = [svg = Resources::ReadText("AppIcon.svg")] {
        QImage picture(256, 256, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        if (svg) {
            QPainter painter(&picture);
            QSvgRenderer(QByteArray::fromStdString(*svg)).render(&painter);
        }
        return picture;
    };
    try {
        return std::async(std::launch::async, draw);
    } catch (const std::system_error&) {
        // Without a thread to spare, the window's thread draws it after its first frame.
        return std::async(std::launch::deferred, std::move(draw));
    }
}

/// Gives the window its icon once it is drawn, at the end of the first frame after that.
void TakeWindowIcon(QQuickWindow& window, std::future<QImage>& icon)
{
    if (!icon.valid() || icon.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
        return;
    window.setIcon(QPixmap::fromImage(icon.get()));
}

void Show(QQuickWindow& window)
{
    const int height = std::clamp(window.screen()->availableSize().height() * 88 / 100, 480, 1280);
    window.setTitle(QString::fromUtf8(AppInfo::ProductName));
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
    // The stage has Qt's loading thread compile the first scene, and tell Qt of its own types first, while the device
    // opens its folders and the preference store: the first scene's template waited some 5 ms for them.
    const std::string& first = options.FirstScene;
    m_Stage = std::make_unique<Stage>(m_Services, Scenes::IsBuiltIn(first) ? "Scenes/" + first : first);
    OpenDevice(options.Device);
    if (options.Prepare)
        options.Prepare(m_Services);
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
    bool isResting = false;
    LoopWaker& waker = LoopWaker::Instance();
    std::future<QImage> icon = DrawWindowIcon();

    // The next step comes a frame after the last at the soonest, and then at `at`.
    const auto plan = [&](double at) {
        at = std::max(at, lastFrame + FrameMilliseconds() / 1000.0);
        const int milliseconds = static_cast<int>(std::clamp(std::ceil((at - Time::Real()) * 1000), 0.0, 3600e3));
        if (!frames.isActive() || frames.remainingTime() > milliseconds)
            frames.start(milliseconds);
    };

    // The loop steps at the frame rate while anything moves or counts frames, and rests otherwise: until a wait for
    // seconds ends, a few times a second while flows wait for conditions, or until an event. Qt draws only what has
    // changed, so a frame in which nothing did costs little, but each still wakes the process.
    frames.setTimerType(Qt::PreciseTimer);
    frames.setSingleShot(true);
    frames.callOnTimeout([&] {
        // Awake: what the frame itself sends, as the window's request to be drawn, is no news that would ask for
        // another.
        waker.IsResting = false;
        const double now = Time::Real();
        const double elapsed = now - std::exchange(lastFrame, now);
        if (isResting) {
            ++waker.WakeUps;
            // Nothing moved during the rest: what a tap started just now goes on from its first frame.
            const double frame = std::min(elapsed, FrameMilliseconds() / 1000.0);
            m_Runtime.Rest(elapsed - frame);
            Step(frame);
        } else {
            Step(std::min(elapsed, LongestFrame));
        }
        m_Stage->DrawIfChanged();
        TakeWindowIcon(window, icon);
        if (g_IsToldToEnd || !window.isVisible() || AppState::Current().IsQuitting() || m_Stage->SceneName().empty())
            loop.quit();

        const Runtime::Due due = m_Runtime.NextStep();
        const bool wasResting = std::exchange(isResting, !due.NextFrame && !Screen::Current().IsHurried());
        if (isResting && !wasResting)
            m_Stage->CollectGarbageAtRest();
        waker.IsResting = isResting;
        if (!isResting)
            plan(0);
        else if (std::isfinite(due.RealTime))
            plan(due.RealTime);
    });
    waker.Timer = &frames;
    waker.OnWake = [&] { plan(0); };
    Runtime::SetWakeUp([&waker] { waker.WakeFromAnyThread(); });
    QCoreApplication::instance()->installEventFilter(&waker);
    const ScopeGuard stopWaking([&waker] {
        Runtime::SetWakeUp({});
        QCoreApplication::instance()->removeEventFilter(&waker);
        waker.OnWake = {};
        waker.Timer = nullptr;
        waker.IsResting = false;
    });

    ListenForTermination();
    std::optional<QSocketNotifier> termination;
    if (g_TerminationPipe[0] >= 0) {
        termination.emplace(g_TerminationPipe[0], QSocketNotifier::Read);
        QObject::connect(&*termination, &QSocketNotifier::activated, &loop, [] {
            char drained[16];
            while (read(g_TerminationPipe[0], drained, sizeof drained) > 0) {
            }
        });
    }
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

void Application::Step(double seconds)
{
    m_Runtime.Step(seconds);
    if (m_Stage)
        m_Stage->EndStep();
}

long long Application::WakeUps()
{
    return LoopWaker::Instance().WakeUps;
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
