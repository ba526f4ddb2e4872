/*
 * Takes one scheme at a time through presence check, transfer, integrity check and retries to a
 * final code. Download fills the context and hands over to Carry, which runs AttemptWithRetries,
 * clears the context and calls back. The context is the shared state: it holds the scheme, the
 * tools of the current attempt and the reason for a stop, and Stop works by writing to it while
 * the coroutines are suspended.
 */
#include "kestrel/template/downloading/DownloadingServiceWorker.h"

namespace Kestrel::Template::Features::Downloading::Internal {
namespace {

bool IsWorthRetrying(ResultCode code)
{
    using enum DownloadingServiceDownloadResultCode;
    // Lets OtherDownloadError, FileSystemRelatedError and IntegrityCheckFailed through, which
    // another attempt may mend. A missing file, a missing downloader or a stop would end the same
    // way again.
    return code != Success && code != SetupError && code != NotFound404 && code != InterruptedWithStop
        && code != InterruptedWithRemoval;
}

} // namespace

DownloadingServiceWorker::DownloadingServiceWorker(Logger logger, IDownloadingServiceEntityFactory& entityFactory)
    : m_Logger(std::move(logger)), m_EntityFactory(entityFactory)
{
}

void DownloadingServiceWorker::Use()
{
    if (m_Context)
        throw InvalidOperationException("[Worker] When use the worker, the internal context must be null");
    // Reserves the worker before Download gives it a context. IsFree needs both the flag and an
    // empty context.
    m_IsFree = false;
}

void DownloadingServiceWorker::Free()
{
    if (m_Context)
        throw InvalidOperationException("[Worker] When set the worker free, the internal context must be null");
    m_IsFree = true;
}

void DownloadingServiceWorker::Download(const DownloadingServiceScheme& scheme, Callback onFinished)
{
    if (m_Context)
        throw InvalidOperationException(
            "[Worker] New download is started but internal context is not null and will be overridden");
    m_Context = Context{.CurrentScheme = scheme};
    // The outcome travels through the callback, so the task is not awaited here.
    Carry(std::move(onFinished));
}

Task<bool> DownloadingServiceWorker::IsDownloaded(DownloadingServiceScheme scheme)
{
    // The query gets tools of its own and leaves those of a running attempt alone. It is not free
    // of effects, though: IsPresent deletes stored content that is outdated.
    const Tools tools = CreateTools(scheme);
    if (!tools.Downloader)
        co_return false;
    co_return co_await IsPresent(scheme, tools);
}

bool DownloadingServiceWorker::IsDownloading(const DownloadingServiceScheme& scheme) const
{
    return m_Context && m_Context->CurrentTools.Downloader && m_Context->CurrentScheme == scheme;
}

Task<float> DownloadingServiceWorker::GetDownloadProgress(const DownloadingServiceScheme& scheme)
{
    return IsDownloading(scheme) ? m_Context->CurrentTools.Downloader->GetDownloadProgress() : TaskFromResult(0.0f);
}

Task<bool> DownloadingServiceWorker::Delete(DownloadingServiceScheme scheme)
{
    if (IsDownloading(scheme)) {
        m_Logger.Error("Couldn't delete downloading file");
        co_return false;
    }
    const auto downloader = CreateTools(scheme).Downloader;
    if (downloader)
        co_await downloader->Delete();
    co_return downloader != nullptr;
}

bool DownloadingServiceWorker::Stop(const DownloadingServiceScheme& scheme, ResultCode reason)
{
    if (!IsDownloading(scheme))
        return false;
    // Kept in the context as well, because a stop can arrive during a checker's step or a retry
    // wait. UnlessStopped watches this field there.
    m_Context->StopReason = reason;
    m_Context->CurrentTools.Downloader->StopWithReason(reason);
    return true;
}

DownloadingServiceWorker::Tools DownloadingServiceWorker::CreateTools(const DownloadingServiceScheme& scheme) const
{
    Tools tools{m_EntityFactory.CreateDownloader(scheme.ContentType, scheme.SpecificId),
        m_EntityFactory.CreateIntegrityChecker(scheme.ContentType, scheme.SpecificId),
        m_EntityFactory.CreateVersionChecker(scheme.ContentType, scheme.SpecificId)};
    if (tools.Downloader)
        tools.Downloader->SetScheme(scheme);
    return tools;
}

Task<> DownloadingServiceWorker::Carry(Callback onFinished)
{
    // Copies the scheme, because the context is gone when the callback reads it. The code set here
    // is the one reported if an exception escapes the attempts.
    DownloadingServiceWorkerResult result{*this, m_Context->CurrentScheme, ResultCode::OtherDownloadError};
    try {
        result.ResultCode = co_await AttemptWithRetries();
    } catch (const std::exception& error) {
        m_Logger.Error(error, "[Worker] Error [{0}] when downloading {1}", result.ResultCode, Paths());
    }
    // Cleared before the callback, so that the callback can call Free or start the next Download.
    // Both throw while a context exists.
    m_Context.reset();
    if (onFinished)
        onFinished(result);
}

Task<ResultCode> DownloadingServiceWorker::AttemptWithRetries()
{
    for (int retry = 1;; ++retry) {
        // These tools stay in the context through the wait below, which keeps IsDownloading true
        // and lets Stop reach the worker between attempts.
        m_Context->CurrentTools = CreateTools(m_Context->CurrentScheme);
        const auto downloader = m_Context->CurrentTools.Downloader;
        if (!downloader) {
            m_Logger.Error("[Worker] Couldn't find downloader, check if it is registered");
            co_return ResultCode::SetupError;
        }

        const ResultCode code = co_await Attempt();
        if (code != ResultCode::Success)
            LogFailure(code);
        if (!IsWorthRetrying(code))
            co_return code;
        // After the first attempt this asks about retry 1. If retries 1 and 2 are granted and 3 is
        // refused, the scheme gets three attempts in all.
        if (!downloader->CanRetry(retry)) {
            m_Logger.Error("[Worker] Max retries reached for the {0}", Paths());
            co_return code;
        }
        if (!co_await UnlessStopped(downloader->WaitForRetry(retry))) {
            LogFailure(*m_Context->StopReason);
            co_return *m_Context->StopReason;
        }
    }
}

Task<ResultCode> DownloadingServiceWorker::Attempt()
{
    const Tools tools = m_Context->CurrentTools;
    auto code = ResultCode::OtherDownloadError;
    try {
        if (co_await IsPresent(m_Context->CurrentScheme, tools)) {
            tools.Downloader->Finish(true);
            co_return ResultCode::Success;
        }
        m_Logger.Information("[Worker] Starting download of {0}", Paths());
        code = co_await TransferAndCheck();
    } catch (const std::exception& error) {
        // The code is still OtherDownloadError, so an exception counts as a failed attempt: Finish
        // runs as usual and a retry remains possible.
        m_Logger.Warning("[Worker] Attempt to download {0} failed: {1}", Paths(), error);
    }

    tools.Downloader->Finish(code == ResultCode::Success);
    if (code != ResultCode::Success)
        co_return code;

    // Finish may have failed to put the content in its place, so the downloader is asked again.
    // After a failure the earlier code stands, because the downloader does not know of a failed
    // integrity check.
    code = tools.Downloader->DownloadResultCode();
    if (code == ResultCode::Success)
        m_Logger.Information("[Worker] Finishing download of {0}", Paths());
    co_return code;
}

Task<ResultCode> DownloadingServiceWorker::TransferAndCheck()
{
    const auto scheme = m_Context->CurrentScheme;
    const auto [downloader, integrity, version] = m_Context->CurrentTools;

    if (!co_await UnlessStopped(integrity ? integrity->BeforeDownload(scheme) : CompletedTask()))
        co_return *m_Context->StopReason;

    // Not wrapped in UnlessStopped: Stop tells the downloader itself, and the attempt goes on once
    // its Download has ended. The reason for the stop then outranks the downloader's own code.
    co_await downloader->Download();
    if (downloader->DownloadResultCode() != ResultCode::Success)
        co_return m_Context->StopReason.value_or(downloader->DownloadResultCode());

    if (!co_await UnlessStopped(integrity ? integrity->AfterDownload(scheme) : CompletedTask()))
        co_return *m_Context->StopReason;
    if (integrity && !integrity->IntegrityPreserved(scheme, *downloader))
        co_return ResultCode::IntegrityCheckFailed;

    if (version)
        version->UpdateVersion(scheme);
    co_return ResultCode::Success;
}

Task<bool> DownloadingServiceWorker::IsPresent(DownloadingServiceScheme scheme, Tools tools)
{
    if (!co_await tools.Downloader->IsDownloaded())
        co_return false;
    // Without a version checker, stored content counts as current.
    if (!tools.VersionChecker || tools.VersionChecker->CheckVersionActual(scheme))
        co_return true;

    co_await tools.Downloader->Delete();
    tools.VersionChecker->ResetVersion(scheme);
    co_return false;
}

Task<bool> DownloadingServiceWorker::UnlessStopped(Task<> step)
{
    co_await Wait::Until([&] { return step.IsCompleted() || m_Context->StopReason; });
    // Tested even if the step has completed, so a stop that arrived in the meantime still wins. An
    // interrupted step is not awaited any further.
    if (m_Context->StopReason)
        co_return false;
    co_await step;
    co_return true;
}

void DownloadingServiceWorker::LogFailure(ResultCode code) const
{
    if (code == ResultCode::IntegrityCheckFailed)
        return m_Logger.Warning("[Worker] Integrity problem when downloading {0}", Paths());

    // A 404 is final at once and logged as an error. Other codes are warnings, since a retry may
    // follow; AttemptWithRetries logs an error of its own when the retries run out.
    const auto level = code == ResultCode::NotFound404 ? LogLevel::Error : LogLevel::Warning;
    m_Logger.Write(level, Format("[Worker] Error [{0}] when downloading {1}", code, Paths()));
}

std::string DownloadingServiceWorker::Paths() const
{
    // Needs a live context, which is why Carry logs before it resets the context.
    return m_Context->CurrentScheme.RemotePath + " to " + m_Context->CurrentScheme.LocalPath;
}

} // namespace Kestrel::Template::Features::Downloading::Internal
