#pragma once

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
    /// Whether an argument ends with the key, so that "-key" and "--key" count too.
    static bool HaveCommandLineArgKey(std::string_view key);
    /// The first value that follows an argument ending with the key and does not start with "-"; none without one.
    /// Throws when such an argument is the last.
    static std::optional<std::string> GetCommandLineArg(std::string_view key);
};

} // namespace Features::LevelRunner
