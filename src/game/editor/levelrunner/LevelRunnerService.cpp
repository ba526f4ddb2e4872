/*
 * Holds the process's arguments and batch flag in one shared record and finds keys among the
 * arguments by their endings. Until the arguments are set, every key counts as absent.
 */
#include "game/editor/levelrunner/LevelRunnerService.h"

namespace Features::LevelRunner {
namespace {

struct ProcessArguments {
    std::vector<std::string> Arguments;
    bool IsBatch = false;
};

} // namespace

void LevelRunnerService::SetCommandLineArguments(std::vector<std::string> arguments)
{
    Static<ProcessArguments>().Arguments = std::move(arguments);
}

// The reference is to the shared list itself, so a later `SetCommandLineArguments` changes what
// its holder sees.
const std::vector<std::string>& LevelRunnerService::CommandLineArguments()
{
    return Static<ProcessArguments>().Arguments;
}

void LevelRunnerService::SetBatchMode(bool isBatch)
{
    Static<ProcessArguments>().IsBatch = isBatch;
}

bool LevelRunnerService::IsBatchMode()
{
    return Static<ProcessArguments>().IsBatch;
}

// Tests presence only: a key without a value counts here, though `GetCommandLineArg` may throw for
// it.
bool LevelRunnerService::IsAnyLevelRunnerArguments()
{
    return HaveCommandLineArgKey(MapBotPreloadDataArgument) || HaveCommandLineArgKey(MapBotConfigArgument)
        || HaveCommandLineArgKey(UploadResultsArgument);
}

bool LevelRunnerService::HaveCommandLineArgKey(std::string_view key)
{
    return std::ranges::any_of(
        CommandLineArguments(), [key](const std::string& argument) { return argument.ends_with(key); });
}

std::optional<std::string> LevelRunnerService::GetCommandLineArg(std::string_view key)
{
    const auto& arguments = CommandLineArguments();
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (!arguments[i].ends_with(key))
            continue;
        // Checked first, since the next line would read past the end.
        if (i + 1 == arguments.size())
            throw ArgumentException(Format("The argument {0} has no value", arguments[i]));
        // With "-key -x --key a", the first match is passed over and the second gives "a".
        if (!arguments[i + 1].starts_with("-"))
            return arguments[i + 1];
        // The scan goes on from the next argument, which may be a key itself.
    }
    return std::nullopt;
}

} // namespace Features::LevelRunner
