/*
 * Keeps the table of drive commands and runs script lines against it. Commands register while the
 * program loads; RunDriveLine splits off the first word, looks it up and hands the rest to the
 * command as DriveArguments. Each read consumes text, which is how leftover arguments are noticed
 * at the end.
 */
#include "support/DriveCommands.h"

#include <ostream>

namespace Testing {

namespace {

std::map<std::string, DriveCommand>& Commands()
{
    // Built on first use, so commands that register at load find it ready whichever source file is
    // initialised first.
    static std::map<std::string, DriveCommand> commands;
    return commands;
}

} // namespace

std::string DriveArguments::Word()
{
    // Rest throws on empty text, so front is valid, and it empties m_Text; what follows the word
    // is put back below. From "Map Editor" 3, with the quotes, this returns Map Editor and leaves
    // 3.
    const std::string text = Rest();
    const bool isQuoted = text.front() == '"';
    const auto end = isQuoted ? text.find('"', 1) : text.find_first_of(" \t");
    if (isQuoted && end == std::string::npos)
        throw DriveException("A quote is not closed");
    if (end != std::string::npos)
        m_Text = Strings::Trim(text.substr(end + 1));
    return isQuoted ? text.substr(1, end - 1) : text.substr(0, end);
}

double DriveArguments::Number()
{
    const std::string word = Word();
    const auto number = Strings::TryParseDouble(word);
    // Infinity and NaN are refused as well.
    if (!number || !std::isfinite(*number))
        throw DriveException(Format("\"{0}\" is not a number", word));
    return *number;
}

int DriveArguments::Integer()
{
    const std::string word = Word();
    const auto number = Strings::TryParseInt(word);
    if (!number)
        throw DriveException(Format("\"{0}\" is not a whole number", word));
    return *number;
}

std::string DriveArguments::Rest()
{
    if (IsEmpty())
        throw DriveException("An argument is missing");
    return std::exchange(m_Text, {});
}

std::string DriveArguments::Name()
{
    const std::string text = Rest();
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    const bool isQuoted = text.size() > 1 && text.front() == '"' && text.back() == '"';
    return isQuoted ? text.substr(1, text.size() - 2) : text;
}

void DriveArguments::Print(std::string_view text) const
{
    m_Output << text << (text.ends_with('\n') ? "" : "\n") << std::flush;
}

void AddDriveCommand(DriveCommand command)
{
    // Copied first, because the command is moved away and the message still needs its name.
    const std::string name = command.Name;
    if (!Commands().emplace(name, std::move(command)).second)
        throw ArgumentException("Two drive commands are called " + name);
}

std::string DescribeDriveCommands()
{
    constexpr std::size_t UsageWidth = 26;
    std::string lines;
    for (const auto& [name, command] : Commands()) {
        std::string usage = name + " " + command.Parameters + " ";
        // Pads short usages to one column; longer ones are not cut.
        usage.resize(std::max(usage.size(), UsageWidth), ' ');
        lines += "  " + usage + command.Summary + "\n";
    }
    return lines;
}

void RunDriveLine(GameDriver& game, std::string_view line, std::ostream& output)
{
    DriveArguments arguments(line, output);
    if (arguments.IsEmpty() || Strings::Trim(line).starts_with('#'))
        return;

    const std::string name = arguments.Word();
    const auto command = Commands().find(name);
    if (command == Commands().end())
        throw DriveException(Format("There is no command \"{0}\"", name));
    command->second.Run(game, arguments);
    // Checked only after the run, so the command has already taken effect when this throws.
    if (!arguments.IsEmpty())
        throw DriveException(Format("Too many arguments; it is: {0} {1}", name, command->second.Parameters));
}

} // namespace Testing
