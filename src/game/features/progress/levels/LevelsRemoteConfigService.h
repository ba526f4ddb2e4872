/*
 * Declares the service that reads the levels' remote settings and the one that watches them for a
 * change of version. Both hold references, so the services passed in must outlive them.
 */
#pragma once

#include "game/features/progress/levels/ILevelsRemoteConfigService.h"
#include "kestrel/template/configs/IConfigService.h"

namespace Features::Levels {

class LevelsRemoteConfigService final : public ILevelsRemoteConfigService {
public:
    explicit LevelsRemoteConfigService(Kestrel::Template::Configs::IConfigService& configService)
        : m_ConfigService(configService)
    {
    }

    // Static so that `MapsAndLevelsData`, which has no service at hand, can find its platform's
    // entry.
    static std::string GetConfigKeyStatic();

    std::optional<LevelsVersionRemoteConfig> GetConfig() const override;
    std::optional<LevelsMapsOverrideSettingsConfig> GetLevelsMapsOverrideSettingsConfig() const override;
    std::string GetConfigKey() const override { return GetConfigKeyStatic(); }
    // Returns a copy, because the record that holds the string is gone when the call ends.
    std::string GetLevelsVersion() const override { return RequireConfig().LevelsVersion(); }
    std::string GetMapsConfigVersion() const override { return RequireConfig().MapsVersion(); }

private:
    Kestrel::Template::Configs::IConfigService& m_ConfigService;
};

class LevelConfigUpdateService final : public ILevelConfigUpdateService, public Owner {
public:
    LevelConfigUpdateService(
        Kestrel::Template::Configs::IConfigService& configService, ILevelsRemoteConfigService& remoteConfig);

    void Init() override;

private:
    void CheckForCurveChanges();
    /// Remembers the versions that the current settings name.
    void UpdateLastData() { m_LastMapsAndLevelsData = m_RemoteConfig.RequireConfig(); }

    Kestrel::Template::Configs::IConfigService& m_ConfigService;
    ILevelsRemoteConfigService& m_RemoteConfig;
    // Empty until `Init`; the version getters would throw on it before that.
    MapsAndLevelsData m_LastMapsAndLevelsData;
};

} // namespace Features::Levels
