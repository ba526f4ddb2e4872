#pragma once

#include "Reach.h"
#include "support/GameDriver.h"

#include <fstream>

namespace Testing {

/// The only way in which a run touches the game. Each line is on the disk before it runs, so a crash leaves them all.
class Script {
public:
    Script(GameDriver& game, const std::filesystem::path& file);

    void Run(const std::string& line);
    /// Writes down without running.
    void Note(std::string_view lines, std::string_view prefix = "# ");
    int LineCount() const { return m_LineCount; }
    /// What the lines have reached of the game so far.
    Reach& Reached() { return m_Reach; }

private:
    GameDriver& m_Game;
    Reach m_Reach;
    std::ofstream m_File;
    int m_LineCount = 0;
};

} // namespace Testing
