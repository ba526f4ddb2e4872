#pragma once

#include "game/editor/mapbot/MapBotCombinationSelectRules.h"
#include "game/features/board/mahjonggame/IMahjongService.h"

namespace Features::MapBot {

using DominoGroups = OrderedMap<MahjongGame::DominoKeyStruct, DominoList>;

/// Decides which set the bot collects next. An answer is a pick list: the set's tiles, each after those that cover it.
/// It is empty when there is nothing to collect. The bot sees only tiles that show, and only those in its window.
class MapBotTopPriorityCombination {
public:
    MapBotTopPriorityCombination(MahjongGame::IMahjongService& board, const MapBotConfig& config, Random& random)
        : m_Board(board), m_Config(config), m_Random(random)
    {
    }

    /// The free tiles of the window, in board order.
    DominoList FreeTiles() const;
    /// The same by key, highest layer first.
    DominoGroups FreeGroups() const;
    /// The room in the hand, by weight.
    std::int64_t FreeWeight() const { return m_Board.MahjongHand().Size - m_Board.MahjongHand().Weight(); }

    /// A complete free set if one fits into the hand, else one to dig out.
    DominoList GetTopPriorityCombination(const DominoGroups& freeGroups);
    /// A way to complete a group in the hand.
    DominoList GetTopPriorityCombinationByHand();

private:
    std::vector<DominoList> GetCollectableFullCombinations(const DominoGroups& freeGroups) const;
    std::vector<DominoList> GetPartCombinations(const DominoGroups& groups, bool areInHand) const;
    void GetPossibleCombinations(
        const std::vector<DominoList>& candidateSets, const DominoList& base, std::vector<DominoList>& pickLists) const;
    DominoList ChoosePartCombination(const std::vector<DominoList>& pickLists);
    void GetPath(const MahjongGame::MahjongDomino& tile, DominoList& accumulated) const;
    bool IsDominoVisible(const MahjongGame::MahjongDomino& tile) const;
    DominoList TilesInWindow(const std::function<bool(const MahjongGame::MahjongDomino&)>& wanted) const;
    std::span<const MahjongGame::MahjongLayer> LayersAbove(const MahjongGame::MahjongDomino& tile) const;

    MahjongGame::IMahjongService& m_Board;
    const MapBotConfig& m_Config;
    Random& m_Random;
};

} // namespace Features::MapBot
