#pragma once

#include "game/editor/levelrunner/LevelBotRunConfig.h"
#include "hosted/documentdatabase/EditorDatabase.h"
#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"

/// The results browser's rules: how a folder's two records become rows, and how accepting and deleting change them.
namespace Features::BotResultsSync {

using LevelRunner::BotResultErrorLevelConfig;
using LevelRunner::BotResultsData;
using Levels::LevelsLevelConfig;

struct BotResultsSyncConstants {
    static constexpr std::string_view FieldKeyTemp = "Temp";
    static constexpr std::string_view FieldKeyFinal = "Final";
    static constexpr std::string_view ResultsLocalFolderName = "BotResults";

    struct Navigation {
        static constexpr std::string_view Name = "BotResultsSync";
        static constexpr std::string_view SceneName = "Scenes/BotResultsSync";
    };
};

/// The folder that the browser shows; it stays on the device.
class BotResultsSyncUserModel : public BaseSaveModel<BotResultsSyncUserModel> {
public:
    SAVED_PROPERTY(std::string, LastSelectedFolder, "Empty")

    bool CanBeSynced() const override { return false; }

    RECORD(As("LastSelectedFolder", m_LastSelectedFolder))
};

/// What one row shows: a level configuration, an error record, or neither for the gap before a level that follows
/// missing ones.
struct ResultRow {
    std::optional<LevelsLevelConfig> LevelConfig;
    std::optional<BotResultErrorLevelConfig> Error;

    bool IsGap() const { return !LevelConfig && !Error; }
    int Level() const { return LevelConfig ? LevelConfig->Level : Error ? Error->Level : 0; }
};

/// By level, the configurations' levels and the errors' levels together, one row an entry: the first configuration of
/// a level shows where there is one, else its first error. A gap row stands before a level that is 2 or more above
/// the one before (or above 0).
std::vector<ResultRow> ResultRows(const BotResultsData& data);

/// Puts the configuration into the record in place of every one of its level.
void AcceptLevel(BotResultsData& final, const LevelsLevelConfig& config);
/// Every configuration of temp, in order, as `AcceptLevel`; errors stay behind.
void AcceptAll(const BotResultsData& temp, BotResultsData& final);
/// Takes out every error of the row's level when it shows one, else every configuration of that level.
void DeleteRow(BotResultsData& target, const ResultRow& row);

/// The two records of a folder document; a missing field is an empty record. Throws for a field that is not one.
std::pair<BotResultsData, BotResultsData> ReadFolder(const std::optional<Hosted::DocumentDatabase::TextFields>& fields);
Hosted::DocumentDatabase::TextFields WriteFolder(const BotResultsData& temp, const BotResultsData& final);

/// The file of a downloaded row: "<level>.json" in the local folder, with the record indented.
std::filesystem::path ResultFile(const std::filesystem::path& folder, const ResultRow& row);
std::string ResultText(const ResultRow& row);

} // namespace Features::BotResultsSync
