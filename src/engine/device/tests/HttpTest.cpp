#include "engine/device/Http.h"

#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"
#include "engine/device/Network.h"
#include "support/LoopbackServer.h"
#include "support/RuleTest.h"

#include <fstream>

namespace Engine {
namespace {

using enum Testing::LoopbackServer::Delivery;

class HttpTest : public Testing::RuleTest {
protected:
    void Pump(const std::function<bool()>& condition)
    {
        Testing::PumpUntil(condition, [this] { StepFrames(); });
    }

    HttpResponse Send(HttpRequest request)
    {
        const auto response = Http::Send(std::move(request));
        EXPECT_FALSE(response.IsCompleted());
        Pump([&] { return response.IsCompleted(); });
        return response.Result();
    }

    Testing::LoopbackServer m_Server;
    const std::filesystem::path m_File = DataFolder::Persistent() / "new folder" / "file";
};

TEST_F(HttpTest, GetHeadAndPostReachARealServer)
{
    m_Server.Route("/a b", {.Body = "hello", .Headers = {{"X-Tag", "7"}}});
    m_Server.Route("/moved", {.Status = 302, .Headers = {{"Location", "/a%20b"}}});
    m_Server.Route("/echo", [](const HttpRequest& request) {
        return Testing::LoopbackServer::Reply{request.Header("x-key").value_or("") + request.Body};
    });

    // The redirect spells the path with %20 and the route with a plain space, so the two must
    // match once unescaped. The tag is found although its case differs.
    const auto get = Send({.Url = m_Server.Url("/moved")});
    EXPECT_EQ(get.Body, "hello");
    EXPECT_EQ(get.Header("x-tag"), "7");

    const auto head = Send({.Method = HttpMethod::Head, .Url = m_Server.Url("/a b")});
    EXPECT_EQ(head.ContentLength(), 5);
    EXPECT_EQ(head.Body, "");

    // The explicit length 3 keeps the zero byte and the b behind it; from the literal alone the
    // string would be just "a".
    const std::string binary("a\0b", 3);
    EXPECT_EQ(Send({HttpMethod::Post, m_Server.Url("/echo"), {{"X-Key", "k"}}, binary}).Body, "k" + binary);
    EXPECT_EQ(Send({.Url = m_Server.Url("/moved"), .Headers = {{"X-Key", "k"}}}).Status, 302)
        << "a key stays with its host";
}

TEST_F(HttpTest, ADownloadShowsProgressAndOnlyAWholeOneLeavesAFile)
{
    m_Server.Route("/file", {"12345678", Halting});
    // Four of the eight bytes arrive and the rest waits for Release, so progress rests at exactly
    // 0.5, which a float holds without rounding.
    const auto startHalfway = [&] {
        auto transfer = Http::Start({.Url = m_Server.Url("/file"), .SaveTo = m_File});
        Pump([&] { return transfer->Progress() == 0.5f; });
        return transfer;
    };

    const auto aborted = startHalfway();
    aborted->Abort();
    EXPECT_EQ(aborted->Response().Result, HttpResult::ConnectionError);
    EXPECT_FALSE(exists(m_File));

    // Only the result of Finished is kept. The transfer itself is dropped at the end of this
    // statement, which must cancel it and leave no partial file.
    const auto dropped = startHalfway()->Finished();
    StepFrames(2);
    EXPECT_TRUE(dropped.IsCanceled());
    EXPECT_FALSE(exists(m_File));

    const auto whole = startHalfway();
    m_Server.Release("/file");
    Pump([&] { return whole->IsDone(); });
    EXPECT_EQ(Files::Read(m_File), "12345678");
}

TEST_F(HttpTest, EveryFailureIsAResult)
{
    m_Server.Route("/fine", {"12345678"});
    m_Server.Route("/cut", {"12345678", Cut});
    m_Server.Route("/halting", {"12345678", Halting});
    m_Server.Route("/silent", {"12345678", Silent});
    const auto secret = DataFolder::Persistent() / "secret";
    Files::Write(secret, "secret");

    using enum HttpResult;
    // The halting route stops partway, so StallTimeout ends it, while Timeout ends the silent one.
    // A line break inside a header value must fail the request rather than add a second header.
    const std::pair<HttpRequest, HttpResult> cases[] = {
        {{.Url = m_Server.Url("/missing"), .SaveTo = m_File}, ProtocolError},
        {{.Url = m_Server.Url("/cut"), .SaveTo = m_File}, ConnectionError},
        {{.Url = m_Server.Url("/halting"), .SaveTo = m_File, .StallTimeout = 0.2}, ConnectionError},
        {{.Url = m_Server.Url("/silent"), .Timeout = 0.2}, ConnectionError},
        {{.Url = m_Server.Url("/fine"), .SaveTo = secret / "below a file"}, DataProcessingError},
        {{.Url = m_Server.Url("/fine"), .Headers = {{"X-Key", "k\r\nX-Other: 1"}}}, ConnectionError},
        {{.Url = "file://" + secret.string()}, ConnectionError},
        {{.Url = "https://nobody.invalid/"}, ConnectionError},
        {{.Url = ""}, ConnectionError},
    };
    for (const auto& [request, result] : cases) {
        const auto response = Send(request);
        EXPECT_EQ(response.Result, result) << request.Url;
        EXPECT_NE(response.Error, "") << request.Url;
        EXPECT_FALSE(exists(m_File)) << request.Url;
    }
}

TEST_F(HttpTest, AStandInAnswersInTheProcessAndCanMisbehave)
{
    const std::string address = "https://echo.wayfarer.invalid/";
    Http::Serve(address, [](const HttpRequest& request) { return HttpResponse{.Body = request.Url}; });
    Http::Serve(address + "broken", [](const HttpRequest&) -> HttpResponse { throw IOException("no disk"); });

    EXPECT_EQ(Send({.Url = address + "a"}).Body, address + "a");
    EXPECT_EQ(Send({.Method = HttpMethod::Head, .Url = address}).ContentLength(), address.size());
    EXPECT_EQ(Send({.Url = address + "broken"}).Status, 500);

    Http::SetFault(address, Http::Fault::ServerError);
    EXPECT_EQ(Send({.Url = address}).Result, HttpResult::ProtocolError);
    Http::SetFault(address, Http::Fault::Refuse);
    EXPECT_EQ(Send({.Url = address}).Result, HttpResult::ConnectionError);

    Http::SetFault(address, Http::Fault::Stall);
    const Stopwatch stopwatch;
    EXPECT_TRUE(Send({.Url = address, .Timeout = 3}).TimedOut);
    EXPECT_NEAR(stopwatch.ElapsedSeconds(), 3, 0.1);
    // The stall is still in force and no Timeout is given, so the blocking call has to end by a
    // limit of its own.
    EXPECT_TRUE(Http::SendAndWait({.Url = address}).TimedOut);
}

bool IsCurlLoaded()
{
    // Linux lists each mapped file of the process here with its path. If the list can't be opened,
    // the loop doesn't run and the answer is "not loaded".
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.find("/libcurl") != std::string::npos)
            return true;
    }
    return false;
}

// Before any test has run: loaded so early, it would be linked.
const bool IsCurlLoadedAtStart = IsCurlLoaded();

// The library of real transfers and the twenty it needs stay out of a run that makes none: most runs.
TEST_F(HttpTest, OnlyATransferToARealServerLoadsItsLibrary)
{
    ASSERT_FALSE(IsCurlLoadedAtStart);
    // The memory map belongs to the whole process, so the check below means something only before
    // the first real transfer.
    if (IsCurlLoaded())
        GTEST_SKIP() << "An earlier test of this process reached a real server";
    const std::string address = "https://library.wayfarer.invalid/";
    Http::Serve(address, [](const HttpRequest&) { return HttpResponse{.Body = "stand-in"}; });
    EXPECT_EQ(Send({.Url = address}).Body, "stand-in");
    EXPECT_FALSE(IsCurlLoaded());

    m_Server.Route("/", {.Body = "real"});
    EXPECT_EQ(Send({.Url = m_Server.Url("/")}).Body, "real");
    EXPECT_TRUE(IsCurlLoaded());
}

TEST_F(HttpTest, GoingOfflineEndsRunningAndNewRequests)
{
    m_Server.Route("/file", {"12345678", Halting});
    Http::Serve("https://fine.invalid/", [](const HttpRequest&) { return HttpResponse(); });
    const auto running = Http::Start({.Url = m_Server.Url("/file")});
    Pump([&] { return running->Progress() > 0; });

    Network::SetOnline(false);
    EXPECT_FALSE(Send({.Url = "https://fine.invalid/"}).Succeeded());
    EXPECT_FALSE(running->Response().Succeeded());

    Network::SetOnline(true);
    EXPECT_TRUE(Send({.Url = "https://fine.invalid/"}).Succeeded());
}

} // namespace
} // namespace Engine
