#pragma once

#include "engine/device/Http.h"

#include <fstream>

namespace Engine::Detail {

/// What real and stand-in transfers share: the body's destination, the time-outs and the verdict.
class HttpTransferBase : public HttpTransfer, public Owner {
public:
    explicit HttpTransferBase(HttpRequest request);
    ~HttpTransferBase() override;

    bool IsDone() const final { return m_IsDone; }
    float Progress() const final;
    void Abort() final;
    const HttpResponse& Response() const final;
    Task<> Finished() const final;

    void Poll();
    void RunToEnd();

protected:
    /// Moves whatever can be moved without blocking.
    virtual void Advance() = 0;
    /// Blocks for a moment until there is more to move. False when waiting cannot help.
    virtual bool Idle() = 0;
    /// The clock of the time-outs, in seconds.
    virtual double Now() const = 0;
    virtual void Disconnect() {}

    void NoteActivity() { m_LastActivity = Now(); }
    /// False when the bytes could not be stored.
    bool ReceiveBody(std::string_view bytes);
    /// The whole answer has arrived.
    void Complete();
    void Fail(HttpResult result, std::string error);
    void FailToWrite();

    const HttpRequest m_Request;
    HttpResponse m_Response{.Status = 0};

private:
    bool OpenFile();
    void DiscardFile();
    void TimeOut();

    bool m_IsDone = false;
    std::optional<double> m_StartedAt;
    double m_LastActivity = 0;
    std::int64_t m_Received = 0;
    std::ofstream m_File;
    bool m_OwnsFile = false;
};

std::unique_ptr<HttpTransferBase> MakeCurlTransfer(HttpRequest request);

} // namespace Engine::Detail
