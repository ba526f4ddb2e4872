#include "engine/device/Http.h"

#include "engine/core/Core.h"
#include "engine/device/HttpTransferBase.h"

#include <map>

namespace Engine {
namespace {

std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name)
{
    // The first match wins when a header occurs twice.
    for (const auto& [key, value] : headers) {
        if (Strings::EqualsIgnoreCase(key, name))
            return value;
    }
    return std::nullopt;
}

struct StandIn {
    Http::Handler Handler;
    Http::Fault Fault = Http::Fault::None;
};

struct StandIns {
    /// In falling order, so that the longest matching address is met first.
    std::map<std::string, StandIn, std::greater<>> ByAddress;

    const StandIn* Find(std::string_view url) const
    {
        for (const auto& [address, standIn] : ByAddress) {
            // A fault set on a part of a stand-in's address, and cleared again, leaves the stand-in answering.
            if (url.starts_with(address) && (standIn.Handler || standIn.Fault != Http::Fault::None))
                return &standIn;
        }
        return nullptr;
    }
};

bool HasReservedHost(std::string_view url)
{
    const auto scheme = url.find("://");
    const auto rest = scheme == std::string_view::npos ? url : url.substr(scheme + 3);
    return rest.substr(0, rest.find_first_of(":/?#")).ends_with(".invalid");
}

class StandInTransfer final : public Detail::HttpTransferBase {
public:
    using HttpTransferBase::HttpTransferBase;

private:
    void Advance() override
    {
        const StandIn* standIn = Static<StandIns>().Find(m_Request.Url);
        // A reserved host that nobody serves ends here too, as a failed connection. A stall
        // delivers nothing and leaves the ending to the base class's time limits.
        if (!standIn || !standIn->Handler || standIn->Fault == Http::Fault::Refuse)
            Fail(HttpResult::ConnectionError, "Cannot connect to destination host");
        else if (standIn->Fault == Http::Fault::ServerError)
            Deliver({.Status = 503});
        else if (standIn->Fault != Http::Fault::Stall)
            Deliver(Ask(standIn->Handler));
    }

    // Nothing will arrive by waiting, so a stalled request in RunToEnd times out at once instead
    // of spinning.
    bool Idle() override { return false; }
    double Now() const override { return Time::Real(); }

    // The handler is taken by value: it may call Serve for its own address, which would otherwise
    // replace the function while it runs.
    HttpResponse Ask(Http::Handler handler) const
    {
        try {
            return handler(m_Request);
        } catch (const std::exception& error) {
            return {.Status = 500, .Body = Describe(error)};
        }
    }

    void Deliver(HttpResponse answer)
    {
        // Gives HEAD the size of the body it does not receive, and Progress its total.
        if (!answer.ContentLength())
            answer.Headers.emplace_back("Content-Length", ToText(answer.Body.size()));
        m_Response.Status = answer.Status;
        m_Response.Headers = std::move(answer.Headers);
        if (m_Request.Method == HttpMethod::Head || ReceiveBody(answer.Body))
            Complete();
        else
            FailToWrite();
    }
};

std::unique_ptr<Detail::HttpTransferBase> MakeTransfer(HttpRequest request)
{
    if (HasReservedHost(request.Url) || Static<StandIns>().Find(request.Url))
        return std::make_unique<StandInTransfer>(std::move(request));
    return Detail::MakeCurlTransfer(std::move(request));
}

} // namespace

std::optional<std::string> HttpRequest::Header(std::string_view name) const
{
    return FindHeader(Headers, name);
}

std::optional<std::string> HttpResponse::Header(std::string_view name) const
{
    return FindHeader(Headers, name);
}

std::optional<std::int64_t> HttpResponse::ContentLength() const
{
    return Strings::TryParseLong(Header("Content-Length").value_or(""));
}

std::unique_ptr<HttpTransfer> Http::Start(HttpRequest request)
{
    return MakeTransfer(std::move(request));
}

Task<HttpResponse> Http::Send(HttpRequest request)
{
    const auto transfer = Start(std::move(request));
    co_await transfer->Finished();
    // The response is copied out, since the transfer dies with this coroutine.
    co_return transfer->Response();
}

HttpResponse Http::SendAndWait(HttpRequest request)
{
    const auto transfer = MakeTransfer(std::move(request));
    transfer->RunToEnd();
    return transfer->Response();
}

void Http::Serve(std::string address, Handler handler)
{
    Static<StandIns>().ByAddress[std::move(address)].Handler = std::move(handler);
}

void Http::SetFault(std::string address, Fault fault)
{
    // Makes the entry if there is none and leaves a handler already there untouched, so fault and
    // handler may be set in either order.
    Static<StandIns>().ByAddress[std::move(address)].Fault = fault;
}

Http::Fault Http::FaultOf(const std::string& address)
{
    const auto& standIns = Static<StandIns>().ByAddress;
    // Looks the address up without making an entry, and unlike a request's URL it must match
    // whole.
    const auto found = standIns.find(address);
    return found == standIns.end() ? Fault::None : found->second.Fault;
}

} // namespace Engine
