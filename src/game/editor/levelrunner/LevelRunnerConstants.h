#pragma once

#include "engine/core/Core.h"

namespace Features::LevelRunner {

struct LevelRunnerConstants {
    /// Folders of the batch steps, relative to the process's working folder.
    static constexpr std::string_view ResultsFolderName = "Results";
    static constexpr std::string_view PreloadedDataFolderName = "RunsPreloadedData";
    /// How many map seeds one map attempt draws from, and bot seeds one play.
    static constexpr int MapSeedsRandomRange = 10;
    static constexpr int BotSeedsRandomRange = 10;
    /// The fewest normal tile ids that a band's indentation run may try.
    static constexpr int MinNormalTilesIdsForIndentation = 5;
    /// What separates the run configurations of a queue.
    static constexpr std::string_view QueueSeparator = "###";

    struct Navigation {
        static constexpr std::string_view Name = "LaunchSettings";
        static constexpr std::string_view SceneName = "Scenes/LaunchSettings";
    };

    /// The state of one sub-level's search.
    enum class TestRunStatus { Pending = 0, Running = 1, CompletedSuccess = 2, CompletedFail = 3, Error = 4 };
};

using TestRunStatus = LevelRunnerConstants::TestRunStatus;

} // namespace Features::LevelRunner
