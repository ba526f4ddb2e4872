/*
 * Runs the part of a transfer that does not depend on how bytes travel: polling, time limits,
 * storing the body and settling the result. Poll calls the derived class's Advance, which feeds
 * ReceiveBody and ends in Complete or one of the failures. Once m_IsDone is set the outcome no
 * longer changes.
 */
#include "engine/device/HttpTransferBase.h"

#include "engine/core/Core.h"
#include "engine/device/Network.h"

namespace Engine::Detail {

HttpTransferBase::HttpTransferBase(HttpRequest request) : m_Request(std::move(request))
{
    // Only subscribes, so the first work happens in a later poll.
    Runtime::Current().OnFrameStart.Subscribe(this, &HttpTransferBase::Poll);
}

HttpTransferBase::~HttpTransferBase()
{
    // A transfer destroyed midway leaves no partial file.
    if (!m_IsDone)
        DiscardFile();
}

float HttpTransferBase::Progress() const
{
    if (m_IsDone && m_Response.Succeeded())
        return 1;
    const auto total = m_Response.ContentLength().value_or(0);
    // 50 of 200 bytes give 0.25.
    return total > 0 ? std::min(1.0f, static_cast<float>(m_Received) / static_cast<float>(total)) : 0;
}

void HttpTransferBase::Abort()
{
    Fail(HttpResult::ConnectionError, "Request aborted");
}

const HttpResponse& HttpTransferBase::Response() const
{
    if (!m_IsDone)
        throw InvalidOperationException("The request has not finished");
    return m_Response;
}

Task<> HttpTransferBase::Finished() const
{
    return Wait::Until([this, lifetime = GetLifetime()] {
        // The waiter may outlive the transfer, so this is asked before any member is touched.
        if (lifetime->Ended)
            throw OperationCanceled();
        return m_IsDone;
    });
}

void HttpTransferBase::Poll()
{
    if (m_IsDone)
        return;
    // A transfer is looked at every frame until it ends.
    Runtime::RequestFrame();
    if (!Network::IsOnline())
        return Fail(HttpResult::ConnectionError, "No internet connection");
    // The limits count from the first poll, not from construction.
    if (!m_StartedAt)
        m_StartedAt = m_LastActivity = Now();

    Advance();

    // The time is read again, as Advance may have taken long.
    const auto exceeds = [now = Now()](double since, double limit) { return limit > 0 && now - since >= limit; };
    if (!m_IsDone && (exceeds(*m_StartedAt, m_Request.Timeout) || exceeds(m_LastActivity, m_Request.StallTimeout)))
        TimeOut();
}

void HttpTransferBase::RunToEnd()
{
    for (Poll(); !m_IsDone; Poll()) {
        // Ends the transfer, and with it the loop.
        if (!Idle())
            TimeOut();
    }
}

bool HttpTransferBase::ReceiveBody(std::string_view bytes)
{
    m_Received += std::ssize(bytes);
    if (m_Request.SaveTo.empty()) {
        m_Response.Body += bytes;
        return true;
    }
    return OpenFile() && m_File.write(bytes.data(), std::ssize(bytes)).good();
}

void HttpTransferBase::Complete()
{
    if (m_Response.Status >= 400)
        return Fail(HttpResult::ProtocolError, Format("HTTP status {0}", m_Response.Status));

    if (!m_Request.SaveTo.empty()) {
        // Does nothing if the body has opened it already.
        OpenFile(); // An empty body still makes a file.
        m_File.close();
        // Closing flushes, so a full disk may show only here; hence m_IsDone is set afterwards.
        if (m_File.fail())
            return FailToWrite();
    }
    m_IsDone = true;
    Disconnect();
}

void HttpTransferBase::Fail(HttpResult result, std::string error)
{
    // The first outcome stands: aborting a finished transfer changes nothing and keeps its file.
    if (std::exchange(m_IsDone, true))
        return;
    m_Response.Result = result;
    m_Response.Error = std::move(error);
    Disconnect();
    DiscardFile();
}

void HttpTransferBase::FailToWrite()
{
    Fail(HttpResult::DataProcessingError, "Unable to write " + m_Request.SaveTo.string());
}

void HttpTransferBase::TimeOut()
{
    m_Response.TimedOut = true;
    Fail(HttpResult::ConnectionError, "Request timeout");
}

bool HttpTransferBase::OpenFile()
{
    // Opened with the first bytes, so a request that fails earlier leaves an existing file alone.
    if (!m_OwnsFile) {
        std::error_code reportedByOpen;
        std::filesystem::create_directories(m_Request.SaveTo.parent_path(), reportedByOpen);
        m_File.open(m_Request.SaveTo, std::ios::binary);
        m_OwnsFile = m_File.is_open();
    }
    return m_OwnsFile;
}

void HttpTransferBase::DiscardFile()
{
    // Only a file this transfer opened is removed.
    if (!m_OwnsFile)
        return;
    m_File.close();
    std::error_code ignored;
    std::filesystem::remove(m_Request.SaveTo, ignored);
}

} // namespace Engine::Detail
