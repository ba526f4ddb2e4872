#pragma once

#include "hosted/remoteconfig/IRemoteConfig.h"

#include <filesystem>

namespace Hosted::RemoteConfig {

/// What the stand-in's server holds: "remote-config.json" in the hosted folder, which may be edited at any time.
///
///     {"Values": {"Lives": {"MaxLives": 8}, "LevelsVersion": "v2"}, "DelaySeconds": 0, "Fault": "None"}
struct RemoteConfigServer {
    enum class Faults { None, Error, Throttled };

    OrderedMap<std::string, Json> Values;
    /// How long an answer takes. Beyond the fetch time-out, the fetch fails.
    double DelaySeconds = 0;
    Faults Fault = Faults::None;

    RECORD(Values, DelaySeconds, ByName("Fault", Fault))

    /// A missing file is a server without values. Throws JsonException for a damaged one.
    static RemoteConfigServer Load(const std::filesystem::path& hostedFolder);
    void Save(const std::filesystem::path& hostedFolder) const;

    /// Sets one value in the file.
    static void Publish(const std::filesystem::path& hostedFolder, const std::string& key, Json value);
};

} // namespace Hosted::RemoteConfig
