#pragma once

#include "engine/core/Errors.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// The program was started wrongly. The message is written for whoever typed the command.
struct UsageException : Exception {
    using Exception::Exception;
};

/// A program's options. Take each known one out, then call `RejectRest`.
class CommandLine {
public:
    explicit CommandLine(std::vector<std::string> arguments) : m_Arguments(std::move(arguments)) {}

    bool TakeFlag(std::string_view name);
    /// Given as `--name VALUE` or `--name=VALUE`.
    std::optional<std::string> TakeValue(std::string_view name);
    /// The first argument that begins so, such as a link of the game's scheme.
    std::optional<std::string> TakeArgumentStartingWith(std::string_view prefix);
    void RejectRest() const;

private:
    std::vector<std::string> m_Arguments;
};

/// Runs a program's `body` with its command line and returns its exit code. A `UsageException` is written to standard
/// error with a hint at the program's --help and exits with 2, any other exception with 1.
int RunProgram(
    std::string_view program, const std::vector<std::string>& arguments, const std::function<int(CommandLine&)>& body);

} // namespace Engine
