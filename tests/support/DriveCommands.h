#pragma once

#include "engine/scene/Registration.h"
#include "support/GameDriver.h"

#include <iosfwd>

/// Adds a command to wayfarer-drive. A module keeps its own in its folder drive/.
///
///     DRIVE_COMMAND("coins", "AMOUNT", "sets the balance", [](GameDriver& game, DriveArguments& arguments) {
///         game.Option("Coins", arguments.Word());
///     })
#define DRIVE_COMMAND(...) WAYFARER_AT_LOAD(::Testing::AddDriveCommand({__VA_ARGS__}))

namespace Testing {

/// What follows a command's name. Asking for what isn't there throws.
class DriveArguments {
public:
    DriveArguments(std::string_view text, std::ostream& output) : m_Text(Strings::Trim(text)), m_Output(output) {}

    bool IsEmpty() const { return m_Text.empty(); }
    /// Up to the next blank, or all between double quotes.
    std::string Word();
    double Number();
    int Integer();
    /// All that is left, as it stands.
    std::string Rest();
    /// All that is left, without the double quotes around it if there are any.
    std::string Name();

    /// Writes a line of the command's answer.
    void Print(std::string_view text) const;

private:
    std::string m_Text;
    std::ostream& m_Output;
};

struct DriveCommand {
    std::string Name;
    std::string Parameters;
    std::string Summary;
    void (*Run)(GameDriver&, DriveArguments&);
};

void AddDriveCommand(DriveCommand command);

/// One line for each command.
std::string DescribeDriveCommands();

/// Runs one line of a script; blank lines and those that begin with # do nothing. Throws when the command fails.
void RunDriveLine(GameDriver& game, std::string_view line, std::ostream& output);

} // namespace Testing
