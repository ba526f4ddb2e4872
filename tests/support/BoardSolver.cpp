/*
 * Plans the picks that clear a mahjong board, working on index tables instead of the live game.
 * The Solver constructor turns tiles, boxes and hand into pieces, kinds and a start position; tile
 * indices in m_Board, m_Pieces and Blockers must stay in step. Search then goes round by round:
 * BestMoves rates the legal picks that TryPick allows, Play turns each kept one into a new
 * position, and PlanOf maps the indices back to tiles. SolveBoard repeats this with a wider beam
 * until a plan clears the board.
 */
#include "support/BoardSolver.h"

#include "game/features/board/mahjonggameboxtile/BoxTileExtension.h"

#include <random>
#include <unordered_set>

namespace Testing {
namespace {

using namespace Features::MahjongGame;

// The comparisons are strict, so tiles that only share an edge don't cover each other: with a
// width of 2, an upper tile at x 0 and a lower one at x 2 fail at 2 < 2.
bool Covers(const MahjongDomino& upper, const MahjongDomino& lower)
{
    const Vector2Int upperEnd = upper.Position + upper.Size;
    const Vector2Int lowerEnd = lower.Position + lower.Size;
    return upper.LayerId > lower.LayerId && upper.Position.x < lowerEnd.x && lower.Position.x < upperEnd.x
        && upper.Position.y < lowerEnd.y && lower.Position.y < upperEnd.y;
}

/// A beam search: after every pick only the most promising positions are followed further.
class Solver {
public:
    Solver(IMahjongService& rules, const std::function<bool(const DominoPtr&)>& reachable) : m_Board(rules.Dominoes())
    {
        // Boxes must leave m_Board before anything is sized or indexed by it.
        const DominoList boxes = TakeBoxes();
        // Default seeded, so the same board gets the same hashes on every run.
        std::mt19937_64 hashes;
        m_Start.Blockers.resize(m_Board.size());
        for (const DominoPtr& tile : m_Board) {
            Piece piece{.Kind = KindOf(*tile, rules), .Hash = hashes()};
            for (std::size_t other = 0; other < m_Board.size(); ++other) {
                if (Covers(*tile, *m_Board[other])) {
                    piece.Beneath.push_back(other);
                    ++m_Start.Blockers[other];
                }
            }
            m_Pieces.push_back(std::move(piece));
        }
        // No pick lifts this extra blocker, so a refused tile stays covered for the whole plan and
        // ClearsBoard stays false. Tiles queued in boxes are added later and are not asked about.
        for (std::size_t tile = 0; tile < m_Board.size(); ++tile) {
            if (reachable && !reachable(m_Board[tile]))
                ++m_Start.Blockers[tile];
        }
        for (const DominoPtr& box : boxes)
            AddQueue(*box->BoxTileExtension, rules, hashes);
        for (const DominoPtr& tile : rules.MahjongHand().DominoesHand())
            ++m_Start.Held.at(KindOf(*tile, rules));
        m_Start.HandWeight = static_cast<int>(rules.MahjongHand().Weight());
    }

    BoardPlan Search(std::size_t width) const
    {
        // Holds the picks up to the latest match and stays empty if there was none. Later rounds
        // overwrite it with longer lists.
        std::vector<std::size_t> best;
        for (std::vector<Position> beam{m_Start}; !beam.empty();) {
            std::vector<Position> next;
            bool hasMatch = false;
            // Each move points into beam, so beam may be replaced only after all moves have been
            // played.
            for (const Move& move : BestMoves(beam, width)) {
                next.push_back(Play(move));
                const bool isMatch = move.HandWeight < move.From->HandWeight;
                // Moves come best score first, so the first match of a round is its best one; the
                // exchange keeps the others from replacing it.
                if (isMatch && !std::exchange(hasMatch, true))
                    best = next.back().Picks;
            }
            // Every position of a round has the same number of picks, so looking at the first is
            // enough.
            if (!next.empty() && next.front().Picks.size() == m_Board.size())
                return PlanOf(next.front().Picks);
            beam = std::move(next);
        }
        return PlanOf(best);
    }

private:
    struct Piece {
        std::size_t Kind = 0;
        std::uint64_t Hash = 0;
        // Indices of the tiles whose blocker count drops by one when this tile is picked.
        std::vector<std::size_t> Beneath;
    };

    struct Kind {
        DominoKeyStruct Key;
        int ClearCount = 0;
        int Weight = 0;
    };

    struct Position {
        /// Per tile, how many picks it waits for; far too many once it has been picked.
        std::vector<int> Blockers;
        /// Per kind, how many tiles the hand holds.
        std::vector<int> Held;
        std::vector<std::size_t> Picks;
        // The XOR of the hashes of all picked tiles, so the order of the picks doesn't change it.
        std::uint64_t Hash = 0;
        int HandWeight = 0;
        int Uncovered = 0;
    };

    struct Move {
        const Position* From = nullptr;
        std::size_t Tile = 0;
        int HandWeight = 0;
        int Score = 0;
    };

    /// The eighth slot is not counted on: it is gone once it has been used.
    static constexpr int HandSize = MahjongConstants::DefaultHandSize;
    // Has to be large, because a picked tile from a box can still be counted down by later picks
    // from the box's places and must not come near zero again.
    static constexpr int Taken = 1'000'000;
    /// A free slot in the hand is worth this many covers lifted.
    static constexpr int SlotValue = 6;

    DominoList TakeBoxes()
    {
        const auto found =
            std::ranges::stable_partition(m_Board, [](const DominoPtr& tile) { return !tile->BoxTileExtension; });
        const DominoList boxes(found.begin(), found.end());
        m_Board.erase(found.begin(), found.end());
        return boxes;
    }

    /// Each pick from a box's places, of what lies there now or comes later, lets one more of its queue out.
    void AddQueue(const Features::MahjongGameBoxTile::BoxTileExtension& box, const IMahjongService& rules,
        std::mt19937_64& hashes)
    {
        std::vector<std::size_t> onPlaces;
        for (std::size_t tile = 0; tile < m_Board.size(); ++tile) {
            const auto isItsPlace = [&](const DominoPtr& place) {
                return place->Position == m_Board[tile]->Position && place->LayerId == m_Board[tile]->LayerId;
            };
            if (std::ranges::any_of(box.Positions(), isItsPlace))
                onPlaces.push_back(tile);
        }

        // With tiles a and b on the places and q1 and q2 queued, q1 starts with 1 blocker and q2
        // with 2. Picking a frees q1 and leaves q2 at 1; picking b or q1 next frees q2.
        int waitsFor = 0;
        for (const DominoPtr& tile : box.Dominoes()) {
            // The index is the one the queued tile gets when it is appended below, so this must
            // run before the push.
            for (const std::size_t earlier : onPlaces)
                m_Pieces[earlier].Beneath.push_back(m_Board.size());
            onPlaces.push_back(m_Board.size());
            m_Board.push_back(tile);
            m_Pieces.push_back({.Kind = KindOf(*tile, rules), .Hash = hashes()});
            m_Start.Blockers.push_back(++waitsFor);
        }
    }

    // Finds or adds the kind. Held grows together with m_Kinds, so a kind's index is valid in
    // both, also for kinds that only the hand holds.
    std::size_t KindOf(const MahjongDomino& tile, const IMahjongService& rules)
    {
        const auto found = std::ranges::find(m_Kinds, tile.Key(), &Kind::Key);
        if (found != m_Kinds.end())
            return static_cast<std::size_t>(found - m_Kinds.begin());
        m_Kinds.push_back({tile.Key(), rules.GetDominoTypeDestructionCount(tile.Type), tile.Weight});
        m_Start.Held.push_back(0);
        return m_Kinds.size() - 1;
    }

    std::optional<Move> TryPick(const Position& from, std::size_t tile) const
    {
        const Piece& piece = m_Pieces[tile];
        const Kind& kind = m_Kinds[piece.Kind];
        int weight = from.HandWeight + kind.Weight;
        // Exactly HandSize passes here, since the pick may complete a match. With a weight of 1, a
        // clear count of 3 and two held, a hand at HandSize - 1 rises to HandSize and then falls
        // to HandSize - 3. Without a match the second check refuses it.
        if (weight > HandSize)
            return std::nullopt;
        if (from.Held[piece.Kind] + 1 == kind.ClearCount)
            weight -= kind.ClearCount * kind.Weight;
        if (weight >= HandSize)
            return std::nullopt;

        // Counts the kinds in the hand, plus one if this tile brings a new kind: with Held 2, 0,
        // 1, picking the second kind gives 3. A new kind of weight 1 therefore costs two slot
        // values, a held one only one.
        const auto heldKinds = std::ssize(from.Held) - std::ranges::count(from.Held, 0) + (from.Held[piece.Kind] == 0);
        const auto score = from.Uncovered + std::ssize(piece.Beneath) - SlotValue * (weight + heldKinds);
        return Move{&from, tile, weight, static_cast<int>(score)};
    }

    std::vector<Move> BestMoves(const std::vector<Position>& beam, std::size_t width) const
    {
        std::vector<Move> moves;
        std::unordered_set<std::uint64_t> reached;
        for (const Position& from : beam) {
            for (std::size_t tile = 0; tile < m_Pieces.size(); ++tile) {
                // Blockers can fall below zero for queued tiles, as more picks may count them down
                // than they wait for.
                const auto move = from.Blockers[tile] <= 0 ? TryPick(from, tile) : std::nullopt;
                // Positions that picked the same tiles in another order are followed only once;
                // the first one met is kept.
                if (move && reached.insert(from.Hash ^ m_Pieces[tile].Hash).second)
                    moves.push_back(*move);
            }
        }
        // The stable sort keeps ties in beam order, so plans are repeatable.
        std::ranges::stable_sort(moves, std::greater(), &Move::Score);
        moves.resize(std::min(moves.size(), width));
        return moves;
    }

    Position Play(const Move& move) const
    {
        const Piece& piece = m_Pieces[move.Tile];
        Position position = *move.From;
        position.Blockers[move.Tile] = Taken;
        for (const std::size_t lower : piece.Beneath)
            --position.Blockers[lower];
        if (++position.Held[piece.Kind] == m_Kinds[piece.Kind].ClearCount)
            position.Held[piece.Kind] = 0;
        position.Picks.push_back(move.Tile);
        position.Hash ^= piece.Hash;
        position.HandWeight = move.HandWeight;
        // Adds the same amount that TryPick counted in the score, so later scores build on it.
        position.Uncovered += static_cast<int>(piece.Beneath.size());
        return position;
    }

    BoardPlan PlanOf(const std::vector<std::size_t>& picks) const
    {
        // An empty board counts as cleared by no picks at all.
        BoardPlan plan{.ClearsBoard = picks.size() == m_Board.size()};
        for (const std::size_t tile : picks)
            plan.Picks.push_back(m_Board[tile]);
        return plan;
    }

    DominoList m_Board;
    std::vector<Piece> m_Pieces;
    std::vector<Kind> m_Kinds;
    Position m_Start;
};

} // namespace

BoardPlan SolveBoard(IMahjongService& rules, std::size_t widest, const std::function<bool(const DominoPtr&)>& reachable)
{
    const Solver solver(rules, reachable);
    BoardPlan plan;
    // The default tries widths 8, 64, 512 and 4096, so easy boards finish on a cheap pass. If none
    // wins, the plan of the widest pass is returned; below 8 nothing is searched and the plan is
    // empty.
    for (std::size_t width = 8; width <= widest && !plan.ClearsBoard; width *= 8)
        plan = solver.Search(width);
    return plan;
}

} // namespace Testing
