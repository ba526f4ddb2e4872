#pragma once

#include "hosted/remoteconfig/IRemoteConfig.h"

namespace Kestrel::Template::Configs {

using Hosted::RemoteConfig::ConfigValues;

class IFirebaseRemoteConfigSourceDefaultsGetter {
public:
    virtual ~IFirebaseRemoteConfigSourceDefaultsGetter() = default;

    virtual Task<ConfigValues> GetDefaultValues() = 0;
};

/// The in-app defaults: the members of the defaults resource, and every module's `config/<Key>.json`.
class FirebaseRemoteConfigDefaultValuesGetter final : public IFirebaseRemoteConfigSourceDefaultsGetter, public Owner {
public:
    static constexpr auto DefaultsPathWithExtension = "Configs/ConfigManager/remote_config_defaults.json";

    Task<ConfigValues> GetDefaultValues() override;

    /// Throws JsonException, naming the file, when one is malformed.
    static ConfigValues Read();
};

} // namespace Kestrel::Template::Configs
