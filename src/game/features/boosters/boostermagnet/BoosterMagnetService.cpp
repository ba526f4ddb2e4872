/*
 * Takes whole sets of equal tiles out of play. The three entry points check that the board is
 * ready and lead to `Use`, the one for ads by way of `UseMagnet`. `Use` then repeats two steps:
 * `InternalUseMagnet` picks a key tile and lists its set in the `Catch` without removing anything,
 * and `Take` removes what is listed. The `Catch` grows from set to set, so the second step must
 * cope with tiles that are already gone.
 */
#include "game/features/boosters/boostermagnet/BoosterMagnetService.h"

#include "game/features/board/mahjonggameboxtile/BoxTileExtension.h"
#include "game/utils/CollectionsUtils.h"

#include <ranges>

namespace Features::BoosterMagnet {
namespace {

using namespace MahjongGame;
using Game::Utils::CollectionsUtils::Shuffle;

constexpr int ReviveSets = 2;

void AppendEqual(DominoList& found, const DominoList& tiles, const MahjongDomino& key)
{
    std::ranges::copy_if(
        tiles, std::back_inserter(found), [&](const DominoPtr& tile) { return tile->IsSameDominoVisual(key); });
}

DominoList EqualTiles(const DominoList& tiles, const MahjongDomino& key)
{
    DominoList found;
    AppendEqual(found, tiles, key);
    return found;
}

/// A box's own queue comes before those of its inner boxes. A tile that is no box holds nothing.
void AppendQueued(DominoList& found, const MahjongDomino& box, const MahjongDomino& key)
{
    if (!box.BoxTileExtension)
        return;
    AppendEqual(found, box.BoxTileExtension->Dominoes(), key);
    for (const DominoPtr& inner : box.BoxTileExtension->Boxes())
        AppendQueued(found, *inner, key);
}

/// The tiles of the highest layer that holds more than boxes.
DominoList TopTiles(const DominoList& board)
{
    // One pass is enough: a higher tile empties the list and a lower one is skipped. Layers 1, 3,
    // 2, 3 leave the two tiles of layer 3.
    DominoList top;
    for (const DominoPtr& tile : board) {
        if (tile->BoxTileExtension || (!top.empty() && tile->LayerId < top.front()->LayerId))
            continue;
        if (!top.empty() && tile->LayerId > top.front()->LayerId)
            top.clear();
        top.push_back(tile);
    }
    return top;
}

} // namespace

void BoosterMagnetService::UseMagnet(Random* random, const Json& extraParams)
{
    // Payment comes last, so nothing is paid when no set can be completed.
    if (IsBoardReady() && !KeyTiles().empty() && m_Stock.TryPay(extraParams))
        Use(1, random ? *random : Random::Shared(), false);
}

void BoosterMagnetService::UseMagnetByAds()
{
    // The callback passes through the checks and the payment of `UseMagnet` again, as the board
    // may have changed by then.
    if (IsBoardReady() && !KeyTiles().empty())
        m_Stock.EarnByAds([this](const Json& place) { UseMagnet(nullptr, place); });
}

void BoosterMagnetService::UseMagnetRevive()
{
    // There is no check for a whole set here: without one, both use events still fire, with empty
    // lists.
    if (IsBoardReady())
        Use(ReviveSets, Random::Shared(), true);
}

void BoosterMagnetService::Use(int sets, Random& random, bool isRevive)
{
    OnMagnetUsedBeforeBoardUpdate.SafeInvoke();
    Catch taken;
    for (int set = 0; set < sets && InternalUseMagnet(taken, random); ++set) {
        OnBeforeCollect.SafeInvoke(taken.Board, isRevive);
        Take(taken);
    }
    m_Board.BoardUpdated();
    OnMagnetUsed.SafeInvoke(taken.Board, taken.Hand, isRevive);
}

DominoList BoosterMagnetService::KeyTiles() const
{
    const DominoList& hand = m_Board.MahjongHand().DominoesHand();
    DominoList keys = hand.empty() ? TopTiles(m_Board.Dominoes()) : DominoList{hand.back()};
    // When the hand's last tile cannot be completed, no key is left; the top layer is not tried in
    // its place.
    std::erase_if(keys, [this](const DominoPtr& key) { return !CanComplete(*key); });
    return keys;
}

int BoosterMagnetService::MissingCount(const MahjongDomino& key) const
{
    const auto held = EqualTiles(m_Board.MahjongHand().DominoesHand(), key).size();
    // With 3 needed and 1 held, 2 are missing. A hand that holds enough gives zero or less, which
    // `CanComplete` refuses.
    return m_Board.GetDominoTypeDestructionCount(key.Type) - static_cast<int>(held);
}

bool BoosterMagnetService::CanComplete(const MahjongDomino& key) const
{
    DominoList inPlay = EqualTiles(m_Board.Dominoes(), key);
    for (const DominoPtr& tile : m_Board.Dominoes())
        AppendQueued(inPlay, *tile, key);
    const int missing = MissingCount(key);
    // With 2 missing, one equal tile on the board and one in a box are just enough.
    return missing > 0 && missing <= std::ssize(inPlay);
}

/// Seeded games replay the draws: one shuffle of the key tiles, then one of the equal tiles on the board.
bool BoosterMagnetService::InternalUseMagnet(Catch& taken, Random& random) const
{
    DominoList keys = KeyTiles();
    if (keys.empty())
        return false;

    const DominoPtr key = Shuffle(keys, random).front();
    std::ranges::copy(Candidates(*key, random) | std::views::take(MissingCount(*key)), std::back_inserter(taken.Board));
    AppendEqual(taken.Hand, m_Board.MahjongHand().DominoesHand(), *key);
    return true;
}

DominoList BoosterMagnetService::Candidates(const MahjongDomino& key, Random& random) const
{
    DominoList candidates = EqualTiles(m_Board.Dominoes(), key);
    // The sort is stable, so the shuffle decides between tiles of one layer, while higher layers
    // still come first.
    std::ranges::stable_sort(Shuffle(candidates, random), std::greater(), &MahjongDomino::LayerId);

    for (const DominoPtr& box : m_Board.Dominoes()) {
        DominoList queued;
        AppendQueued(queued, *box, key);
        for (const DominoPtr& tile : queued) {
            // Its view starts at the box.
            tile->LayerId = box->LayerId;
            tile->Position = box->Position;
            candidates.push_back(tile);
        }
    }
    return candidates;
}

/// Skips what an earlier set has taken. Emptying the board completes the map there and then.
void BoosterMagnetService::Take(const Catch& taken)
{
    // Backwards means the newest set first, and within it the tiles out of boxes, then the lower
    // layers, then the higher ones.
    for (const DominoPtr& tile : taken.Board | std::views::reverse) {
        if (m_Board.TryForceRemoveDominoFromBoard(tile))
            tile->Collected = true;
    }
    // Walks a copy, so the loop does not depend on the board's own list staying unchanged during
    // the calls.
    for (const DominoPtr& tile : DominoList(m_Board.Dominoes())) {
        if (tile->BoxTileExtension)
            m_Boxes.CollectAndDestroyAllDominoesInBox(tile, taken.Board);
    }
    m_Board.MahjongHand().ForceFireDomino(taken.Hand);
}

} // namespace Features::BoosterMagnet
