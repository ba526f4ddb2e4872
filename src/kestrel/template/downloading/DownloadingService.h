/*
 * Declares the download service: requests share two queues, one set of workers and the list of
 * open groups. Download and DownloadInBackground both end in Request; the first returns its
 * result, the second does not. A separate worker tells whether a scheme is stored and deletes, so
 * queries need no free download worker.
 */
#pragma once

#include "kestrel/template/downloading/DownloadingServiceQueues.h"
#include "kestrel/template/downloading/DownloadingServiceWorker.h"
#include "kestrel/template/downloading/IDownloadingService.h"

namespace Kestrel::Template::Features::Downloading {

class DownloadingService final : public IDownloadingService, public Owner {
public:
    using WorkerPtr = std::shared_ptr<Internal::IDownloadingServiceWorker>;

    DownloadingService(Logger logger, IDownloadingServiceEntityFactory& entityFactory);

    void Init(int maxParallelDownloads) override;
    void DownloadInBackground(DownloadingServiceSchemes schemes) override;
    using IDownloadingService::Download;
    Task<DownloadingServiceDownloadResult> Download(DownloadingServiceSchemes schemes) override;
    Task<bool> IsDownloaded(DownloadingServiceScheme scheme) override;
    bool IsDownloading(const DownloadingServiceScheme& scheme) const override;
    Task<float> GetDownloadProgress(DownloadingServiceScheme scheme) override;
    void StopDownload(const DownloadingServiceSchemes& schemes) override;
    Task<> Delete(DownloadingServiceSchemes schemes) override;
    // A request counts from its first storage check until its result is made, so this can be true
    // while no worker is busy.
    bool IsAnythingDownloading() const override { return !m_ActiveGroups.empty(); }

    /// Replaces as many workers as both lists have, and the one that answers queries.
    void OverrideWorkersForTest(WorkerPtr serviceWorker, const std::vector<WorkerPtr>& workers);

private:
    using Queue = Internal::DownloadingServiceQueueWithPriority;

    WorkerPtr CreateWorker();
    Task<DownloadingServiceDownloadResult> Request(
        Queue* queue, DownloadingServiceSchemes toQueue, DownloadingServiceSchemes schemes);
    /// Reports the schemes that are already stored and gives those that need a worker.
    Task<DownloadingServiceSchemes> FilterMissing(DownloadingServiceSchemes schemes);
    void StartDownloading();
    void OnWorkerFinished(const Internal::DownloadingServiceWorkerResult& result);
    void Report(const DownloadingServiceScheme& scheme, DownloadingServiceDownloadResultCode code);
    void Stop(const DownloadingServiceSchemes& schemes, DownloadingServiceDownloadResultCode stopCode);

    // m_Logger and m_EntityFactory must stay above m_ServiceWorker: the constructor's initializer
    // list calls CreateWorker, which reads both.
    Logger m_Logger;
    IDownloadingServiceEntityFactory& m_EntityFactory;
    Queue m_Queue;
    Queue m_BackgroundQueue;
    // Schemes that a worker has been given and has not yet reported back on.
    DownloadingServiceSchemes m_DownloadingNow;
    // Not owned: each group lives in its Request call, which removes the pointer before the group
    // is destroyed.
    std::vector<Internal::DownloadingServiceGroup*> m_ActiveGroups;
    std::vector<WorkerPtr> m_Workers;
    /// Answers queries and deletes; never downloads.
    WorkerPtr m_ServiceWorker;
};

} // namespace Kestrel::Template::Features::Downloading
