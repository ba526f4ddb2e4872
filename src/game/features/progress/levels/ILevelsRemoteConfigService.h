#pragma once

#include "game/features/progress/levels/LevelsVersionRemoteConfig.h"

namespace Features::Levels {

/// The levels' two remote values, read anew at every call.
class ILevelsRemoteConfigService {
public:
    virtual ~ILevelsRemoteConfigService() = default;

    virtual std::optional<LevelsVersionRemoteConfig> GetConfig() const = 0;
    virtual std::optional<LevelsMapsOverrideSettingsConfig> GetLevelsMapsOverrideSettingsConfig() const = 0;
    /// The platform's key in the version maps.
    virtual std::string GetConfigKey() const = 0;
    virtual std::string GetLevelsVersion() const = 0;
    virtual std::string GetMapsConfigVersion() const = 0;

    /// `GetConfig()` for callers that cannot do without it: throws when it is absent.
    LevelsVersionRemoteConfig RequireConfig() const;
};

/// Watches the remote configuration for another levels or maps version.
class ILevelConfigUpdateService {
public:
    virtual ~ILevelConfigUpdateService() = default;

    Event<> OnCurveChanged;

    virtual void Init() = 0;
};

} // namespace Features::Levels
