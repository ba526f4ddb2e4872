/*
 * Holds the rules of a running map: which tiles lie on the board, which of them are covered, and
 * when the map is won or lost. m_Dominoes is the source of truth; m_Layers and the Unlocked flags
 * are derived from it and must be brought up to date after each change. Click does so for the
 * tiles it affects, the other paths rebuild everything through UpdateLayersAndLocks. A click
 * passes from the board to the hand, then to the completion and overflow checks.
 */
#include "game/features/board/mahjonggame/MahjongService.h"

#include "game/features/board/mahjonggameboxtile/BoxTileExtension.h"

namespace Features::MahjongGame {
namespace {

// A tile is locked when any higher layer has a tile over part of its footprint; neighbours on its
// own layer don't matter. With three layers, a tile on layer 0 looks at 1 and then 2, stopping at
// the first cover.
void UpdateLock(MahjongDomino& tile, const std::vector<MahjongLayer>& layers)
{
    tile.Unlocked = true;
    for (auto above = static_cast<std::size_t>(tile.LayerId) + 1; tile.Unlocked && above < layers.size(); ++above)
        tile.Unlocked = !layers[above].IsSectorOccupied(tile.Position, tile.Size);
}

// Two rectangles overlap when each begins before the other ends, on both axes. Tiles 2 wide at x 0
// and x 2 only touch: 0 + 2 is not more than 2. The 64-bit sum can't overflow.
bool SharesACell(const MahjongDomino& a, const MahjongDomino& b)
{
    const auto before = [](int start, int length, int other) { return std::int64_t{start} + length > other; };
    return before(a.Position.x, a.Size.x, b.Position.x) && before(b.Position.x, b.Size.x, a.Position.x)
        && before(a.Position.y, a.Size.y, b.Position.y) && before(b.Position.y, b.Size.y, a.Position.y);
}

} // namespace

void MahjongService::RegisterDominoType(const MahjongDominoTypeConfig& config)
{
    m_DominoTypesCount.try_emplace(config.Name, config.Count);
}

void MahjongService::StartGame(const MahjongDominoMap& map)
{
    // Comes before any change, so if it throws, the map in progress stays as it was.
    ValidateGrid(map);

    m_IsBusy = false;
    m_IsGameStopped = false;
    m_MahjongHand.Size = MahjongConstants::DefaultHandSize;
    m_MahjongHand.SetDominoesHand({});

    // A subscriber may let go of the map.
    const Vector2Int size = map.Size;
    m_Dominoes = CloneAll(map.Dominoes);
    const int topLayer = MahjongGameBoxTile::BoxTileHelper::GetMaxLayerIdInDominoes(m_Dominoes);
    // Layer ids start at 0, so a top layer of 3 needs four layers.
    m_Layers.assign(static_cast<std::size_t>(topLayer) + 1, MahjongLayer(size));
    UpdateLayersAndLocks();

    OnMapLoaded.SafeInvoke(m_Dominoes, size);
}

void MahjongService::AddDominoToBoard(DominoPtr tile)
{
    if (IsOnBoard(tile))
        return;
    // LayerOf throws for a layer the map didn't have; the board never grows one for a new tile.
    // Both checks come before the list changes.
    if (!IsSectorInside(tile->Position, tile->Size, LayerOf(*tile).Size()))
        throw ArgumentOutOfRangeException(Format("A tile at {0} would reach outside the grid", tile->Position));

    m_Dominoes.push_back(std::move(tile));
    UpdateLayersAndLocks();
}

bool MahjongService::TryForceRemoveDominoFromBoard(DominoPtr tile)
{
    if (!IsOnBoard(tile))
        return false;
    // Subscribers still find the tile on the board. Should one of them remove it, the call below
    // finds nothing and completion isn't checked twice.
    OnForceRemove.SafeInvoke(tile);
    RemoveDominoFromBoard(tile);
    return true;
}

void MahjongService::RemoveDominoFromBoard(DominoPtr tile)
{
    if (TakeOffBoard(tile))
        CheckCompletion();
}

bool MahjongService::Click(DominoPtr tile)
{
    if (!CanClick(tile))
        return false;

    const std::size_t tileCount = m_Dominoes.size();
    OnBeforeClick.SafeInvoke(tile);
    // A swap has put another tile on the board, and has given this one a place whose cells may be another's by now.
    const bool wasSwapped = m_Dominoes.size() != tileCount;

    // The hand's events fire while the tile is off the list but its cells are still filled and the
    // locks are old.
    std::erase(m_Dominoes, tile);
    m_MahjongHand.AddToHand(tile, false);
    if (wasSwapped) {
        UpdateLayersAndLocks();
    } else {
        LayerOf(*tile).SetOccupiedPlaces(tile, false);
        // The other tiles' locks hold: every change to the board but a click works them all out.
        for (const DominoPtr& other : m_Dominoes) {
            if (SharesACell(*other, *tile))
                UpdateLock(*other, m_Layers);
        }
    }
    OnAfterClick.SafeInvoke(tile);

    // The hand has already cleared complete groups, so a tile that fills the last slot and
    // completes a group doesn't lose the map.
    CheckCompletion();
    CheckOverflow();
    return true;
}

void MahjongService::BoardUpdated()
{
    UpdateLayersAndLocks();
    CheckCompletion();
    OnBoardUpdated.SafeInvoke(m_Dominoes);
}

void MahjongService::AddDominoToHandImmediately(DominoPtr tile)
{
    const bool wasOnBoard = TakeOffBoard(tile);
    m_MahjongHand.AddToHand(tile, true);
    // Only now: completion starts the next map, whose fresh hand must not get this tile.
    if (wasOnBoard)
        CheckCompletion();
}

bool MahjongService::IsOnBoard(const DominoPtr& tile) const
{
    return std::ranges::find(m_Dominoes, tile) != m_Dominoes.end();
}

bool MahjongService::CanClick(const DominoPtr& tile) const
{
    // Board membership is tested before the tile's members are read. Active and CanCollect differ
    // for heavy tiles: with a Size of 7 and a weight of 6 the hand is active, yet a tile of weight
    // 2 is refused.
    return !m_IsBusy && IsOnBoard(tile) && tile->Unlocked && !tile->BoxTileExtension && m_MahjongHand.Active()
        && m_MahjongHand.CanCollect(*tile);
}

MahjongLayer& MahjongService::LayerOf(const MahjongDomino& tile)
{
    if (tile.LayerId < 0 || tile.LayerId >= std::ssize(m_Layers))
        throw ArgumentOutOfRangeException(Format("The board has no layer {0}", tile.LayerId));
    return m_Layers[static_cast<std::size_t>(tile.LayerId)];
}

bool MahjongService::TakeOffBoard(const DominoPtr& tile)
{
    if (std::erase(m_Dominoes, tile) == 0)
        return false;
    UpdateLayersAndLocks();
    return true;
}

void MahjongService::UpdateLayersAndLocks()
{
    for (MahjongLayer& layer : m_Layers)
        layer.Reset();
    // All tiles are placed before any lock is worked out, because a lock depends on the layers
    // above, whatever the order of the list.
    for (const DominoPtr& tile : m_Dominoes)
        LayerOf(*tile).SetOccupiedPlaces(tile, true);
    UpdateLocks();
}

void MahjongService::UpdateLocks()
{
    for (const DominoPtr& tile : m_Dominoes)
        UpdateLock(*tile, m_Layers);
}

void MahjongService::CheckCompletion()
{
    if (!m_Dominoes.empty())
        return;
    // Set before the event, so that a subscriber who starts the next map gets the flag cleared by
    // StartGame and it stays cleared.
    m_IsGameStopped = true;
    OnMapCompleted.SafeInvoke();
}

void MahjongService::CheckOverflow()
{
    // The map is lost as soon as the hand is full, not when a tile no longer fits.
    if (m_MahjongHand.Active())
        return;
    OnHandOverflow.SafeInvoke();
    OnMapFailed.SafeInvoke();
}

} // namespace Features::MahjongGame
