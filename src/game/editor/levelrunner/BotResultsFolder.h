#pragma once

#include "game/editor/common/MahjongEditorUtils.h"
#include "game/editor/levelrunner/LevelBotRunConfig.h"

namespace Features::LevelRunner {

/// A results folder document: what waits to be accepted ("Temp") and what was ("Final").
struct BotResultsFolder {
    static constexpr std::string_view TempKey = "Temp";
    static constexpr std::string_view FinalKey = "Final";

    BotResultsData Temp;
    BotResultsData Final;

    /// From a reading of the results collection; a missing document or field is empty.
    static BotResultsFolder Read(const MahjongEditor::DataSnapshot& snapshot, std::string_view folder);
    /// Replaces the levels of the results in "Temp" by the results: first every error record, then every level
    /// configuration, in the results' order.
    void Merge(const std::vector<LevelBotRunResultData>& results);
    /// Replaces the whole document.
    static Task<> Write(std::string folder, BotResultsFolder content);
};

} // namespace Features::LevelRunner
