/*
 * Exercises the downloading service from the outside, started through its real init command. The
 * JSON tests talk to a loopback server whose routes can stall, cut or withhold replies, and
 * compare result codes, the server's request list and the files on disk. The asset tests use local
 * bundles that are made to look remote. Waiting is done by stepping frames until a condition
 * holds, so a test can stop a download at a chosen stage and act there.
 */
#include "kestrel/template/downloading/DownloadingService.h"

#include "engine/core/Resources.h"
#include "engine/device/AppInfo.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"
#include "engine/device/Network.h"
#include "hosted/assetbundles/LocalAssetBundles.h"
#include "hosted/contentserver/ContentServer.h"
#include "kestrel/template/downloading/DownloadingServiceDownloaders.h"
#include "kestrel/template/downloading/DownloadingServiceInitCommand.h"
#include "kestrel/template/downloading/DownloadingServiceServerAddress.h"
#include "support/FeatureTest.h"
#include "support/LoopbackServer.h"

namespace Kestrel::Template::Features::Downloading {
namespace {

using enum DownloadingServiceDownloadResultCode;
using enum Testing::LoopbackServer::Delivery;
using Reply = Testing::LoopbackServer::Reply;
using Scheme = DownloadingServiceScheme;
using Request = Task<DownloadingServiceDownloadResult>;
using testing::ElementsAre;
using testing::IsEmpty;

// Eight bytes of valid JSON, so a reply that halts in the middle has delivered exactly half.
constexpr const char* Content = R"({"a":12})";

class DownloadingTest : public Testing::FeatureTest {
protected:
    // Runs the same bindings and registrations as the program, so Init has already been called on
    // the service when a test begins.
    void SetUp() override { Start<DownloadingServiceInitCommand>(); }

    IDownloadingService& Service() { return m_Container.Resolve<IDownloadingService>(); }
    IDownloadingServiceEntityFactory& Factory() { return m_Container.Resolve<IDownloadingServiceEntityFactory>(); }

    // Steps frames while it waits, because a plain blocking wait would give the service no chance
    // to move on.
    void Pump(const std::function<bool()>& condition)
    {
        Testing::PumpUntil(condition, [this] { StepFrames(); });
    }

    DownloadingServiceDownloadResultCode CodeOf(const Request& request)
    {
        Pump([&] { return request.IsCompleted(); });
        return request.Result().ResultCode;
    }

    DownloadingServiceDownloadResultCode Download(const Scheme& scheme) { return CodeOf(Service().Download(scheme)); }
};

/// JSON files from a real server.
class DownloadingJsonTest : public DownloadingTest {
protected:
    // Names a file without giving the server a route for it. Used alone it leads to a 404; used
    // after Served it names the same scheme again, with another priority if wanted.
    Scheme File(const std::string& name, int priority = 0) const
    {
        return {m_Server.Url("/" + name), (m_Folder / name).string(), priority, "Json"};
    }

    Scheme Served(const std::string& name, Testing::LoopbackServer::Delivery how = Whole, int priority = 0)
    {
        m_Server.Route("/" + name, Reply{Content, how});
        return File(name, priority);
    }

    // Returns with the transfer under way and half the content received. The scheme must be served
    // as Halting, or the progress may never be seen at 0.5. The exact comparison works because 4
    // of 8 bytes is a fraction that a float holds exactly.
    Request StartHalfway(const Scheme& scheme)
    {
        const auto request = Service().Download(scheme);
        Pump([&] { return Service().GetDownloadProgress(scheme).Result() == 0.5f; });
        return request;
    }

    std::vector<std::string> FilesOnDisk() const
    {
        std::vector<std::string> names;
        // Takes the error of a folder that does not exist yet, so that the listing is empty
        // instead of throwing. The order of the names is unspecified.
        std::error_code noFolder;
        for (const auto& entry : std::filesystem::directory_iterator(m_Folder, noFolder))
            names.push_back(entry.path().filename());
        return names;
    }

    static void SetStallTimeout(double seconds)
    {
        using Asset = DownloadingServiceServerAddressAsset;
        // Fills the slot that Instance looks into, so the asset is not loaded from the resources.
        // The server URL stays unset in this replacement, which does no harm to tests whose
        // schemes carry full URLs.
        Static<std::optional<Asset>>() = FromJson<Asset>(Json::Object({{"m_StallTimeout", seconds}}));
    }

    Testing::LoopbackServer m_Server;
    const std::filesystem::path m_Folder = DataFolder::Persistent() / "downloads";
};

TEST_F(DownloadingJsonTest, AFileIsFetchedOnceHoweverManyAskForIt)
{
    const auto file = Served("a", Halting);
    // A leftover temporary file must neither count as the content nor disturb the new download.
    Files::Write(file.LocalPath + ".tmp", "left by an earlier run");
    EXPECT_FALSE(Await(Service().IsDownloaded(file)));

    const auto first = StartHalfway(file);
    // Both schemes have the same two paths and differ only in priority, so they are one scheme and
    // the detailed results hold one entry.
    const auto second = Service().Download(DownloadingServiceSchemes{file, File("a", 100)});
    EXPECT_TRUE(Service().IsDownloading(file));
    EXPECT_FALSE(Await(Service().IsDownloaded(file))) << "half a file is no content";
    m_Server.Release("/a");

    EXPECT_EQ(CodeOf(first), Success);
    EXPECT_EQ(CodeOf(second), Success);
    EXPECT_EQ(second.Result().DetailedResults.size(), 1u);
    EXPECT_EQ(Download(file), Success);
    // One download costs a HEAD, a GET and another HEAD. The second request joined the first, and
    // the third found the file stored, so neither adds traffic.
    EXPECT_THAT(m_Server.Requests(), ElementsAre("HEAD /a", "GET /a", "HEAD /a"));
    EXPECT_THAT(FilesOnDisk(), ElementsAre("a"));
    EXPECT_EQ(Files::Read(file.LocalPath), Content);
    EXPECT_EQ(Await(Service().GetDownloadProgress(file)), 1);
    EXPECT_FALSE(Service().IsAnythingDownloading());
}

TEST_F(DownloadingJsonTest, FourRunAtOnceAndTheRestFollowByQueueThenPriority)
{
    // The four silent files take up all four workers, which leaves "first" waiting in the
    // foreground queue.
    Service().Download(DownloadingServiceSchemes{
        Served("w1", Silent), Served("w2", Silent), Served("w3", Silent), Served("w4", Silent), Served("first")});
    // "first" already waits in the foreground, and asking for it in the background must not push
    // it back.
    Service().DownloadInBackground({Served("background"), Served("promoted"), File("first")});
    // "promoted" moves from the background to the foreground queue. With priority 0 it goes behind
    // "second" and ahead of both files with priority 100.
    Service().Download(DownloadingServiceSchemes{
        Served("late", Whole, 100), Served("raised", Whole, 100), Served("second"), File("promoted")});
    // "second" keeps its place because its priority is unchanged, while "raised" goes from 100 to
    // 50 and so overtakes "late".
    Service().Download(DownloadingServiceSchemes{File("second"), File("raised", 50)});
    // Four requests means that each silent file has sent its first HEAD and is now stuck on it.
    Pump([&] { return m_Server.Requests().size() == 4; });
    EXPECT_FALSE(Service().IsDownloading(File("first")));

    // Frees a single worker. The other three stay blocked, so the rest runs one after another and
    // the order of the GETs is the order of the queues.
    m_Server.Release("/w1");
    Pump([&] { return Service().IsDownloaded(File("background")).Result(); });

    auto gets = m_Server.Requests();
    std::erase_if(gets, [](const auto& request) { return request.starts_with("HEAD"); });
    EXPECT_THAT(gets,
        ElementsAre(
            "GET /w1", "GET /first", "GET /second", "GET /promoted", "GET /raised", "GET /late", "GET /background"));
}

TEST_F(DownloadingJsonTest, FailuresEndAfterTheirAttemptsAndLeaveNothingBehind)
{
    m_Log.ExpectError("[Worker] Error [NotFound404] when downloading");
    m_Log.ExpectError("[Worker] Max retries reached for the");
    // The body would be valid, so it is the status alone that makes this reply fail.
    m_Server.Route("/error", {.Body = Content, .Status = 503});
    m_Server.Route("/text", {"<html>"});
    m_Server.Route("/empty", {""});
    // Grows with each request, from 100 to 1000 to 10000. Every answer is valid JSON, so what
    // gives the file away is that its size keeps changing.
    m_Server.Route("/growing", [body = std::string("10")](const HttpRequest&) mutable { return Reply{body += "0"}; });
    Served("cut", Cut);

    // The last number is the count of GETs. A 404 is not retried, while the other failures use up
    // the first attempt and two retries.
    const std::tuple<std::string, DownloadingServiceDownloadResultCode, int> cases[] = {{"missing", NotFound404, 1},
        {"error", OtherDownloadError, 3}, {"cut", OtherDownloadError, 3}, {"text", IntegrityCheckFailed, 3},
        {"empty", IntegrityCheckFailed, 3}, {"growing", IntegrityCheckFailed, 3}};
    for (const auto& [name, code, attempts] : cases) {
        EXPECT_EQ(Download(File(name)), code) << name;
        EXPECT_EQ(m_Server.Count("GET /" + name), attempts) << name;
        EXPECT_THAT(FilesOnDisk(), IsEmpty()) << name;
    }

    // The request reports the smallest code of its three schemes, which is NotFound404, while the
    // details keep the order in which the schemes were asked for. "unsized" succeeds on its own in
    // spite of the others.
    const auto mixed =
        Service().Download(DownloadingServiceSchemes{Served("unsized", Unsized), File("text"), File("missing")});
    EXPECT_EQ(CodeOf(mixed), NotFound404);
    EXPECT_THAT(mixed.Result().DetailedResults.Values(), ElementsAre(Success, IntegrityCheckFailed, NotFound404));
}

TEST_F(DownloadingJsonTest, APictureArrivesOnlyAsOneWholeSvgDocument)
{
    m_Log.ExpectError("[Worker] Max retries reached for the");
    const std::string picture = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2 2"><rect width="2"/></svg>)";
    m_Server.Route("/whole.svg", {picture + "\n"});
    m_Server.Route("/declared.svg", {"<?xml version=\"1.0\"?>\n" + picture});
    // Takes off the six characters of the closing tag, so the root element is left open.
    m_Server.Route("/short.svg", {picture.substr(0, picture.size() - 6)});
    // Holds a complete picture, but the root of the document is html, so finding an svg element
    // somewhere inside must not be enough.
    m_Server.Route("/page.svg", {"<html><body>" + picture + "</body></html>"});
    // Like File, but with the content type that brings the SVG checker.
    const auto svg = [this](const std::string& name) {
        return Scheme(m_Server.Url("/" + name), (m_Folder / name).string(), 0, "Svg");
    };

    EXPECT_EQ(Download(svg("whole.svg")), Success);
    // The line break at the end is still there: the content is stored as it was sent.
    EXPECT_EQ(Files::Read(m_Folder / "whole.svg"), picture + "\n");
    EXPECT_EQ(Download(svg("declared.svg")), Success);
    for (const char* refused : {"short.svg", "page.svg"}) {
        EXPECT_EQ(Download(svg(refused)), IntegrityCheckFailed) << refused;
        EXPECT_FALSE(std::filesystem::exists(m_Folder / refused)) << refused;
    }
}
TEST_F(DownloadingJsonTest, ARetryMendsAPassingFailure)
{
    // Counts GETs alone, since the HEAD requests of an attempt reach this route too. The first GET
    // is cut and the second is whole.
    m_Server.Route("/a", [gets = 0](const HttpRequest& request) mutable {
        return Reply{Content, request.Method == HttpMethod::Get && ++gets == 1 ? Cut : Whole};
    });

    EXPECT_EQ(Download(File("a")), Success);
    EXPECT_EQ(Files::Read(File("a").LocalPath), Content);
}

TEST_F(DownloadingJsonTest, ASilentServerIsGivenUp)
{
    m_Log.ExpectError("Max retries reached");
    // Set before the download starts, so that the test does not sit through the default of ten
    // seconds for each attempt.
    SetStallTimeout(0.2);

    // One server never answers at all, the other falls silent halfway through the body. Both kinds
    // of silence have to end.
    const auto request = Service().Download(DownloadingServiceSchemes{Served("head", Silent), Served("body", Halting)});

    // Called for the waiting: the detailed results can be read once the request has completed.
    CodeOf(request);
    EXPECT_THAT(request.Result().DetailedResults.Values(), ElementsAre(OtherDownloadError, OtherDownloadError));
    EXPECT_THAT(FilesOnDisk(), IsEmpty());
}

TEST_F(DownloadingJsonTest, AStopTakesEffectAtEveryStage)
{
    // From here on the four workers are filled one by one, each held at a known stage, so that
    // "queued" finds none free.
    const auto transferring = StartHalfway(Served("body", Halting));
    const auto betweenAttempts = Service().Download(Served("cut", Cut));
    // The failure is logged before the wait for the retry, so once this text appears the worker is
    // between two attempts.
    Pump([&] { return m_Log.Contains("Error [OtherDownloadError]"); });
    const auto measuring =
        Service().Download(DownloadingServiceSchemes{Served("head1", Silent), Served("head2", Silent)});
    const auto queued = Service().Download(Served("queued"));

    Service().StopDownload({File("queued"), File("cut"), File("head1"), File("head2")});
    // Delete stops the transfer before it removes anything, and its reason,
    // InterruptedWithRemoval, differs from that of a plain stop.
    Await(Service().Delete({File("body")}));

    EXPECT_EQ(CodeOf(transferring), InterruptedWithRemoval);
    for (const auto& request : {betweenAttempts, measuring, queued})
        EXPECT_EQ(CodeOf(request), InterruptedWithStop);
    // A second GET would mean that the retry went ahead in spite of the stop.
    EXPECT_EQ(m_Server.Count("GET /cut"), 1);
    // The file was taken out of the queue, so no worker ever asked the server for it.
    EXPECT_EQ(m_Server.Count("HEAD /queued"), 0);
    EXPECT_THAT(FilesOnDisk(), IsEmpty());

    EXPECT_EQ(Download(File("queued")), Success) << "a stopped file can be asked for again";
    Await(Service().Delete({File("queued")}));
    EXPECT_THAT(FilesOnDisk(), IsEmpty());
}

TEST_F(DownloadingJsonTest, AFailedMoveIsAnErrorUnlessSomeoneElseStoredTheFile)
{
    m_Log.ExpectError("Max retries reached");
    // A folder with the name of the target makes it impossible to move the finished file there.
    create_directories(m_Folder / "folder");
    EXPECT_EQ(Download(Served("folder")), FileSystemRelatedError);

    const auto raced = StartHalfway(Served("raced", Halting));
    // Someone else stores the file while the transfer is halted. The request then succeeds, the
    // stored "1" is kept, and the downloaded copy is dropped together with its temporary file.
    Files::Write(m_Folder / "raced", "1");
    m_Server.Release("/raced");
    EXPECT_EQ(CodeOf(raced), Success);
    EXPECT_EQ(Files::Read(m_Folder / "raced"), "1");
    EXPECT_THAT(FilesOnDisk(), testing::UnorderedElementsAre("folder", "raced"));

    // Turns the temporary file's name into a folder with something in it. The attempt then fails
    // before it asks for the content, which the count of GETs shows.
    Files::Write(m_Folder / "stale.tmp" / "cannot be deleted", "");
    EXPECT_EQ(Download(Served("stale")), FileSystemRelatedError);
    EXPECT_EQ(m_Server.Count("GET /stale"), 0);
}

TEST_F(DownloadingJsonTest, ASpecificIdBringsItsOwnCheckers)
{
    // The two other methods accept everything, so the exception is the one thing that can fail the
    // download. It must come out as a code and not reach the caller.
    struct Throwing final : IDownloadingServiceIntegrityChecker {
        Task<> BeforeDownload(Scheme) override { throw InvalidOperationException("unexpected"); }
        Task<> AfterDownload(Scheme) override { return {}; }
        bool IntegrityPreserved(const Scheme&, IDownloadingServiceDownloader&) override { return true; }
    };
    struct Versioned final : IDownloadingServiceVersionChecker {
        // The shared string serves as a log of the calls and also as the stored version, which is
        // current once the log ends in "updated".
        bool CheckVersionActual(const Scheme&) override { return Static<std::string>().ends_with("updated"); }
        void ResetVersion(const Scheme&) override { Static<std::string>() += "reset "; }
        void UpdateVersion(const Scheme&) override { Static<std::string>() += "updated"; }
    };
    Factory().RegisterIntegrityChecker<Throwing>("Json", "throwing");
    Factory().RegisterVersionChecker<Versioned>("Json", "versioned");
    auto file = Served("a");

    m_Log.ExpectError("Max retries reached");
    file.SpecificId = "throwing";
    EXPECT_EQ(Download(file), OtherDownloadError);

    // The file exists but the log is still empty, so the worker deletes the file, resets the
    // version and downloads anew.
    Files::Write(file.LocalPath, "\"outdated\"");
    file.SpecificId = "versioned";
    EXPECT_EQ(Download(file), Success);
    // The version is current by now, so this call changes nothing and the log below holds one
    // reset and one update.
    EXPECT_EQ(Download(file), Success);
    EXPECT_EQ(Files::Read(file.LocalPath), Content);
    EXPECT_EQ(Static<std::string>(), "reset updated");
}

TEST_F(DownloadingTest, TheDefaultAddressIsAFolderAndOfflineItFailsWithinSeconds)
{
    const auto& address = m_Container.Resolve<IDownloadingServiceServerAddress>();
    const auto file = [&](const std::string& name) {
        return Scheme(address.AppendToServerAddress(name), address.AppendToDownloadingFolder("copy"), 0, "Json");
    };
    Files::Write(Hosted::ContentServer::Folder() / "Production/a.json", Content);
    // Really exists, so the 404 below is not simply the answer for a file that nobody wrote.
    Files::Write(DataFolder::Hosted() / "private.json", Content);

    m_Log.ExpectError("NotFound404");
    EXPECT_EQ(Download(file("../../private.json")), NotFound404);

    m_Log.ExpectError("Max retries reached");
    Network::SetOnline(false);
    const Stopwatch stopwatch;
    EXPECT_EQ(Download(file("a.json")), OtherDownloadError);
    // Accepts 3.0 to 5.2 seconds: the retries and their waits do take place, but the request ends
    // well before a single stall timeout of ten seconds.
    EXPECT_NEAR(stopwatch.ElapsedSeconds(), 4.1, 1.1);

    Network::SetOnline(true);
    EXPECT_EQ(Download(file("a.json")), Success);
}

TEST_F(DownloadingTest, TheAddressNamesTheEnvironment)
{
    EXPECT_EQ(
        DownloadingServiceServerAddress("https://host/").AppendToServerAddress("a/b"), "https://host/Production/a/b");
    // The slashes still separate the parts, while the space, "?", "=" and "#" are escaped.
    EXPECT_EQ(DownloadingServiceServerAddress("https://host/").AppendToServerAddress("Levels/a b?v=2#x/1.json"),
        "https://host/Production/Levels/a%20b%3Fv%3D2%23x/1.json")
        << "a name's marks do not make a query";
    // Has to come before the next address is made, because the environment is read in the
    // constructor. The URL below has no final slash, which must make no difference.
    AppInfo::SetDevelopment(true);
    EXPECT_EQ(DownloadingServiceServerAddress("https://host").ServerAddress(), "https://host/Development/");
}

TEST_F(DownloadingTest, MisuseIsReported)
{
    // SetUp has already initialised this service.
    EXPECT_THROW(Service().Init(4), InvalidOperationException);
    // With nothing to wait for, the request is finished at once and counts as a success.
    EXPECT_EQ(CodeOf(Service().Download(DownloadingServiceSchemes())), Success);

    m_Log.ExpectError("[Worker] Couldn't find downloader, check if it is registered");
    EXPECT_EQ(Download({"clip", "Video"}), SetupError);

    m_Log.ExpectError("The amount of parallel downloads are not set!");
    // A service of its own, apart from the container's. The count of 0 is refused, so it never
    // gets a number of parallel downloads.
    const auto idle = MakeShared<DownloadingService>(Logger(), Factory());
    EXPECT_THROW(idle->Init(0), ArgumentOutOfRangeException);
    idle->DownloadInBackground({Scheme("clip", "Video")});
    // The request is accepted and stays open, with the logged error as the sign that nothing will
    // serve it.
    EXPECT_TRUE(idle->IsAnythingDownloading());
}

class DownloadingAssetsTest : public DownloadingTest {
protected:
    using Error = Hosted::AssetBundleError;

    // Makes the bundles treat the key as remote, with the errors given, and returns a scheme that
    // uses the key for both paths.
    Scheme Remote(const std::string& key, Hosted::LocalAssetBundles::Remote remote = {})
    {
        m_Container.Resolve<Hosted::LocalAssetBundles>().MakeRemote(key, std::move(remote));
        return {key, "AssetBundle"};
    }

    // Wraps a 404 in the given number of outer errors, which say nothing about the cause
    // themselves. A depth of 2 gives two wrappers with the 404 inside.
    static Error NotFoundAtDepth(int depth)
    {
        if (depth == 0)
            return {Error::Kind::RemoteProvider, 404};
        return {.Inner = std::make_shared<Error>(NotFoundAtDepth(depth - 1))};
    }
};

TEST_F(DownloadingAssetsTest, BuiltInKeysCountAsDownloadedEvenOffline)
{
    Network::SetOnline(false);
    // The first key names a single asset, the second the folder it lies in, and both count as
    // built in.
    for (const auto* key : {DownloadingServiceServerAddressAsset::SettingsPath, "Configs/Downloading"}) {
        EXPECT_TRUE(Await(Service().IsDownloaded({key, "AssetBundle"})));
        EXPECT_EQ(Download({key, "AssetBundle"}), Success);
    }

    m_Log.ExpectError("NotFound404");
    EXPECT_FALSE(Await(Service().IsDownloaded({"No/Such/Key", "AssetBundle"})));
    EXPECT_EQ(Download({"No/Such/Key", "AssetBundle"}), NotFound404);
}

TEST_F(DownloadingAssetsTest, ARemoteKeyShowsProgressAndOverlappingRequestsShareOneDownload)
{
    const auto garden = Remote("Garden");
    // Asked for in the background first and in the foreground right after, the key must still be
    // downloaded once, which the count of log lines confirms.
    Service().DownloadInBackground({garden});
    const auto request = Service().Download(garden);
    Advance(0.5);
    EXPECT_NEAR(Await(Service().GetDownloadProgress(garden)), 0.45, 0.1);

    EXPECT_EQ(CodeOf(request), Success);
    EXPECT_EQ(m_Log.Count("Starting download"), 1);
    Await(Service().Delete({garden}));
    EXPECT_FALSE(Await(Service().IsDownloaded(garden)));

    // No frame passes between the request and the stop, so this covers a stop at the earliest
    // moment.
    const auto stoppedAtOnce = Service().Download(garden);
    Service().StopDownload({garden});
    EXPECT_EQ(CodeOf(stoppedAtOnce), InterruptedWithStop);
    EXPECT_FALSE(Service().IsDownloading(garden));
}

TEST_F(DownloadingAssetsTest, ErrorsAreToldApart)
{
    m_Log.AllowError("[Worker]");
    const std::pair<Scheme, DownloadingServiceDownloadResultCode> cases[] = {
        {Remote("provider", {.SizeError = Error{Error::Kind::RemoteProvider}}), NotFound404},
        {Remote("unclassified", {.SizeError = Error()}), OtherDownloadError},
        {Remote("nested", {.DownloadError = NotFoundAtDepth(19)}), NotFound404},
        {Remote("too deep", {.DownloadError = NotFoundAtDepth(20)}), OtherDownloadError},
    };
    for (const auto& [scheme, code] : cases) {
        EXPECT_EQ(Download(scheme), code) << scheme.RemotePath;
        EXPECT_FALSE(Await(Service().IsDownloaded(scheme))) << scheme.RemotePath;
    }
}

TEST_F(DownloadingAssetsTest, BetweenAttemptsProgressAndStopAreAnswered)
{
    const auto scheme = Remote("failing", {.DownloadError = Error()});
    const auto request = Service().Download(scheme);
    // Long enough for the first attempt to fail, so the worker is now waiting to retry.
    Advance(0.5);

    EXPECT_EQ(Await(Service().GetDownloadProgress(scheme)), 0);
    Service().StopDownload({scheme});
    // The limit of 0.1 seconds shows that the stop cuts the wait short and does not sit it out.
    EXPECT_EQ(Await(request, 0.1).ResultCode, InterruptedWithStop);
}

} // namespace
} // namespace Kestrel::Template::Features::Downloading
