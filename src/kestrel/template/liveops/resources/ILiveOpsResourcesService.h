#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Template::Features::LiveOps::Resources {

using ResourceKeys = std::vector<std::string>;

/// A live operation's announcement of the remote content it needs.
class ILiveOpsResourcesProvider {
public:
    virtual ~ILiveOpsResourcesProvider() = default;

    virtual std::string LiveOpsId() const = 0;
    virtual bool DoNotDelete() const = 0;
    /// How many seconds after its last announcement the content may stay.
    virtual std::int64_t ResourcesLifetime() const = 0;
    /// What the live operation can't be shown without.
    virtual ResourceKeys GetResources() const = 0;
    /// What others may list too; deleted with the last of them.
    virtual std::optional<ResourceKeys> GetSharedResources() const = 0;
};

namespace Helpers {

class LiveOpsSimpleResourcesProvider final : public ILiveOpsResourcesProvider {
public:
    LiveOpsSimpleResourcesProvider(std::string liveOpsId, bool doNotDelete, std::int64_t lifetime,
        ResourceKeys resources, std::optional<ResourceKeys> sharedResources = {})
        : m_LiveOpsId(std::move(liveOpsId)),
          m_DoNotDelete(doNotDelete),
          m_Lifetime(lifetime),
          m_Resources(std::move(resources)),
          m_SharedResources(std::move(sharedResources))
    {
    }

    std::string LiveOpsId() const override { return m_LiveOpsId; }
    bool DoNotDelete() const override { return m_DoNotDelete; }
    std::int64_t ResourcesLifetime() const override { return m_Lifetime; }
    ResourceKeys GetResources() const override { return m_Resources; }
    std::optional<ResourceKeys> GetSharedResources() const override { return m_SharedResources; }

private:
    std::string m_LiveOpsId;
    bool m_DoNotDelete;
    std::int64_t m_Lifetime;
    ResourceKeys m_Resources;
    std::optional<ResourceKeys> m_SharedResources;
};

} // namespace Helpers

/// Downloads what live operations announce, and deletes what nobody has announced for a while.
class ILiveOpsResourcesService {
public:
    virtual ~ILiveOpsResourcesService() = default;

    virtual void Init() = 0;
    /// The providers are read during the call and not kept.
    virtual void PreloadResources(const std::vector<const ILiveOpsResourcesProvider*>& providers) = 0;
    void PreloadResources(const ILiveOpsResourcesProvider& provider) { PreloadResources(std::vector{&provider}); }
    virtual void DeleteOldResources() = 0;
    virtual void PreloadAllResources() = 0;

    // Shared resources don't count in these. An id that was never announced is logged as an error.
    virtual bool IsResourcesDownloaded(const std::string& liveOpsId) const = 0;
    virtual bool IsResourceDownloading(const std::string& liveOpsId) const = 0;
    virtual Task<std::int64_t> GetDownloadPercent(std::string liveOpsId) = 0;

    virtual bool IsAnythingDownloading() const = 0;
};

} // namespace Kestrel::Template::Features::LiveOps::Resources
