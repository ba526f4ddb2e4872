/*
 * Checks both ends of the link socket within one process: the mode of its file, a link that
 * arrives, a foreign one that is refused, and the file's removal with the receiver.
 */
#include "engine/desktop/LinkReceiver.h"
#include "engine/device/AppLinks.h"
#include "engine/device/Files.h"
#include "engine/scene/QtHost.h"
#include "support/RuleTest.h"

#include <QCoreApplication>
#include <QThread>
#include <sys/stat.h>

namespace Testing {
namespace {

class LinkReceiverTest : public RuleTest {
protected:
    void Pump(const std::function<bool()>& condition)
    {
        for (int i = 0; i < 300 && !condition(); ++i) {
            // Both steps are needed: the event loop lets the receiver accept the connection, and a
            // frame lets the posted link be raised.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            StepFrames(1);
            QThread::msleep(2);
        }
    }

    Files::TemporaryFolder m_Player;
};

TEST_F(LinkReceiverTest, ASecondStartHandsItsLinkToTheRunningGameThroughASocketOnlyThePlayerReaches)
{
    Engine::QtHost::Current();
    std::vector<std::string> links;
    AppLinks::Current().LinkActivated.Subscribe(this, [&](const std::string& link) { links.push_back(link); });
    EXPECT_FALSE(Engine::LinkReceiver::SendToRunningGame(m_Player.Path(), "wayfarer://setuserisdev"));
    {
        // The receiver lives only in this block, so that its destructor has run when the file is
        // looked for below.
        const Engine::LinkReceiver receiver(m_Player.Path());
        struct stat socket{};
        ASSERT_EQ(::stat((m_Player.Path() / "links.socket").c_str(), &socket), 0);
        EXPECT_EQ(socket.st_mode & 0777, 0600u);

        // This succeeds before the receiver has accepted anything: the kernel queues the
        // connection and keeps the short message.
        EXPECT_TRUE(Engine::LinkReceiver::SendToRunningGame(m_Player.Path(), "wayfarer://setuserisdev"));
        EXPECT_FALSE(Engine::LinkReceiver::SendToRunningGame(m_Player.Path(), "https://example.com"));
        Pump([&] { return !links.empty(); });
        EXPECT_EQ(links, std::vector<std::string>{"wayfarer://setuserisdev"});
    }
    EXPECT_FALSE(std::filesystem::exists(m_Player.Path() / "links.socket"));
    EXPECT_FALSE(AppLinks::IsGameLink("wayfarer://a\nb"));
    // The scheme and slashes are 11 characters, so this has 3011, above the limit of 2048.
    EXPECT_FALSE(AppLinks::IsGameLink("wayfarer://" + std::string(3000, 'x')));
}

} // namespace
} // namespace Testing
