#pragma once

#include "kestrel/template/configs/IConfigService.h"
#include "kestrel/template/liveops/automaticdisplay/ILiveOpsAutomaticDisplaySystem.h"

namespace Kestrel::Template::ApplicationUpdater {

namespace ApplicationUpdaterConstants {
inline constexpr auto ApplicationUpdaterRemoteConfigKey = "ApplicationUpdater";
inline constexpr auto AnyVersionForUpdate = "Any";
inline constexpr auto LiveOpsId = "ApplicationUpdater";
} // namespace ApplicationUpdaterConstants

struct ApplicationUpdaterRemoteConfigs {
    /// Whole version names; there is no "older than".
    std::optional<std::vector<std::string>> RecommendedToUpdateVersions;
    std::optional<Features::LiveOps::AutomaticDisplay::LiveOpsAutomaticDisplayRemoteConfig> AutoOpenSettings;

    RECORD(RecommendedToUpdateVersions, AutoOpenSettings)
};

/// Says who is asked to update, and where.
class ApplicationUpdaterService {
public:
    explicit ApplicationUpdaterService(Configs::IConfigService& configService) : m_ConfigService(configService) {}

    bool CanDisplayInPlace(const std::string& place, const std::string& currentVersion) const;
    int GetDisplayPriority() const;
    std::int64_t GetDisplayCooldown() const;

private:
    /// Nothing unless the record can be read and has both its members.
    std::optional<ApplicationUpdaterRemoteConfigs> RemoteConfig() const;

    Configs::IConfigService& m_ConfigService;
};

} // namespace Kestrel::Template::ApplicationUpdater
