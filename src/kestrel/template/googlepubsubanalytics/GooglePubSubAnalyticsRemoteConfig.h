#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Template::Features::GooglePubSubAnalytics {

namespace GooglePubSubAnalyticsConstants {
inline constexpr char ConfigKey[] = "GooglePubSubAnalytics";
inline constexpr char LoggerChannel[] = "GooglePubSubAnalytics";
/// Real seconds for which a read of the record is used again.
inline constexpr double DefaultCacheTime = 60;
/// Lines of the first restoration step of a process.
inline constexpr int DefaultChunkSize = 1;
/// In the persistent data folder.
inline constexpr char RestoreFileName[] = "restoration.dat";
/// Beside it: every line from its event until it has been answered or moved to the restoration file.
inline constexpr char JournalFileName[] = "restoration.journal";
} // namespace GooglePubSubAnalyticsConstants

/// "GooglePubSubAnalytics". Without it nothing is published.
struct GooglePubSubAnalyticsRemoteConfig {
    std::string PubSubApiKey;
    std::string PubSubUrl;
    /// Lines of every restoration step after the first; less than 1 counts as 1.
    int RestoreChuckSize = 20;
    std::optional<std::vector<std::string>> Exclude;
    std::optional<std::vector<std::string>> IncludeOnly;
    bool ErrorTypeLogging = false;
    /// Seconds.
    int RequestTimeout = 15;

    RECORD(PubSubApiKey, PubSubUrl, RestoreChuckSize, Exclude, IncludeOnly, ErrorTypeLogging, RequestTimeout)
};

} // namespace Kestrel::Template::Features::GooglePubSubAnalytics
