#include "game/editor/levelrunner/BotResultsFolder.h"

#include "game/editor/common/MapEditorConstants.h"

namespace Features::LevelRunner {

using MahjongEditor::MahjongEditorUtils;
using MahjongEditor::MapEditorConstants;

BotResultsFolder BotResultsFolder::Read(const MahjongEditor::DataSnapshot& snapshot, std::string_view folder)
{
    const auto* document = MahjongEditorUtils::FindDocument(snapshot, folder);
    return {MahjongEditorUtils::GetValueSerialized<BotResultsData>(document, TempKey).value_or(BotResultsData{}),
        MahjongEditorUtils::GetValueSerialized<BotResultsData>(document, FinalKey).value_or(BotResultsData{})};
}

void BotResultsFolder::Merge(const std::vector<LevelBotRunResultData>& results)
{
    std::vector<int> levels;
    for (const auto& result : results) {
        if (result.FailedResultData)
            levels.push_back(result.FailedResultData->Level);
        else if (result.SuccessResultData)
            levels.push_back(result.SuccessResultData->Level);
    }
    const auto overwritten = [&](int level) { return std::ranges::find(levels, level) != levels.end(); };
    std::erase_if(Temp.LevelsLevelConfigs, [&](const auto& config) { return overwritten(config.Level); });
    std::erase_if(Temp.FailedLevels, [&](const auto& error) { return overwritten(error.Level); });
    for (const auto& result : results) {
        if (result.FailedResultData)
            Temp.FailedLevels.push_back(*result.FailedResultData);
    }
    for (const auto& result : results) {
        if (result.SuccessResultData)
            Temp.LevelsLevelConfigs.push_back(*result.SuccessResultData);
    }
}

Task<> BotResultsFolder::Write(std::string folder, BotResultsFolder content)
{
    co_await Hosted::DocumentDatabase::EditorInstance().SetDocument(MapEditorConstants::BotResultsKey() + "/" + folder,
        {{std::string(TempKey), Serialize(content.Temp)}, {std::string(FinalKey), Serialize(content.Final)}});
}

} // namespace Features::LevelRunner
