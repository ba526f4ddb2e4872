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

    /// Reads the defaults on a thread of their own, and parses the objects and lists among them, while the start's
    /// commands before the config service's run: the next `GetDefaultValues` of this run takes them, or their error.
    static void ReadAhead();
    /// The parsed value of a default read ahead, while the key's text is still the default's; each is taken once.
    static std::shared_ptr<const Json> TakeParsed(const std::string& key, std::string_view text);
    /// Lets go of the parsed defaults that nobody has taken.
    static void ForgetParsed();
};

} // namespace Kestrel::Template::Configs
