/*
 * Runs an httplib server on a thread of its own and answers GET, HEAD and POST from a table of
 * routes that the test fills. A request goes through `Answer`, which gets the reply from the
 * route's handler and then delivers it whole, in chunks, cut short or held back. The routes, the
 * request log, the released paths and the stop flag are shared between threads under one mutex. A
 * held reply waits on the condition variable until its path is released or the server stops.
 */
#include "support/LoopbackServer.h"

// The installed library was built with these, and they change the layout of its classes.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <httplib.h>

namespace Testing {

using namespace Engine;
using namespace std::chrono_literals;

struct LoopbackServer::State {
    httplib::Server Server;
    std::thread Thread;
    int Port = 0;

    std::mutex Mutex;
    std::condition_variable Changed;
    std::map<std::string, Handler> Routes;
    std::set<std::string> Released;
    std::vector<std::string> Requests;
    bool IsStopping = false;

    Reply Ask(const httplib::Request& request)
    {
        // The lock covers the handler's run too, which keeps handlers from overlapping. A handler
        // must therefore not call `Route`, `Release` or `Requests`, which take the same mutex.
        const std::scoped_lock lock(Mutex);
        // Noted before the lookup, so requests that end in 404 are counted as well.
        Requests.push_back(request.method + " " + request.path);
        const auto route = Routes.find(request.path);
        if (route == Routes.end())
            return {.Body = "{}", .Status = 404};

        const auto method = request.method == "GET" ? HttpMethod::Get
            : request.method == "HEAD"              ? HttpMethod::Head
                                                    : HttpMethod::Post;
        return route->second({method, request.path, {request.headers.begin(), request.headers.end()}, request.body});
    }

    void Hold(const std::string& path)
    {
        std::unique_lock lock(Mutex);
        // Waiting gives the mutex up, so other paths are answered meanwhile. A release that came
        // before the request still counts, because the path stays in the set.
        Changed.wait(lock, [&] { return IsStopping || Released.contains(path); });
    }

    void Answer(const httplib::Request& request, httplib::Response& response)
    {
        const Reply reply = Ask(request);
        if (reply.How == Delivery::Silent)
            Hold(request.path);

        response.status = reply.Status;
        response.headers.insert(reply.Headers.begin(), reply.Headers.end());
        // The reply and path are captured by value, since httplib calls the provider after
        // `Answer` has returned.
        const auto send = [this, reply, path = request.path](httplib::DataSink& sink) {
            // A body of 5 bytes goes out as 2 and then 3. `Cut` returns false after the 2, which
            // makes httplib drop the connection.
            const auto half = reply.Body.size() / 2;
            sink.write(reply.Body.data(), half);
            if (reply.How == Delivery::Halting)
                Hold(path);
            return reply.How != Delivery::Cut && sink.write(reply.Body.data() + half, reply.Body.size() - half);
        };

        constexpr auto Type = "application/octet-stream";
        if (reply.How == Delivery::Unsized) {
            response.set_chunked_content_provider(Type, [send](std::size_t, httplib::DataSink& sink) {
                const bool isSent = send(sink);
                sink.done();
                return isSent;
            });
        } else if (!reply.Body.empty()) {
            response.set_content_provider(reply.Body.size(), Type,
                [send](std::size_t, std::size_t, httplib::DataSink& sink) { return send(sink); });
        }
    }
};

LoopbackServer::LoopbackServer() : m_State(std::make_unique<State>())
{
    setenv("no_proxy", "127.0.0.1", 1);

    auto& server = m_State->Server;
    const auto answer = std::bind_front(&State::Answer, m_State.get());
    server.Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
    // Binding comes before the thread, so the port is known by the time `Url` can be called.
    m_State->Port = server.bind_to_any_port("127.0.0.1");
    m_State->Thread = std::thread([&server] { server.listen_after_bind(); });
    // Waits for the accept loop, so that a `Stop` right after construction finds a running server.
    PumpUntil([&] { return server.is_running(); }, [] {});
}

LoopbackServer::~LoopbackServer()
{
    Stop();
}

std::string LoopbackServer::Url(std::string_view path) const
{
    return "http://127.0.0.1:" + std::to_string(m_State->Port) + std::string(path);
}

void LoopbackServer::Route(const std::string& path, Handler handler)
{
    const std::scoped_lock lock(m_State->Mutex);
    m_State->Routes[path] = std::move(handler);
}

void LoopbackServer::Route(const std::string& path, Reply reply)
{
    Route(path, [reply = std::move(reply)](const HttpRequest&) { return reply; });
}

void LoopbackServer::Release(const std::string& path)
{
    const std::scoped_lock lock(m_State->Mutex);
    m_State->Released.insert(path);
    m_State->Changed.notify_all();
}

void LoopbackServer::Stop()
{
    {
        const std::scoped_lock lock(m_State->Mutex);
        // The destructor calls this again after an explicit `Stop`; a second join would throw.
        if (std::exchange(m_State->IsStopping, true))
            return;
        m_State->Changed.notify_all();
    }
    // The mutex is free again by now, because the held replies need it to wake up and the join
    // waits for them.
    m_State->Server.stop();
    m_State->Thread.join();
}

std::vector<std::string> LoopbackServer::Requests() const
{
    const std::scoped_lock lock(m_State->Mutex);
    return m_State->Requests;
}

int LoopbackServer::Count(std::string_view request) const
{
    // Compares whole entries: "GET /a" does not count "GET /a.json".
    return static_cast<int>(std::ranges::count(Requests(), request));
}

void PumpUntil(const std::function<bool()>& condition, const std::function<void()>& step, std::chrono::seconds patience)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("What the test waited for did not happen");
        step();
        std::this_thread::sleep_for(200us);
    }
}

} // namespace Testing
