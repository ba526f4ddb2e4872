/*
 * Answers from the remote record whether a version is asked to update at a place, and with what
 * priority and cooldown. Each call reads the record again through RemoteConfig, so no copy is kept
 * here.
 */
#include "kestrel/template/applicationupdater/ApplicationUpdaterService.h"

#include <algorithm>

namespace Kestrel::Template::ApplicationUpdater {

using namespace ApplicationUpdaterConstants;

bool ApplicationUpdaterService::CanDisplayInPlace(const std::string& place, const std::string& currentVersion) const
{
    const auto config = RemoteConfig();
    // Places are compared exactly, including case: "enterlobby" does not match "EnterLobby".
    if (!config || std::ranges::count(config->AutoOpenSettings->Places, place) == 0)
        return false;

    // One match is enough. An empty list matches no version, while "Any" matches all of them.
    return std::ranges::any_of(*config->RecommendedToUpdateVersions,
        [&](const std::string& version) { return version == currentVersion || version == AnyVersionForUpdate; });
}

int ApplicationUpdaterService::GetDisplayPriority() const
{
    const auto config = RemoteConfig();
    return config ? config->AutoOpenSettings->Priority : 0;
}

std::int64_t ApplicationUpdaterService::GetDisplayCooldown() const
{
    const auto config = RemoteConfig();
    return config ? config->AutoOpenSettings->Cooldown : 0;
}

std::optional<ApplicationUpdaterRemoteConfigs> ApplicationUpdaterService::RemoteConfig() const
{
    // An error here would call off the automatic display of every other feature.
    auto config = m_ConfigService.GetDataOrDefault<ApplicationUpdaterRemoteConfigs>(ApplicationUpdaterRemoteConfigKey);
    // Both members are checked here so that callers can dereference them without a test of their
    // own.
    if (!config.AutoOpenSettings || !config.RecommendedToUpdateVersions)
        return std::nullopt;
    return config;
}

} // namespace Kestrel::Template::ApplicationUpdater
