#pragma once

#include "engine/core/Container.h"
#include "engine/core/Core.h"

namespace Features::LevelRunner {

/// The batch steps of the level runner, which a CI job starts from the command line.
class LevelRunnerService {
public:
    static constexpr std::string_view MapBotPreloadDataArgument = "MapBotPreloadData";
    static constexpr std::string_view MapBotConfigArgument = "MapBotLevelRunConfig";
    static constexpr std::string_view UploadResultsArgument = "UploadLevelRunResults";

    /// The process's arguments, as the program was started with them; the launch sets them.
    static void SetCommandLineArguments(std::vector<std::string> arguments);
    static const std::vector<std::string>& CommandLineArguments();

    /// Whether the process was started for a batch step.
    static bool IsAnyLevelRunnerArguments();
    /// Set by a development build started for a batch step: the start-up then runs the steps, not the first screen.
    static void SetBatchMode(bool isBatch);
    static bool IsBatchMode();
    /// Whether an argument ends with the key, so that "-key" and "--key" count too.
    static bool HaveCommandLineArgKey(std::string_view key);
    /// The first value that follows an argument ending with the key and does not start with "-"; none without one.
    /// Throws when such an argument is the last.
    static std::optional<std::string> GetCommandLineArg(std::string_view key);

    /// Each step does nothing and gives none without its key; otherwise it gives the process's exit code: 0 when
    /// it succeeded, 1 when it failed, its failure printed on the standard output.
    /// Preload: signs in, and writes the run data of every run of the queue into "RunsPreloadedData".
    static Task<std::optional<int>> PreloadData(Container* services);
    /// Run: searches the run's sub-levels from its preloaded data, and writes its result into "Results".
    static Task<std::optional<int>> Run(Container* services);
    /// Upload: signs in, and merges every result into "Temp" of its results folder.
    static Task<std::optional<int>> UploadResults(Container* services);

    /// Runs the steps that the command line names, in the order preload, run, upload, up to the first that ends
    /// the process; its exit code, or 0, is then `ExitCode`.
    static Task<> RunBatchSteps(Container* services);
    /// None until the batch steps have ended.
    static std::optional<int> ExitCode();
};

} // namespace Features::LevelRunner
