/*
 * Sends each notice to the desktop's notification service over D-Bus and leads a click on it back
 * to the game. The call doesn't block: its reply brings the id the service chose, which is stored
 * with the game's key. When the service later signals an action with that id, the key is looked up
 * and handed on as a click.
 */
#include "engine/desktop/DesktopNotifications.h"

#include "engine/core/Resources.h"
#include "engine/device/AppState.h"
#include "engine/device/SystemNotifications.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusPendingCallWatcher>
#include <QtDBus/QDBusPendingReply>

namespace Engine {
namespace {

// The name serves both as the bus name and as the interface.
constexpr auto Service = "org.freedesktop.Notifications";
constexpr auto Path = "/org/freedesktop/Notifications";

} // namespace

DesktopNotifications::DesktopNotifications()
{
    SystemNotifications::Current().Shown.Subscribe(
        this, [this](const SystemNotifications::Notice& notice) { Post(notice.Key, notice.Title, notice.Body); });
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The slot is found by its text at run time, so its name and parameter types must match the
    // declaration and the signal's arguments.
    if (bus.isConnected())
        bus.connect(Service, Path, Service, "ActionInvoked", this, SLOT(ActionInvoked(uint, QString)));
}

void DesktopNotifications::Post(std::uint32_t key, const std::string& title, const std::string& body)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    const auto icon = Resources::Locate("AppIcon.svg");
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Service, "Notify");
    // Order and types must be those of Notify. The unsigned 0 replaces no earlier notice, -1
    // leaves the expiry to the service, and "default" is the action invoked by a click on the
    // notice itself.
    call << QStringLiteral("Wayfarer") << 0u << (icon ? QString::fromStdString(icon->string()) : QString())
         << QString::fromStdString(title) << QString::fromStdString(body)
         << QStringList{QStringLiteral("default"), QStringLiteral("Open")} << QVariantMap() << -1;
    // The answer comes later; a bus without the service answers with an error, which is no concern of the game's.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    // The watcher is a child of this object, so a reply that comes after its destruction touches
    // nothing.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, key](QDBusPendingCallWatcher* finished) {
        const QDBusPendingReply<uint> reply = *finished;
        if (!reply.isError())
            m_Keys[reply.value()] = key;

        finished->deleteLater();
    });
}

void DesktopNotifications::ActionInvoked(uint id, const QString&)
{
    const auto found = m_Keys.find(id);
    // The signal may also concern notices of other programs, whose ids aren't in the map.
    if (found == m_Keys.end())
        return;
    // The windows come up before the game hears of the click, so whatever it opens in answer can
    // be seen.
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        window->show();
        window->raise();
        window->requestActivate();
    }
    SystemNotifications::Current().Click(found->second);
}

} // namespace Engine
