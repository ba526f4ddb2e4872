#include "engine/scene/QtHost.h"

#include "engine/core/Allocator.h"
#include "engine/core/Core.h"
#include "engine/scene/pictures/Fonts.h"

#include <QAbstractAnimation>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QThread>
#include <private/qabstractanimation_p.h>

#include <cstdio>
#include <filesystem>

namespace Engine {

namespace {

QtHost* g_Current = nullptr;

class FrameAnimationDriver : public QAnimationDriver {
public:
    void AdvanceBy(double seconds)
    {
        m_Seconds += seconds;
        if (isRunning())
            advance();
    }

    qint64 elapsed() const override { return qRound64(m_Seconds * 1000); }

protected:
    void start() override
    {
        m_Seconds = 0;
        QAnimationDriver::start();
    }

private:
    double m_Seconds = 0;
};

/// While only pauses and timers are running, Qt would stop the driver and wait by the wall clock. This never lets it.
class EndlessAnimation : public QAbstractAnimation {
public:
    int duration() const override { return -1; }

protected:
    void updateCurrentTime(int) override {}
};

/// A desktop without a sound server is an ordinary one: the game plays silent, and the log says why.
bool IsAboutMissingSoundServer(const QString& text)
{
    return text.startsWith(QLatin1String("PulseAudioService: pa_context_connect() failed"));
}

void LogQtMessage(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return;
    }
    auto write = [type, isOrdinary = IsAboutMissingSoundServer(text), line = "Qt: " + text.toStdString()] {
        // On a desktop Qt warns of much that is not the game's doing. Off screen every warning is ours.
        const bool isStrict = g_Current && g_Current->IsOffscreen();
        if (isOrdinary)
            EngineLog::Information(line);
        else if (type == QtCriticalMsg || (type == QtWarningMsg && isStrict))
            EngineLog::Error(line);
        else if (type == QtWarningMsg)
            EngineLog::Warning(line);
        else
            EngineLog::Information(line);
    };
    if (!qApp || QThread::currentThread() == qApp->thread())
        write();
    else
        Runtime::Post(std::move(write));
}

/// Qt aborts when it finds no display; the player gets a sentence instead.
void ExplainMissingDisplay(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    static QString details;
    if (type == QtWarningMsg)
        details += "  " + text + "\n";
    if (type != QtFatalMsg)
        return;
    std::fprintf(stderr, "Wayfarer cannot open a display. Start it from a graphical desktop, or check DISPLAY.\n%s",
        qPrintable(details));
    std::_Exit(EXIT_FAILURE);
}

bool HasGraphicsCard()
{
    std::error_code ignored;
    const auto exists = [&](const char* device) { return std::filesystem::exists(device, ignored); };
    if (!exists("/dev/dri") && !exists("/dev/nvidiactl") && !exists("/dev/dxg"))
        return false;

    QOpenGLContext context;
    QOffscreenSurface surface;
    surface.create();
    if (!context.create() || !context.makeCurrent(&surface))
        return false;
    const QString name =
        QString::fromLatin1(reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER)));
    context.doneCurrent();
    return !name.contains("llvmpipe") && !name.contains("softpipe") && !name.contains("Software");
}

} // namespace

struct QtHost::Parts {
    char Name[9] = "wayfarer";
    char* Arguments[2] = {Name, nullptr};
    int ArgumentCount = 1;
    QGuiApplication Application{ArgumentCount, Arguments};
    FrameAnimationDriver Driver;
    EndlessAnimation KeepRunning;
};

QtHost::QtHost(Renderer renderer) : m_Renderer(renderer)
{
    Allocator::KeepLittleFree();
    if (IsOffscreen()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
        qunsetenv("QT_QPA_PLATFORMTHEME");
        qunsetenv("QT_SCALE_FACTOR");
    }
    // The threaded loop would bring an animation driver of its own.
    qputenv("QSG_RENDER_LOOP", "basic");
    // A window that something changed in asks to be drawn after a timer of 5 ms, which wakes the process once more in
    // every frame that moves: the frame loop draws at its own time anyway, so the request comes at once.
    if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    // Qt would keep what it compiles in a cache of its own, where a template that a test replaces could meet the
    // compiled form of another with its name. It is sent where no folder can be. Turning the cache off would also
    // turn away the templates that the build compiled.
    qputenv("QML_DISK_CACHE_PATH", "/dev/null/qml-cache");
    Fonts::UseGameFonts();

    qInstallMessageHandler(ExplainMissingDisplay);
    m_Parts = std::make_unique<Parts>();
    qInstallMessageHandler(LogQtMessage);

    if (m_Renderer == Renderer::Automatic)
        m_Renderer = HasGraphicsCard() ? Renderer::OpenGl : Renderer::Software;
    QQuickWindow::setGraphicsApi(
        m_Renderer == Renderer::OpenGl ? QSGRendererInterface::OpenGL : QSGRendererInterface::Software);
    QGuiApplication::setQuitOnLastWindowClosed(false);

    m_Parts->Driver.install();
    m_Parts->KeepRunning.start();
    AdvanceAnimations(0);
    g_Current = this;
}

QtHost::~QtHost()
{
    m_Parts.reset();
    qInstallMessageHandler(nullptr);
    g_Current = nullptr;
}

QtHost& QtHost::Current()
{
    return g_Current ? *g_Current : *new QtHost(Renderer::Offscreen);
}

void QtHost::AdvanceAnimations(double seconds)
{
    // Qt starts an animation in two posted steps.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    m_Parts->Driver.AdvanceBy(seconds);
    if (RunningAnimations() > 0)
        Runtime::RequestFrame();
}

int QtHost::RunningAnimations()
{
    auto* timer = QUnifiedTimer::instance(false);
    // Less the one that keeps the driver going.
    return timer ? std::max(timer->runningAnimationCount() - (g_Current ? 1 : 0), 0) : 0;
}

} // namespace Engine

/// What the font and graphics libraries keep until exit, for the leak checker.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:_dri.so\nleak:libGLX\nleak:libdbus\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
