#pragma once

#include "engine/core/Core.h"

namespace Features::MahjongGameBackgrounds {

namespace MahjongGameBackgroundsConstants {
inline constexpr char RemoteConfigKey[] = "MahjongGameBackgrounds";
/// Marks the end of the table and is never downloaded.
inline constexpr char RepeatElementName[] = "Repeat";

/// Both the download path and the asset key.
inline std::string GetBackgroundResourcePath(const std::string& name)
{
    return "MahjongGameBackgrounds/" + name;
}
} // namespace MahjongGameBackgroundsConstants

struct MahjongGameBackgroundsConfigItem {
    std::string Background;
    int From = 0;

    RECORD(Background, From)
};

struct MahjongGameBackgroundsConfig {
    /// How far levels move back from the end of the table, which is its largest `From`.
    int RepeatLast = 0;
    /// Downloads reach at least this far into the table.
    int DefaultDownloadingCount = 0;
    /// How many entries are downloaded, counting from the current one.
    int AdditionalDownloadingCount = 0;
    std::vector<MahjongGameBackgroundsConfigItem> Backgrounds;

    RECORD(RepeatLast, DefaultDownloadingCount, AdditionalDownloadingCount, Backgrounds)
};

} // namespace Features::MahjongGameBackgrounds
