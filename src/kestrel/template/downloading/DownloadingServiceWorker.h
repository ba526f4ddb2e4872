#pragma once

#include "kestrel/template/downloading/IDownloadingServiceEntityFactory.h"

namespace Kestrel::Template::Features::Downloading::Internal {

using ResultCode = DownloadingServiceDownloadResultCode;

class IDownloadingServiceWorker;

struct DownloadingServiceWorkerResult {
    IDownloadingServiceWorker& Worker;
    DownloadingServiceScheme Scheme;
    Internal::ResultCode ResultCode;
};

/// Carries one scheme at a time through its attempts to a final code.
class IDownloadingServiceWorker {
public:
    using Callback = std::function<void(const DownloadingServiceWorkerResult&)>;

    virtual ~IDownloadingServiceWorker() = default;

    virtual void Use() = 0;
    virtual void Free() = 0;
    virtual bool IsFree() const = 0;
    /// Calls back exactly once, possibly before it returns.
    virtual void Download(const DownloadingServiceScheme& scheme, Callback onFinished) = 0;
    virtual Task<bool> IsDownloaded(DownloadingServiceScheme scheme) = 0;
    /// Also true during the wait before a retry.
    virtual bool IsDownloading(const DownloadingServiceScheme& scheme) const = 0;
    virtual Task<float> GetDownloadProgress(const DownloadingServiceScheme& scheme) = 0;
    virtual Task<bool> Delete(DownloadingServiceScheme scheme) = 0;
    /// False when this worker does not have the scheme.
    virtual bool Stop(const DownloadingServiceScheme& scheme, ResultCode reason) = 0;
};

class DownloadingServiceWorker final : public IDownloadingServiceWorker, public Owner {
public:
    DownloadingServiceWorker(Logger logger, IDownloadingServiceEntityFactory& entityFactory);

    void Use() override;
    void Free() override;
    bool IsFree() const override { return m_IsFree && !m_Context; }
    void Download(const DownloadingServiceScheme& scheme, Callback onFinished) override;
    Task<bool> IsDownloaded(DownloadingServiceScheme scheme) override;
    bool IsDownloading(const DownloadingServiceScheme& scheme) const override;
    Task<float> GetDownloadProgress(const DownloadingServiceScheme& scheme) override;
    Task<bool> Delete(DownloadingServiceScheme scheme) override;
    bool Stop(const DownloadingServiceScheme& scheme, ResultCode reason) override;

private:
    /// Made anew for every attempt. The checkers are optional.
    struct Tools {
        std::shared_ptr<IDownloadingServiceDownloader> Downloader;
        std::shared_ptr<IDownloadingServiceIntegrityChecker> IntegrityChecker;
        std::shared_ptr<IDownloadingServiceVersionChecker> VersionChecker;
    };

    struct Context {
        DownloadingServiceScheme CurrentScheme;
        Tools CurrentTools;
        std::optional<ResultCode> StopReason;
    };

    Tools CreateTools(const DownloadingServiceScheme& scheme) const;
    Task<> Carry(Callback onFinished);
    Task<ResultCode> AttemptWithRetries();
    Task<ResultCode> Attempt();
    Task<ResultCode> TransferAndCheck();
    Task<bool> IsPresent(DownloadingServiceScheme scheme, Tools tools);
    /// Waits for a step, but no longer than until a stop is asked for. False in that case.
    Task<bool> UnlessStopped(Task<> step);
    void LogFailure(ResultCode code) const;
    std::string Paths() const;

    Logger m_Logger;
    IDownloadingServiceEntityFactory& m_EntityFactory;
    bool m_IsFree = true;
    std::optional<Context> m_Context;
};

} // namespace Kestrel::Template::Features::Downloading::Internal
