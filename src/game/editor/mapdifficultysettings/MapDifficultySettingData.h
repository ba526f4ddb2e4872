#pragma once

#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"

namespace Features::MapDifficultySettings {

/// One band of a difficulty table: the windows of the bot's win rate and completion, in percent, that one variant of
/// a map must meet.
struct MapDifficultySettingItemData {
    int Number = 0;
    int WinRateFrom = 0;
    int WinRateTo = 0;
    int CompletionFrom = 0;
    int CompletionTo = 0;
    int BotAttempts = 0;
    /// Normal distinct tile ids taken off the highest count for the band's indentation run; never negative.
    int IdIndentation = 0;

    RECORD(Number, WinRateFrom, WinRateTo, CompletionFrom, CompletionTo, BotAttempts, IdIndentation)
};

using ItemDataPtr = std::shared_ptr<MapDifficultySettingItemData>;

/// A named set of bands, one variant of a map for each.
struct MapDifficultySettingData {
    /// The runner's budget of map seeds and bot plays; -1 when the editor's field held no integer.
    int MaxAttempts = 0;
    int MapSeedsPerUniqIds = 0;
    std::vector<MapDifficultySettingItemData> ItemsData;

    RECORD(MaxAttempts, MapSeedsPerUniqIds, ItemsData)
};

namespace MapDifficultySettingsConstants {
inline constexpr std::string_view CollectionKey = "difficulties";
inline constexpr std::string_view FieldKey = "difficulties";
inline constexpr std::string_view TrashKey = "difficulties_trash_bin";
namespace Navigation {
inline constexpr char Name[] = "DifficultySettings";
inline constexpr char SceneName[] = "Scenes/DifficultySettings";
} // namespace Navigation
} // namespace MapDifficultySettingsConstants

/// The table the screen showed last; it stays on the device.
class MapDifficultySettingUserModel : public BaseSaveModel<MapDifficultySettingUserModel> {
public:
    SAVED_PROPERTY(std::string, LastDifficulty, "Empty")

    bool CanBeSynced() const override { return false; }

    RECORD(As("LastDifficulty", m_LastDifficulty))
};

} // namespace Features::MapDifficultySettings
