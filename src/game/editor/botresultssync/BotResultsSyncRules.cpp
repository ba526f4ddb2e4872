/*
 * Turns a folder's two stored records into display rows and edits those records in memory.
 * ReadFolder and WriteFolder convert between the stored text fields and the records; the accept
 * and delete functions change a record between the two. None of them touches the database or the
 * disk, so saving is up to the caller.
 */
#include "game/editor/botresultssync/BotResultsSyncRules.h"

namespace Features::BotResultsSync {

std::vector<ResultRow> ResultRows(const BotResultsData& data)
{
    std::vector<int> levels;
    for (const auto& config : data.LevelsLevelConfigs)
        levels.push_back(config.Level);
    for (const auto& error : data.FailedLevels)
        levels.push_back(error.Level);
    std::ranges::stable_sort(levels);

    std::vector<ResultRow> rows;
    // Starting from 0 means that a first level of 1 gets no gap, while a first level of 3 does.
    int previous = 0;
    for (const int level : levels) {
        if (level - previous >= 2)
            rows.emplace_back();
        previous = level;
        // The lookup is by level, so a repeated level shows the same first record again. The level
        // came from one of the two lists, so if no configuration has it, an error must.
        const auto config = std::ranges::find(data.LevelsLevelConfigs, level, &LevelsLevelConfig::Level);
        if (config != data.LevelsLevelConfigs.end())
            rows.push_back({.LevelConfig = *config});
        else
            rows.push_back({.Error = *std::ranges::find(data.FailedLevels, level, &BotResultErrorLevelConfig::Level)});
    }
    return rows;
}

void AcceptLevel(BotResultsData& final, const LevelsLevelConfig& config)
{
    // The configuration must not be an element of this same list, as the erase would disturb it
    // before it is added.
    std::erase_if(final.LevelsLevelConfigs, [&](const auto& held) { return held.Level == config.Level; });
    final.LevelsLevelConfigs.push_back(config);
}

void AcceptAll(const BotResultsData& temp, BotResultsData& final)
{
    for (const auto& config : temp.LevelsLevelConfigs)
        AcceptLevel(final, config);
}

void DeleteRow(BotResultsData& target, const ResultRow& row)
{
    if (row.Error)
        std::erase_if(target.FailedLevels, [&](const auto& held) { return held.Level == row.Error->Level; });
    else if (row.LevelConfig)
        std::erase_if(
            target.LevelsLevelConfigs, [&](const auto& held) { return held.Level == row.LevelConfig->Level; });
}

std::pair<BotResultsData, BotResultsData> ReadFolder(const std::optional<Hosted::DocumentDatabase::TextFields>& fields)
{
    const auto read = [&fields](std::string_view key) {
        if (!fields)
            return BotResultsData{};
        const auto found = fields->find(std::string(key));
        return found == fields->end() ? BotResultsData{} : Deserialize<BotResultsData>(found->second);
    };
    return {read(BotResultsSyncConstants::FieldKeyTemp), read(BotResultsSyncConstants::FieldKeyFinal)};
}

Hosted::DocumentDatabase::TextFields WriteFolder(const BotResultsData& temp, const BotResultsData& final)
{
    Hosted::DocumentDatabase::TextFields fields;
    fields[std::string(BotResultsSyncConstants::FieldKeyTemp)] = Serialize(temp);
    fields[std::string(BotResultsSyncConstants::FieldKeyFinal)] = Serialize(final);
    return fields;
}

std::filesystem::path ResultFile(const std::filesystem::path& folder, const ResultRow& row)
{
    // A gap row has level 0 and no record, so callers must leave gaps out here and in ResultText,
    // which would dereference an empty error.
    return folder / Format("{0}.json", row.Level());
}

std::string ResultText(const ResultRow& row)
{
    return row.LevelConfig ? ToJson(*row.LevelConfig).Dump(true) : ToJson(*row.Error).Dump(true);
}

} // namespace Features::BotResultsSync
