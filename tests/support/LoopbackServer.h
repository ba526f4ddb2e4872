#pragma once

#include "engine/device/Http.h"

namespace Testing {

/// A real HTTP server on a free port of this machine. A path that has no route answers 404.
class LoopbackServer {
public:
    enum class Delivery {
        Whole,
        Unsized, ///< Without a "Content-Length".
        Cut, ///< Half the body, then the connection drops.
        Halting, ///< Half the body, and the rest after `Release`.
        Silent, ///< Nothing until `Release`.
    };

    struct Reply {
        std::string Body;
        Delivery How = Delivery::Whole;
        int Status = 200;
        Engine::HttpHeaders Headers;
    };

    /// Runs on a thread of the server, never two at a time. The request's `Url` is its path.
    using Handler = std::function<Reply(const Engine::HttpRequest&)>;

    LoopbackServer();
    ~LoopbackServer();

    std::string Url(std::string_view path = {}) const;
    void Route(const std::string& path, Handler handler);
    void Route(const std::string& path, Reply reply);
    /// Lets the held replies of a path go, now and in future.
    void Release(const std::string& path);
    void Stop();

    /// What has arrived so far, as in "GET /a.json".
    std::vector<std::string> Requests() const;
    int Count(std::string_view request) const;

private:
    struct State;
    std::unique_ptr<State> m_State;
};

/// Runs `step` until the condition holds, giving real servers and processes time to answer. Throws after `patience`
/// by the real clock.
void PumpUntil(const std::function<bool()>& condition, const std::function<void()>& step,
    std::chrono::seconds patience = std::chrono::seconds(30));

} // namespace Testing
