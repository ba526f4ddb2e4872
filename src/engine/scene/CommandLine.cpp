/*
 * Parses options by removal: each `Take` call erases what it recognises, so whatever is left when
 * `RejectRest` runs is unknown. `RunProgram` turns the exceptions into messages and exit codes.
 */
#include "engine/scene/CommandLine.h"

#include "engine/core/Format.h"

#include <iostream>

namespace Engine {

bool CommandLine::TakeFlag(std::string_view name)
{
    // Erases every occurrence, so a repeated flag is no error.
    return std::erase(m_Arguments, name) > 0;
}

std::optional<std::string> CommandLine::TakeValue(std::string_view name)
{
    const std::string prefix = std::string(name) + "=";
    for (auto option = m_Arguments.begin(); option != m_Arguments.end(); ++option) {
        std::string value;
        // `end` is one past what gets erased. For "--size=3" only that argument goes; for "--size
        // 3" `end` moves on, and both go.
        auto end = option + 1;
        if (option->starts_with(prefix))
            value = option->substr(prefix.size());
        else if (*option != name)
            continue;
        else if (end != m_Arguments.end() && !end->starts_with("--"))
            value = *end++;

        // Reached by "--size=", by "--size" at the end and by "--size --other", since a following
        // option is not taken as the value.
        if (value.empty())
            throw UsageException(Format("{0} needs a value.", name));
        // Only the first occurrence is taken; a second stays behind for `RejectRest`.
        m_Arguments.erase(option, end);
        return value;
    }
    return std::nullopt;
}

std::optional<std::string> CommandLine::TakeArgumentStartingWith(std::string_view prefix)
{
    const auto found = std::ranges::find_if(
        m_Arguments, [prefix](const std::string& argument) { return argument.starts_with(prefix); });
    if (found == m_Arguments.end())
        return std::nullopt;
    std::string argument = *found;
    m_Arguments.erase(found);
    return argument;
}

void CommandLine::RejectRest() const
{
    // Names only the first leftover.
    if (!m_Arguments.empty())
        throw UsageException(Format("Unknown option \"{0}\".", m_Arguments.front()));
}

int RunProgram(
    std::string_view program, const std::vector<std::string>& arguments, const std::function<int(CommandLine&)>& body)
{
    constexpr int UsageExitCode = 2;
    try {
        CommandLine commandLine(arguments);
        return body(commandLine);
    } catch (const UsageException& error) {
        std::cerr << error.what() << " Try " << program << " --help.\n";
        return UsageExitCode;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace Engine
