#include "engine/desktop/Desktop.h"

#include "engine/core/Log.h"
#include "engine/desktop/Speaker.h"
#include "engine/device/AppState.h"
#include "engine/device/Clipboard.h"
#include "engine/device/GravitySensor.h"
#include "engine/device/LinkOpener.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QUrl>
#include <QWindow>

namespace Engine {

Desktop::Desktop() : m_Speaker(std::make_unique<Speaker>(AudioMixer::Current()))
{
    AppState::Current().PauseChanged.Subscribe(this, [this](bool isPaused) { m_Speaker->SetPaused(isPaused); });

    Clipboard::Current().Copied.Subscribe(
        this, [](const std::string& text) { QGuiApplication::clipboard()->setText(QString::fromStdString(text)); });

    // Qt hands the encoded address to the desktop's handler as one argument; no shell sees it.
    LinkOpener::Current().Opened.Subscribe(this, [](const std::string& address) {
        if (!QDesktopServices::openUrl(QUrl(QString::fromStdString(address))))
            EngineLog::Warning("No application could open " + address);
    });

    QGuiApplication::instance()->installEventFilter(this);
}

Desktop::~Desktop() = default;

bool Desktop::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseMove)
        return false;

    const auto* window = qobject_cast<QWindow*>(watched);
    if (window && !window->size().isEmpty()) {
        const QPointF position = static_cast<QMouseEvent*>(event)->position();
        GravitySensor::Current().SetTilt(static_cast<float>(2 * position.x() / window->width() - 1),
            static_cast<float>(1 - 2 * position.y() / window->height()));
    }
    return false;
}

} // namespace Engine
