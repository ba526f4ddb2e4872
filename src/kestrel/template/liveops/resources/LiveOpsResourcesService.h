/*
 * Declares the service that keeps live operations' resources downloaded and removes them once they
 * expire. Its state is split in two: m_Known says which keys belong to an id, and m_Downloads says
 * how far a key has got, so operations that list the same key share one download. Init is meant
 * for the start, before queries about operations announced in an earlier run.
 */
#pragma once

#include "kestrel/platform/apptime/IAppTimeService.h"
#include "kestrel/template/downloading/IDownloadingService.h"
#include "kestrel/template/liveops/resources/LiveOpsResourcesServiceStorage.h"

#include <map>

namespace Kestrel::Template::Features::LiveOps::Resources {

class LiveOpsResourcesService final : public ILiveOpsResourcesService, public Owner {
public:
    // Storage, clock and downloader are held by reference and must outlive the service.
    LiveOpsResourcesService(Logger logger, ILiveOpsResourcesServiceStorage& storage,
        Platform::AppTime::IAppTimeService& time, Downloading::IDownloadingService& downloading)
        : m_Logger(std::move(logger)), m_Storage(storage), m_Time(time), m_Downloading(downloading)
    {
    }

    using ILiveOpsResourcesService::PreloadResources;

    void Init() override;
    void PreloadResources(const std::vector<const ILiveOpsResourcesProvider*>& providers) override;
    void DeleteOldResources() override;
    void PreloadAllResources() override;
    bool IsResourcesDownloaded(const std::string& liveOpsId) const override;
    bool IsResourceDownloading(const std::string& liveOpsId) const override;
    Task<std::int64_t> GetDownloadPercent(std::string liveOpsId) override;
    bool IsAnythingDownloading() const override;

private:
    /// What a live operation lists.
    struct Known {
        ResourceKeys Resources;
        // Fetched and deleted like the others, but left out of the progress queries.
        std::optional<ResourceKeys> SharedResources;

        ResourceKeys AllKeys() const;
    };
    // A key without an entry in m_Downloads is in none of these states, so IsIn answers false for
    // all three.
    enum class DownloadState { Downloaded, Downloading, Failed };

    void StartDownloads(const std::vector<Known>& selection);
    Task<> Download(std::string key);
    bool IsIn(DownloadState state, const std::string& key) const;
    bool HasExpired(const std::string& id, std::int64_t now) const;
    // Expects the expired operation to be gone from the storage already.
    void DeleteUnlisted(const ResourceKeys& keys);

    Logger m_Logger;
    ILiveOpsResourcesServiceStorage& m_Storage;
    Platform::AppTime::IAppTimeService& m_Time;
    Downloading::IDownloadingService& m_Downloading;
    /// Apart from the storage, which another device's state may replace while the game runs.
    OrderedMap<std::string, Known> m_Known;
    /// Shared with the running download, whose key may be deleted meanwhile.
    std::map<std::string, std::shared_ptr<DownloadState>> m_Downloads;
};

} // namespace Kestrel::Template::Features::LiveOps::Resources
