/*
 * Writes each drive line to the script file, then runs it against the game.
 */
#include "Script.h"

#include "support/DriveCommands.h"

#include <iostream>

namespace Testing {

Script::Script(GameDriver& game, const std::filesystem::path& file) : m_Game(game), m_Reach(game), m_File(file)
{
    if (!m_File)
        throw DriveException("Can't write " + file.string());
}

void Script::Run(const std::string& line)
{
    // The empty prefix replaces the default "# ", which marks lines not run.
    Note(line, "");
    m_Reach.Count(line);
    RunDriveLine(m_Game, line, std::cerr);
    m_Reach.Follow();
}

void Script::Note(std::string_view lines, std::string_view prefix)
{
    for (const std::string& line : Strings::Split(lines, "\n")) {
        m_File << prefix << line << '\n';
        // Notes count too, so "balances\ntree" adds two.
        ++m_LineCount;
    }
    m_File.flush();
}

} // namespace Testing
