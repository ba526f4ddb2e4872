#include "engine/device/Files.h"
#include "game/editor/mapexporter/MapExporterUploads.h"
#include "support/LoopbackServer.h"
#include "support/RuleTest.h"

#include <QProcess>
#include <QThread>

#include <regex>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Testing {
namespace {

using namespace Features::MapExporter;

constexpr auto Python = "/usr/bin/python3";

sockaddr_in Loopback(quint16 port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

bool Listens(quint16 port)
{
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = Loopback(port);
    const bool connected = connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return connected;
}

/// A real FTP server on loopback, for as long as the test runs.
class MapExporterFtpTest : public RuleTest {
protected:
    void TearDown() override
    {
        if (m_Server.state() != QProcess::NotRunning) {
            m_Server.kill();
            m_Server.waitForFinished();
        }
        RuleTest::TearDown();
    }

    /// False when the machine has no FTP server to start. Python and the server take as long to start as the machine
    /// lets them: a server that is there is waited for by the real clock, and one that never listens fails the test.
    /// The server binds a port that the system gives it and says which in its log, as a port found free beforehand
    /// may be taken by any other program before the server binds it.
    bool StartServer()
    {
        QProcess probe;
        probe.start(Python, {"-c", "import pyftpdlib"});
        if (!probe.waitForStarted())
            return false;
        probe.waitForFinished(-1);
        if (probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
            return false;
        m_Server.start(Python,
            {"-m", "pyftpdlib", "-i", "127.0.0.1", "-p", "0", "-w", "-d",
                QString::fromStdString(m_Folder.Path().string()), "-u", "maker", "-P", "secret1"});
        const std::regex listening(R"(starting FTP server on 127\.0\.0\.1:(\d+))");
        PumpUntil(
            [&] {
                m_ServerLog += m_Server.readAllStandardError().toStdString();
                if (std::smatch port; std::regex_search(m_ServerLog, port, listening)) {
                    m_Port = static_cast<quint16>(std::stoi(port[1].str()));
                    return true;
                }
                return m_Server.waitForFinished(10);
            },
            [] {}, std::chrono::minutes(2));
        return true;
    }

    /// A real server takes real time.
    template <class T>
    T AwaitReal(const Task<T>& task)
    {
        PumpUntil([&] { return task.IsCompleted(); },
            [this] {
                StepFrames(1);
                QThread::msleep(5);
            },
            std::chrono::minutes(2));
        return Await(task);
    }

    FtpTarget Target(std::string password = "secret1") const
    {
        return {Format("ftp://127.0.0.1:{0}", m_Port), "maker", std::move(password)};
    }

    QProcess m_Server;
    std::string m_ServerLog;
    Files::TemporaryFolder m_Folder;
    quint16 m_Port = 0;
};

TEST_F(MapExporterFtpTest, ARealServerGetsTheSameBytesAndRefusesAWrongLogin)
{
    if (!StartServer())
        GTEST_SKIP() << "No FTP server on this machine";
    ASSERT_TRUE(m_Port != 0 && Listens(m_Port))
        << "The FTP server ended: " << m_ServerLog << m_Server.readAllStandardError().toStdString();
    const std::string content = ToAscii(R"({"Size":{"x":20,"y":20},"Name":"Größe"})");
    EXPECT_EQ(content, R"({"Size":{"x":20,"y":20},"Name":"Gr??e"})");
    EXPECT_EQ(AwaitReal(UploadToFtp(Target(), "Production", "Maps/v9/mymap/map.json", content, false)), std::nullopt);
    EXPECT_EQ(Files::Read(m_Folder.Path() / "Production/Maps/v9/mymap/map.json"), content);
    EXPECT_TRUE(AwaitReal(FtpFileExists(Target(), Target().Address + "/Production/Maps/v9/mymap/map.json")));
    EXPECT_FALSE(AwaitReal(FtpFileExists(Target(), Target().Address + "/Production/Maps/v9/other/map.json")));

    // Only new: the stored file stays as it is.
    EXPECT_EQ(AwaitReal(UploadToFtp(Target(), "Production", "Maps/v9/mymap/map.json", "changed", true)), std::nullopt);
    EXPECT_EQ(Files::Read(m_Folder.Path() / "Production/Maps/v9/mymap/map.json"), content);

    const auto refused =
        AwaitReal(UploadToFtp(Target("guess"), "Production", "Maps/v9/mine/map.json", content, false, 0));
    EXPECT_TRUE(refused.has_value());
    EXPECT_FALSE(Files::Read(m_Folder.Path() / "Production/Maps/v9/mine/map.json"));
}

} // namespace
} // namespace Testing
