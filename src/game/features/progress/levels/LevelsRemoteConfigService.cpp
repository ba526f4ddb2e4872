/*
 * Turns the remote settings into the versions of levels and maps that the game uses, and announces
 * when they change. The version getters look up one platform key in a record's tables, and
 * `GetConfig` falls back on the built-in record. `LevelConfigUpdateService` compares the versions
 * after a configuration update with the last ones it kept; `Init` must run first, because it fills
 * those.
 */
#include "game/features/progress/levels/LevelsRemoteConfigService.h"

#include "engine/core/Resources.h"
#include "game/features/progress/levels/LevelsConstants.h"

namespace Features::Levels {

using namespace LevelsConstants;

const std::string& MapsAndLevelsData::LevelsVersion() const
{
    return LevelsVersionPlatforms.at(LevelsRemoteConfigService::GetConfigKeyStatic());
}

const std::string& MapsAndLevelsData::MapsVersion() const
{
    return MapsConfigVersionPlatforms.at(LevelsRemoteConfigService::GetConfigKeyStatic());
}

std::vector<MapsAndLevelsData> LevelsVersionRemoteConfig::GetAllUniqMapAndLevelsData() const
{
    // Works on a copy, so the settings stay as they are. Without `BuiltInData` the list starts
    // empty and ends up with this record alone.
    auto all = BuiltInData.value_or(BuiltInLevelVersionData()).MapsAndLevelsList;
    const auto isListed = [&](auto version) {
        // Each version is looked up by itself, so the two may match different entries: with the
        // pairs (a, b) and (b, a) listed, (a, a) is not added.
        return std::ranges::find(all, std::invoke(version, *this), version) != all.end();
    };
    if (!isListed(&MapsAndLevelsData::LevelsVersion) || !isListed(&MapsAndLevelsData::MapsVersion))
        all.push_back(*this);
    return all;
}

LevelsVersionRemoteConfig ILevelsRemoteConfigService::RequireConfig() const
{
    if (auto config = GetConfig())
        return std::move(*config);
    throw InvalidOperationException(Format("The remote value \"{0}\" is missing", LevelsVersionRemoteConfigKey));
}

std::string LevelsRemoteConfigService::GetConfigKeyStatic()
{
    return LevelsVersionRemoteConfigPlatformAndroid;
}

std::optional<LevelsVersionRemoteConfig> LevelsRemoteConfigService::GetConfig() const
{
    const std::string key = LevelsVersionRemoteConfigKey;
    // Asking for an optional makes the default an empty one, which tells a missing value from a
    // record of defaults.
    if (auto config = m_ConfigService.GetDataOrDefault<std::optional<LevelsVersionRemoteConfig>>(key))
        return config;
    // No level can be played without it, so the game's own value stands in for a missing or damaged one.
    LoggerCreator::ForChannel("Levels").Error("The remote value \"{0}\" is unusable; the built-in one is used", key);
    return Resources::Load<LevelsVersionRemoteConfig>(BuiltInConfigFolder + key);
}

std::optional<LevelsMapsOverrideSettingsConfig> LevelsRemoteConfigService::GetLevelsMapsOverrideSettingsConfig() const
{
    return m_ConfigService.GetDataOrDefault<LevelsMapsOverrideSettingsConfig>(LevelsMapsOverrideSettingsConfigKey);
}

LevelConfigUpdateService::LevelConfigUpdateService(
    Kestrel::Template::Configs::IConfigService& configService, ILevelsRemoteConfigService& remoteConfig)
    : m_ConfigService(configService), m_RemoteConfig(remoteConfig)
{
}

void LevelConfigUpdateService::Init()
{
    m_ConfigService.ConfigurationDataUpdated.Subscribe(this, &LevelConfigUpdateService::CheckForCurveChanges);
    UpdateLastData();
}

void LevelConfigUpdateService::CheckForCurveChanges()
{
    const MapsAndLevelsData current = m_RemoteConfig.RequireConfig();
    const auto& last = m_LastMapsAndLevelsData;
    if (current.MapsVersion() == last.MapsVersion() && current.LevelsVersion() == last.LevelsVersion())
        return;
    // Comes before the event, so a handler that sets off another check compares with the new
    // versions and the change is not announced twice.
    UpdateLastData();
    OnCurveChanged.SafeInvoke();
}

} // namespace Features::Levels
