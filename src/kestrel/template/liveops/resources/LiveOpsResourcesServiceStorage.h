#pragma once

#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"
#include "kestrel/template/liveops/resources/ILiveOpsResourcesService.h"

namespace Kestrel::Template::Features::LiveOps::Resources {

class LiveOpsResourcesServiceStorage : public BaseSaveModel<LiveOpsResourcesServiceStorage> {
public:
    static constexpr std::string_view FormerlySavedAs[] = {"OffersResourcesServiceStorage"};
    static constexpr std::int64_t DefaultLifetimeValue = 172800;

    /// A live operation's last announcement.
    struct Pack {
        std::int64_t UsageTime = 0;
        bool DoNotDelete = false;
        std::int64_t Lifetime = DefaultLifetimeValue;
        ResourceKeys Resources;
        std::optional<ResourceKeys> SharedResources;

        RECORD(UsageTime, DoNotDelete, Lifetime, Resources, OmitNull("SharedResources", SharedResources))
    };

    /// By live-ops id.
    OrderedMap<std::string, Pack> Packs;

    RECORD(As("m_Packs", Packs))
};

} // namespace Kestrel::Template::Features::LiveOps::Resources
