/*
 * Runs one set of read checks against two storages: the hosted one, resolved from the container
 * after its init command, and the blocking CDN one, pointed at a loopback server. Both must serve
 * the same small file and throw IOException for a missing one. The tests then check what differs:
 * the hosted download finishes after the call returns, while the CDN storage needs no frame to
 * pass.
 */
#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"
#include "kestrel/template/filestorage/FileStorageInitCommand.h"
#include "support/FeatureTest.h"
#include "support/LoopbackServer.h"
#include "template/filestorage/SyncRemoteFileStorageService.h"

namespace Template::Features::FileStorage {
namespace {

class FileStorageTest : public Testing::FeatureTest {
protected:
    /// The storage holds the five bytes "hello" at "a/b.txt", and nothing else.
    void ExpectReadable(IFileStorageService& storage)
    {
        EXPECT_THAT(Await(storage.GetDownloadUrl("a/b.txt")), testing::EndsWith("/a/b.txt"));
        EXPECT_EQ(Await(storage.GetFileSize("a/b.txt")), 5);
        EXPECT_EQ(Await(storage.GetBytes("a/b.txt").Task), "hello");
        EXPECT_EQ(Await(storage.GetStream("a/b.txt").Task)->get(), 'h');
        // This copy has to succeed first, because the last check reads it again after a failed
        // download to the same path.
        Await(storage.DownloadToFile("a/b.txt", m_Copy).Task);

        EXPECT_THROW(Await(storage.GetFileSize("missing")), IOException);
        EXPECT_THROW(Await(storage.GetStream("missing").Task), IOException);
        EXPECT_THROW(Await(storage.DownloadToFile("missing", m_Copy).Task), IOException);
        EXPECT_EQ(Files::Read(m_Copy), "hello") << "a failed download leaves the earlier file alone";
    }

    const std::string m_Copy = DataFolder::Persistent() / "copy.txt";
};

TEST_F(FileStorageTest, TheHostedStorageAnswersLaterAndReportsProgress)
{
    Files::Write(Hosted::LocalFileStorage::Folder() / "a/b.txt", "hello");
    Start<Kestrel::Template::Features::FileStorage::FileStorageInitCommand>();
    auto& storage = m_Container.Resolve<IFileStorageService>();
    ExpectReadable(storage);

    // Progress is read before awaiting to show that the call returned with the download still
    // open.
    const auto download = storage.DownloadToFile("a/b.txt", m_Copy);
    EXPECT_EQ(download.Progress(), 0);
    Await(download.Task);
    EXPECT_EQ(download.Progress(), 1);
}

TEST_F(FileStorageTest, TheCdnStorageIsDoneOnReturn)
{
    Testing::LoopbackServer server;
    server.Route("/Test/a/b.txt", {"hello"});
    // Delivers a body without a stated length, so the size request succeeds but has no size to
    // give.
    server.Route("/Test/unsized", {"hello", Testing::LoopbackServer::Delivery::Unsized});
    SyncRemoteFileStorageService storage(server.Url("/"), "Test");

    ExpectReadable(storage);
    // Still zero after all the awaits above, so none of them had to wait for a frame.
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_THAT(
        [&] { storage.GetFileSize("unsized"); }, testing::ThrowsMessage<IOException>("Failed to get file size."));
}

} // namespace
} // namespace Template::Features::FileStorage
