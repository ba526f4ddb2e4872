#pragma once

#include "support/GameDriver.h"

#include <map>

namespace Testing {

/// What a run has reached of the game, by count: each screen that came up and each popup that showed, by name, and
/// each command of the script other than taps, drags and waits.
class Reach {
public:
    explicit Reach(GameDriver& game) : m_Game(game) {}
    Reach(const Reach&) = delete;

    /// Listens to a game that started since the last call.
    void Follow();
    /// A line of the script, before it runs.
    void Count(std::string_view line);

    /// How many screens have come up since the run began.
    int ScreensShown() const { return m_ScreensShown; }

    /// One line a kind: "screens: Lobby 12, MahjongGame 40; popups: …; commands: …".
    std::string Describe() const;

private:
    GameDriver& m_Game;
    int m_FollowedStart = 0;
    std::unique_ptr<Owner> m_Listening;
    int m_ScreensShown = 0;
    std::map<std::string, int> m_Screens;
    std::map<std::string, int> m_Popups;
    std::map<std::string, int> m_Commands;
};

} // namespace Testing
