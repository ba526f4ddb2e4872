/*
 * Defines the remote record for update prompts and the service that reads it. The record pairs a
 * list of versions with display settings, and the service turns the two into a yes or no for a
 * place, a priority and a cooldown. It needs a config service that outlives it, since it keeps a
 * reference.
 */
#pragma once

#include "kestrel/template/configs/IConfigService.h"
#include "kestrel/template/liveops/automaticdisplay/ILiveOpsAutomaticDisplaySystem.h"

namespace Kestrel::Template::ApplicationUpdater {

namespace ApplicationUpdaterConstants {
inline constexpr auto ApplicationUpdaterRemoteConfigKey = "ApplicationUpdater";
// A list entry with this text stands for every version; it works alongside ordinary entries, as in
// ["1.3.0", "Any"].
inline constexpr auto AnyVersionForUpdate = "Any";
// Has the same text as the config key but a separate use: it identifies this feature to the
// automatic display.
inline constexpr auto LiveOpsId = "ApplicationUpdater";
} // namespace ApplicationUpdaterConstants

struct ApplicationUpdaterRemoteConfigs {
    /// Whole version names; there is no "older than".
    std::optional<std::vector<std::string>> RecommendedToUpdateVersions;
    // Optional so that a record without it can be told apart and treated as no configuration.
    std::optional<Features::LiveOps::AutomaticDisplay::LiveOpsAutomaticDisplayRemoteConfig> AutoOpenSettings;

    RECORD(RecommendedToUpdateVersions, AutoOpenSettings)
};

/// Says who is asked to update, and where.
class IApplicationUpdaterService {
public:
    virtual ~IApplicationUpdaterService() = default;

    virtual bool CanDisplayInPlace(const std::string& place, const std::string& currentVersion) const = 0;
    // Gives 0 when there is no usable record, as the cooldown does.
    virtual int GetDisplayPriority() const = 0;
    virtual std::int64_t GetDisplayCooldown() const = 0;
};

class ApplicationUpdaterService final : public IApplicationUpdaterService {
public:
    explicit ApplicationUpdaterService(Configs::IConfigService& configService) : m_ConfigService(configService) {}

    bool CanDisplayInPlace(const std::string& place, const std::string& currentVersion) const override;
    int GetDisplayPriority() const override;
    std::int64_t GetDisplayCooldown() const override;

private:
    /// Nothing unless the record can be read and has both its members.
    std::optional<ApplicationUpdaterRemoteConfigs> RemoteConfig() const;

    Configs::IConfigService& m_ConfigService;
};

} // namespace Kestrel::Template::ApplicationUpdater
