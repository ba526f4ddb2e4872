/*
 * Runs downloads for overlapping requests on a fixed set of workers. Each request opens a group,
 * reports what is already stored, queues the rest and waits until the group has its results.
 * StartDownloading gives schemes to free workers, with m_Queue ahead of m_BackgroundQueue, and
 * OnWorkerFinished reports the result and starts the next one. Results go to all open groups, so
 * requests that share a scheme share its download. Init must run before the first request, since
 * it creates the workers that download.
 */
#include "kestrel/template/downloading/DownloadingService.h"

namespace Kestrel::Template::Features::Downloading {

using namespace Internal;

DownloadingService::DownloadingService(Logger logger, IDownloadingServiceEntityFactory& entityFactory)
    : m_Logger(std::move(logger)), m_EntityFactory(entityFactory), m_ServiceWorker(CreateWorker())
{
}

void DownloadingService::Init(int maxParallelDownloads)
{
    if (maxParallelDownloads < 1)
        throw ArgumentOutOfRangeException("maxParallelDownloads must be greater than 0");
    if (!m_Workers.empty())
        throw InvalidOperationException("Couldn't call init more than once");
    std::generate_n(std::back_inserter(m_Workers), maxParallelDownloads, [this] { return CreateWorker(); });
}

void DownloadingService::DownloadInBackground(DownloadingServiceSchemes schemes)
{
    auto toQueue = schemes;
    // A scheme that already waits in m_Queue keeps its priority; the group still covers it, as it
    // is built from the full list.
    std::erase_if(toQueue, [this](const auto& scheme) { return m_Queue.Has(scheme); });
    Request(&m_BackgroundQueue, std::move(toQueue), std::move(schemes));
}

Task<DownloadingServiceDownloadResult> DownloadingService::Download(DownloadingServiceSchemes schemes)
{
    // Moves the schemes up: what waited in the background now goes through m_Queue.
    for (const auto& scheme : schemes)
        m_BackgroundQueue.Remove(scheme);
    return Request(&m_Queue, schemes, schemes);
}

Task<bool> DownloadingService::IsDownloaded(DownloadingServiceScheme scheme)
{
    return m_ServiceWorker->IsDownloaded(std::move(scheme));
}

bool DownloadingService::IsDownloading(const DownloadingServiceScheme& scheme) const
{
    return std::ranges::find(m_DownloadingNow, scheme) != m_DownloadingNow.end();
}

Task<float> DownloadingService::GetDownloadProgress(DownloadingServiceScheme scheme)
{
    // Only a worker that holds the scheme can tell partial progress. Without one the answer is 1
    // for a stored scheme and 0 for one that is not, queued or not.
    const auto worker = std::ranges::find_if(m_Workers, [&](const auto& each) { return each->IsDownloading(scheme); });
    if (worker != m_Workers.end())
        co_return co_await (*worker)->GetDownloadProgress(scheme);
    co_return co_await IsDownloaded(scheme) ? 1.0f : 0.0f;
}

void DownloadingService::StopDownload(const DownloadingServiceSchemes& schemes)
{
    Stop(schemes, ResultCode::InterruptedWithStop);
}

Task<> DownloadingService::Delete(DownloadingServiceSchemes schemes)
{
    Stop(schemes, ResultCode::InterruptedWithRemoval);
    for (const auto& scheme : schemes)
        co_await m_ServiceWorker->Delete(scheme);
}

void DownloadingService::OverrideWorkersForTest(WorkerPtr serviceWorker, const std::vector<WorkerPtr>& workers)
{
    std::copy_n(workers.begin(), std::min(workers.size(), m_Workers.size()), m_Workers.begin());
    m_ServiceWorker = std::move(serviceWorker);
}

DownloadingService::WorkerPtr DownloadingService::CreateWorker()
{
    return MakeShared<DownloadingServiceWorker>(m_Logger, m_EntityFactory);
}

Task<DownloadingServiceDownloadResult> DownloadingService::Request(
    Queue* queue, DownloadingServiceSchemes toQueue, DownloadingServiceSchemes schemes)
{
    // The group is open before anything is queued, so that it misses no result.
    DownloadingServiceGroup group(schemes);
    m_ActiveGroups.push_back(&group);
    // The list holds a bare pointer into this coroutine's frame. The guard is declared after the
    // group, so it is destroyed first and removes the pointer while the group still lives, also
    // when an exception ends the request.
    const ScopeGuard close([&] { std::erase(m_ActiveGroups, &group); });

    const auto missing = co_await FilterMissing(std::move(toQueue));
    for (const auto& scheme : missing) {
        // While the filter waited, the scheme may have been stopped, or taken for another request.
        if (group.IsWaitingFor(scheme) && !IsDownloading(scheme))
            queue->Add(scheme);
    }
    StartDownloading();

    co_await Wait::Until([&group] { return group.Finished(); });
    co_return group.GenerateResultObject().value();
}

Task<DownloadingServiceSchemes> DownloadingService::FilterMissing(DownloadingServiceSchemes schemes)
{
    // Schemes in progress are neither checked nor queued; the open group gets their result when
    // the worker finishes.
    std::erase_if(schemes, [this](const auto& scheme) { return IsDownloading(scheme); });

    DownloadingServiceSchemes missing;
    for (const auto& scheme : schemes) {
        bool isPresent = false;
        try {
            isPresent = co_await IsDownloaded(scheme);
        } catch (const std::exception&) {
            // The worker asks again and turns the error into a result code.
        }
        if (isPresent)
            Report(scheme, ResultCode::Success);
        else
            missing.push_back(scheme);
    }
    co_return missing;
}

void DownloadingService::StartDownloading()
{
    if (m_Workers.empty())
        return m_Logger.Error("The amount of parallel downloads are not set! Call Init(...) method first!");

    while (true) {
        // With two workers and three missing schemes, two start here and the third waits until a
        // finished worker leads back to this method.
        const auto worker = std::ranges::find_if(m_Workers, &IDownloadingServiceWorker::IsFree);
        if (worker == m_Workers.end())
            return;

        auto scheme = m_Queue.GetNext();
        if (!scheme)
            scheme = m_BackgroundQueue.GetNext();
        if (!scheme)
            return;

        // Requests that overlapped may have put it into both queues.
        m_BackgroundQueue.Remove(*scheme);
        // Listed before the worker starts, because OnWorkerFinished erases the entry.
        m_DownloadingNow.push_back(*scheme);
        (*worker)->Use();
        (*worker)->Download(*scheme, std::bind_front(&DownloadingService::OnWorkerFinished, this));
    }
}

void DownloadingService::OnWorkerFinished(const DownloadingServiceWorkerResult& result)
{
    std::erase(m_DownloadingNow, result.Scheme);
    Report(result.Scheme, result.ResultCode);
    // The worker is freed before StartDownloading, which would otherwise not find it and could
    // leave the queues standing.
    result.Worker.Free();
    StartDownloading();
}

void DownloadingService::Report(const DownloadingServiceScheme& scheme, ResultCode code)
{
    for (auto* group : m_ActiveGroups)
        group->SetSchemeResult(scheme, code);
}

void DownloadingService::Stop(const DownloadingServiceSchemes& schemes, ResultCode stopCode)
{
    for (const auto& scheme : schemes) {
        bool isTaken = false;
        // All workers are asked. If one has the scheme, its result comes through OnWorkerFinished;
        // if none has, the stop is reported below, so that waiting groups still finish.
        for (const auto& worker : m_Workers)
            isTaken |= worker->Stop(scheme, stopCode);

        m_Queue.Remove(scheme);
        m_BackgroundQueue.Remove(scheme);
        if (!isTaken)
            Report(scheme, stopCode);
    }
}

} // namespace Kestrel::Template::Features::Downloading
