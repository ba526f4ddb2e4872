/*
 * Passes what the game asks of its devices on to Qt and the system, and feeds pointer moves back
 * as tilt. The constructor subscribes to the devices and watches the application's events, so the
 * Qt application must exist before it. A link goes to an external handler process or, without one,
 * to Qt's opener, and a failure on either path returns through the link opener.
 */
#include "engine/desktop/Desktop.h"

#include "engine/core/Log.h"
#include "engine/desktop/DesktopNotifications.h"
#include "engine/desktop/Speaker.h"
#include "engine/device/AppState.h"
#include "engine/device/Clipboard.h"
#include "engine/device/GravitySensor.h"
#include "engine/device/LinkOpener.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QWindow>

namespace Engine {

Desktop::Desktop()
    : m_Speaker(std::make_unique<Speaker>(AudioMixer::Current())),
      m_Notifications(std::make_unique<DesktopNotifications>())
{
    AppState::Current().PauseChanged.Subscribe(this, [this](bool isPaused) { m_Speaker->SetPaused(isPaused); });

    Clipboard::Current().Copied.Subscribe(
        this, [](const std::string& text) { QGuiApplication::clipboard()->setText(QString::fromStdString(text)); });

    LinkOpener::Current().Opened.Subscribe(this, [this](const std::string& address) { OpenLink(address); });

    // A filter on the application object sees the events of the objects in its thread, so no
    // window has to be registered. Qt removes it when this object is destroyed.
    QGuiApplication::instance()->installEventFilter(this);
}

Desktop::~Desktop()
{
    // A handler may still be running, and its browser with it: ending it would close the player's page.
    for (QProcess* handler : findChildren<QProcess*>()) {
        handler->disconnect();
        // QObject's destructor deletes the children, and QProcess's destructor kills a program
        // that still runs; without a parent the process escapes both.
        handler->setParent(nullptr);
    }
}

void Desktop::OpenLink(const std::string& address)
{
    // The address goes to the handler as one argument; no shell sees it.
    const QString handler = QStandardPaths::findExecutable("xdg-open");
    if (handler.isEmpty()) {
        if (!QDesktopServices::openUrl(QUrl(QString::fromStdString(address))))
            LinkOpener::Current().ReportFailure(address);
        return;
    }

    // Qt's own opener only starts the handler; the handler's exit code tells whether anything took the address.
    auto* process = new QProcess(this);
    connect(process, &QProcess::finished, this, [process, address](int exitCode, QProcess::ExitStatus status) {
        // The exit code means something only after a normal exit, so a crash is tested for first.
        if (status != QProcess::NormalExit || exitCode != 0)
            LinkOpener::Current().ReportFailure(address);
        process->deleteLater();
    });
    connect(process, &QProcess::errorOccurred, this, [process, address](QProcess::ProcessError error) {
        // A process that failed to start never emits `finished`, so it is reported and deleted
        // here. After a crash `finished` does follow, and handling it here too would report the
        // address twice.
        if (error != QProcess::FailedToStart)
            return;
        LinkOpener::Current().ReportFailure(address);
        process->deleteLater();
    });
    // The null device keeps the handler, and a browser it starts, from being tied to this process
    // by pipes. All this is set before the start, as only then does it take effect.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(handler, {QString::fromStdString(address)});
}

bool Desktop::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseMove)
        return false;

    const auto* window = qobject_cast<QWindow*>(watched);
    // The position is relative to the receiver, so only events sent to a window itself count. An
    // empty size would divide by zero.
    if (window && !window->size().isEmpty()) {
        const QPointF position = static_cast<QMouseEvent*>(event)->position();
        // Maps the window to -1..1 on both axes, with up positive: in a window of 800 by 600, the
        // point (600, 150) gives 0.5 and 0.5.
        GravitySensor::Current().SetTilt(static_cast<float>(2 * position.x() / window->width() - 1),
            static_cast<float>(1 - 2 * position.y() / window->height()));
    }
    // The filter only watches: false lets the event go on to its receiver.
    return false;
}

} // namespace Engine
