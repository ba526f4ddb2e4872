#pragma once

#include "engine/core/Random.h"
#include "support/GameDriver.h"

namespace Testing {

using Names = std::vector<std::string_view>;

/// A player who taps as fast as possible through the popups at the end of a level.
class WildTaps {
public:
    explicit WildTaps(GameDriver& game) : m_Game(game) {}

    /// Many taps in each frame that shows one of the popups, anywhere and on those buttons; never near `spared`.
    /// Ends once none of them is left and no popup is open, on the board or in the lobby. Gives the number of levels
    /// that started meanwhile.
    int Through(const Names& popups, const Names& buttons, std::string_view spared = "nothing");

private:
    std::vector<QPointF> PlacesToTap(const Names& buttons);
    bool HasPopups() const;

    GameDriver& m_Game;
    Random m_Chance{1};
};

} // namespace Testing
