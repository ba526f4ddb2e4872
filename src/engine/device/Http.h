#pragma once

#include "engine/core/Task.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// On an ftp:// address Put stores the body (STOR) and Head asks for the file's size (SIZE).
enum class HttpMethod { Get, Head, Post, Put };

struct HttpRequest {
    HttpMethod Method = HttpMethod::Get;
    std::string Url;
    HttpHeaders Headers;
    std::string Body;
    /// "user:password" for the server's own sign-in, as FTP has it. Secret: never logged.
    std::string Credentials;
    /// Streams the answer's body into this file instead of memory. A transfer that fails leaves no file.
    std::filesystem::path SaveTo;
    /// Real seconds for the whole transfer; 0 for no limit.
    double Timeout = 0;
    /// Real seconds without a byte moving; 0 for no limit.
    double StallTimeout = 30;

    /// Header names match in any case.
    std::optional<std::string> Header(std::string_view name) const;
};

enum class HttpResult {
    Success,
    ConnectionError, ///< No whole answer: offline, refused, cut, timed out or aborted.
    ProtocolError, ///< The server answered with a status of 400 or more.
    DataProcessingError, ///< The body could not be written to its file.
};

struct HttpResponse {
    /// 0 when the server never answered.
    int Status = 200;
    HttpHeaders Headers;
    std::string Body;
    HttpResult Result = HttpResult::Success;
    std::string Error;
    bool TimedOut = false;

    bool Succeeded() const { return Result == HttpResult::Success; }
    std::optional<std::string> Header(std::string_view name) const;
    std::optional<std::int64_t> ContentLength() const;
};

/// A request under way, driven by the frame loop. It never ends in the call that started it.
/// Destroying it aborts it.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;

    virtual bool IsDone() const = 0;
    /// The share of the body received; 0 while its size is unknown.
    virtual float Progress() const = 0;
    virtual void Abort() = 0;
    /// Throws until the transfer is done.
    virtual const HttpResponse& Response() const = 0;
    virtual Task<> Finished() const = 0;
};

/// Every failure of a transfer is reported in its response; nothing here throws for one.
namespace Http {

std::unique_ptr<HttpTransfer> Start(HttpRequest request);
Task<HttpResponse> Send(HttpRequest request);
/// Holds up the frame loop until the transfer ends.
HttpResponse SendAndWait(HttpRequest request);

/// A stand-in's answer: status, headers and body. It answers HEAD as it does GET. An error thrown becomes a 500.
using Handler = std::function<HttpResponse(const HttpRequest&)>;

/// Answers, in the process and until the run ends, every URL that starts with `address`.
///
///     Http::Serve("https://time.wayfarer.invalid/", [](const HttpRequest&) { return HttpResponse{.Body = "ok"}; });
///
/// Give stand-ins hosts under ".invalid": requests for those never reach the network, served or not.
void Serve(std::string address, Handler handler);

enum class Fault { None, Refuse, Stall, ServerError };

/// Makes the stand-in at this address misbehave, until it is set to `None`.
void SetFault(std::string address, Fault fault);
/// What `SetFault` set for exactly this address.
Fault FaultOf(const std::string& address);

} // namespace Http
} // namespace Engine
