/*
 * Stores what was last announced for a live operation, with the time of use and lifetime that
 * decide when it expires. The interface is what the resources service works against; the
 * implementation keeps one Pack per id in m_Packs and writes it out as a save model. Setters
 * change the map in memory, so a caller finishes a series of them with SaveStorage. Getters return
 * copies and answer for an unknown id with the defaults of a new Pack, without adding it.
 */
#pragma once

#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"
#include "kestrel/template/liveops/resources/ILiveOpsResourcesService.h"

namespace Kestrel::Template::Features::LiveOps::Resources {

/// Each live operation's last announcement. A setter on an id without one creates it.
class ILiveOpsResourcesServiceStorage {
public:
    virtual ~ILiveOpsResourcesServiceStorage() = default;

    virtual std::vector<std::string> GetAllKnownLiveOps() const = 0;
    /// 0 for an unknown id.
    virtual std::int64_t GetUsageTime(const std::string& id) const = 0;
    virtual void SetUsageTime(const std::string& id, std::int64_t time) = 0;
    virtual bool GetDoNotDelete(const std::string& id) const = 0;
    virtual void SetDoNotDelete(const std::string& id, bool doNotDelete) = 0;
    /// Two days for an unknown id.
    virtual std::int64_t GetLifetime(const std::string& id) const = 0;
    virtual void SetLifetime(const std::string& id, std::int64_t lifetime) = 0;
    // Replaces both lists together; passing no shared resources clears those stored before. Usage
    // time, lifetime and the delete flag stay as they were.
    virtual void SetResources(
        const std::string& id, const ResourceKeys& resources, const std::optional<ResourceKeys>& sharedResources) = 0;
    virtual ResourceKeys GetResources(const std::string& id) const = 0;
    virtual std::optional<ResourceKeys> GetSharedResources(const std::string& id) const = 0;
    // Drops the whole record, flag and lifetime included, so a later setter starts from the
    // defaults.
    virtual void RemoveResourcesInformation(const std::string& id) = 0;
    virtual void SaveStorage() = 0;
};

class LiveOpsResourcesServiceStorage : public BaseSaveModel<LiveOpsResourcesServiceStorage>,
                                       public ILiveOpsResourcesServiceStorage {
public:
    static constexpr std::string_view FormerlySavedAs[] = {"OffersResourcesServiceStorage"};
    // In seconds: 2 * 86400.
    static constexpr std::int64_t DefaultLifetimeValue = 172800;

    std::vector<std::string> GetAllKnownLiveOps() const override { return m_Packs.Keys(); }
    std::int64_t GetUsageTime(const std::string& id) const override { return Find(id).UsageTime; }
    void SetUsageTime(const std::string& id, std::int64_t time) override { m_Packs[id].UsageTime = time; }
    bool GetDoNotDelete(const std::string& id) const override { return Find(id).DoNotDelete; }
    void SetDoNotDelete(const std::string& id, bool doNotDelete) override { m_Packs[id].DoNotDelete = doNotDelete; }
    std::int64_t GetLifetime(const std::string& id) const override { return Find(id).Lifetime; }
    void SetLifetime(const std::string& id, std::int64_t lifetime) override { m_Packs[id].Lifetime = lifetime; }
    void SetResources(const std::string& id, const ResourceKeys& resources,
        const std::optional<ResourceKeys>& sharedResources) override
    {
        m_Packs[id].Resources = resources;
        m_Packs[id].SharedResources = sharedResources;
    }
    ResourceKeys GetResources(const std::string& id) const override { return Find(id).Resources; }
    std::optional<ResourceKeys> GetSharedResources(const std::string& id) const override
    {
        return Find(id).SharedResources;
    }
    void RemoveResourcesInformation(const std::string& id) override { m_Packs.erase(id); }
    void SaveStorage() override { Save(); }

    // The member's name becomes a key in the saved JSON, so renaming it changes the format.
    RECORD(m_Packs)

private:
    struct Pack {
        // A pack whose usage time was not set counts as used at 0, so against a present-day clock
        // it is long past the default lifetime.
        std::int64_t UsageTime = 0;
        bool DoNotDelete = false;
        std::int64_t Lifetime = DefaultLifetimeValue;
        ResourceKeys Resources;
        std::optional<ResourceKeys> SharedResources;

        // An absent shared list is left out of the JSON rather than written as null, which keeps
        // it distinct from an empty one.
        RECORD(UsageTime, DoNotDelete, Lifetime, Resources, OmitNull("SharedResources", SharedResources))
    };

    /// A new pack for an unknown id.
    Pack Find(const std::string& id) const { return m_Packs.GetOr(id); }

    /// By live-ops id.
    OrderedMap<std::string, Pack> m_Packs;
};

} // namespace Kestrel::Template::Features::LiveOps::Resources
