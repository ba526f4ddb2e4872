#include "engine/desktop/DesktopNotifications.h"
#include "engine/desktop/tests/TestNotificationService.h"
#include "engine/device/SystemNotifications.h"
#include "engine/scene/QtHost.h"
#include "support/RuleTest.h"

#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusMessage>

namespace Testing {
namespace {

class DesktopNotificationsTest : public RuleTest {
protected:
    void TearDown() override
    {
        if (m_Bus.state() != QProcess::NotRunning) {
            m_Bus.kill();
            m_Bus.waitForFinished();
        }
        RuleTest::TearDown();
    }

    /// The bus's address; empty when no bus daemon is installed.
    QString StartBus()
    {
        if (QStandardPaths::findExecutable("dbus-daemon").isEmpty())
            return {};
        // With --nofork the daemon stays the child of m_Bus, so killing that in TearDown ends it.
        // It prints its address as one line, whose newline is trimmed below.
        m_Bus.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
        m_Bus.waitForReadyRead(5000);
        return QString::fromUtf8(m_Bus.readLine()).trimmed();
    }

    // Runs the event loop until the condition holds or 500 rounds are over, which takes a second
    // at least. It doesn't report a timeout; the expectation after it does.
    void Pump(const std::function<bool()>& condition)
    {
        for (int i = 0; i < 500 && !condition(); ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(2);
        }
    }

    QProcess m_Bus;
};

TEST_F(DesktopNotificationsTest, TheServiceOnTheBusShowsANoticeAndAClickComesBack)
{
    Engine::QtHost::Current(); // the bus needs the application's loop
    const QString address = StartBus();
    if (address.isEmpty())
        GTEST_SKIP() << "no dbus-daemon";
    // This must come before the first use of sessionBus(), since Qt opens that connection once and
    // keeps it.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
    QDBusConnection receiver = QDBusConnection::connectToBus(address, "receiver");
    TestNotificationService service;
    ASSERT_TRUE(receiver.registerObject("/org/freedesktop/Notifications", &service, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(receiver.registerService("org.freedesktop.Notifications"));

    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected())
        << QDBusConnection::sessionBus().lastError().message().toStdString();
    Engine::DesktopNotifications desktop;
    std::vector<std::uint32_t> clicked;
    const Owner listener;
    Engine::SystemNotifications::Current().Clicked.Subscribe(
        &listener, [&](std::uint32_t key) { clicked.push_back(key); });
    const std::uint32_t key = Engine::SystemNotifications::Current().Show("Your lives are back!", "Come and play");
    Pump([&] { return !service.Summaries.isEmpty(); });
    EXPECT_EQ(service.Summaries, QStringList{"Your lives are back!"});

    QDBusMessage signal =
        QDBusMessage::createSignal("/org/freedesktop/Notifications", "org.freedesktop.Notifications", "ActionInvoked");
    // The service answers with the number of its notices plus 40, so the first one has the id 41.
    signal << 41u << QStringLiteral("default");
    // This condition never holds, so all 500 rounds run and the answer with the id has time to
    // arrive before the click names it.
    Pump([&] { return false; });
    receiver.send(signal);
    Pump([&] { return !clicked.empty(); });
    // The listener gets the key that Show returned, not the service's id 41.
    EXPECT_EQ(clicked, std::vector{key});
    QDBusConnection::disconnectFromBus("receiver");
}

} // namespace
} // namespace Testing
