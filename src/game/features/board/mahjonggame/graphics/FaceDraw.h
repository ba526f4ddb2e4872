#pragma once

#include "engine/core/Random.h"
#include "game/features/board/mahjonggame/graphics/MahjongGameGraphicsRecords.h"

#include <span>

namespace Features::MahjongGame {

/// The weighted draw of one level's "Normal" faces. Colour groups take turns, so that a level's faces are easy
/// to tell apart. The number and order of its random draws are a contract: a seed always gives the same faces.
class FaceDraw {
public:
    /// Takes the level's seed from one value of each generator, then groups and shuffles the faces.
    FaceDraw(std::span<Random> randoms, const std::vector<GraphicsFactoryInfoItem>& faces,
        const MahjongGraphicsFactoryIconsSelectionRemoteConfig& selection);

    bool HasGroups() const { return !m_Groups.empty(); }

    /// Group after group. The pointers last until `Take`.
    std::vector<MahjongGameWeightedSelectionDomino*> Unprocessed();

    void ReduceWeights(const std::vector<GraphicsFactoryInfoItem>& previousLevel, float multiplier);

    /// No face twice, and so fewer than `count` when they run out.
    std::vector<GraphicsFactoryInfoItem> Take(std::size_t count);

private:
    using Group = std::vector<MahjongGameWeightedSelectionDomino>;

    GraphicsFactoryInfoItem TakeFrom(Group& group);

    Random m_Random;
    std::vector<Group> m_Groups;
};

} // namespace Features::MahjongGame
