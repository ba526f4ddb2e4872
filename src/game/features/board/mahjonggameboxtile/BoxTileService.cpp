/*
 * Makes boxes work on the board and during map generation. An extender hands the queued tiles to
 * the generator so that they get filled like others. In play, each click or board update runs
 * ProcessBoxes, which lets every unlocked box put inner boxes and queued tiles onto free places
 * and removes boxes that are empty. Passes repeat while a released or removed box may have opened
 * the way for another. Init has to run first, since it registers the tile type and makes the
 * subscriptions.
 */
#include "game/features/board/mahjonggameboxtile/BoxTileService.h"

#include "game/features/board/mahjonggameboxtile/BoxTileConstants.h"

#include <ranges>

namespace Features::MahjongGameBoxTile {
namespace {

using namespace MahjongGame;

// Caps the tiles that one box releases in one go.
constexpr int MaxAttempts = 100;
/// More than any hand holds.
constexpr int BoxWeight = 100;

/// Lets the generator fill the boxes' queues.
class BoxTileMapDominoesExtender final : public MahjongMapGenerator::IMapDominoesExtender {
public:
    int Priority() const override { return 0; }

    DominoList GetAdditionalDominoes(const MahjongDominoMap& map) override
    {
        // The weights are set here as a side effect, on the map's own tiles.
        WeighBoxes(map.Dominoes);
        return BoxTileHelper::GetQueuedDominoes(map.Dominoes);
    }

    DominoList GetAdditionalFreeDominoes(const MahjongDominoMap& map, int, const std::string&) override
    {
        DominoList queued = BoxTileHelper::GetQueuedDominoes(map.Dominoes);
        // Keeps only tiles that nobody has filled: both the id and the type must still be the
        // placeholder's.
        std::erase_if(queued, [](const DominoPtr& tile) {
            return tile->Id != MahjongDomino::PlaceholderId
                || tile->Type != MahjongDominoDefaultConstants::NoneTileName;
        });
        return queued;
    }

private:
    static void WeighBoxes(const DominoList& tiles)
    {
        for (const DominoPtr& tile : tiles) {
            if (tile->BoxTileExtension) {
                tile->Weight = BoxWeight;
                // Inner boxes come onto the board later and need the weight as well.
                WeighBoxes(tile->BoxTileExtension->Boxes());
            }
        }
    }
};

bool IsBox(const DominoPtr& tile)
{
    return tile->BoxTileExtension && tile->Type == BoxTileConstants::TileType;
}

} // namespace

BoxTileService::BoxTileService(
    IMahjongService& mahjongService, MahjongMapGenerator::IMahjongMapGeneratorService& generator, Logger logger)
    : m_MahjongService(mahjongService), m_MahjongMapGeneratorService(generator), m_Logger(std::move(logger))
{
}

void BoxTileService::Init()
{
    m_MahjongMapGeneratorService.AddMapDominoesExtender(std::make_shared<BoxTileMapDominoesExtender>());
    m_MahjongService.RegisterDominoType({BoxTileConstants::TileType, 1});
    m_MahjongService.OnAfterClick.Subscribe(this, &BoxTileService::ProcessBoxes);
    m_MahjongService.OnBoardUpdated.Subscribe(this, &BoxTileService::ProcessBoxes);
}

void BoxTileService::CollectAndDestroyAllDominoesInBox(const DominoPtr& box, const DominoList& tiles)
{
    const auto contents = box->BoxTileExtension;
    if (!contents)
        return;

    // Goes from the end of `tiles`. The erase doubles as a test: tiles that aren't in this box's
    // queue yield 0 and are left for the inner boxes or ignored.
    for (const DominoPtr& tile : tiles | std::views::reverse) {
        if (tile->Collected || std::erase(contents->Dominoes(), tile) == 0)
            continue;
        tile->Collected = true;
        OnTileInBoxDestroyed.SafeInvoke(tile);
    }
    // Iterates over a copy, as handlers of the event may change the box.
    for (const DominoPtr& inner : DominoList(contents->Boxes()))
        CollectAndDestroyAllDominoesInBox(inner, tiles);
}

void BoxTileService::ProcessBoxes()
{
    // The exchange clears the flag for each pass, so there is at least one, and another follows
    // only if a box asks for it.
    for (bool needsPass = true; std::exchange(needsPass, false);) {
        DominoList boxes;
        // Copied first, because ProcessBox adds tiles to the board and removes boxes from it.
        std::ranges::copy_if(m_MahjongService.Dominoes(), std::back_inserter(boxes), IsBox);
        for (const DominoPtr& box : boxes)
            needsPass |= ProcessBox(box);
    }
}

bool BoxTileService::ProcessBox(const DominoPtr& box)
{
    BoxTileExtension& contents = *box->BoxTileExtension;
    bool hasReleasedBox = false;
    if (box->Unlocked) {
        // Both lists are complete before anything is placed, so every place is judged against the
        // board as it was.
        DominoList released = CollectBoxes(contents);
        hasReleasedBox = !released.empty();
        CollectDominoes(contents, released);

        for (const DominoPtr& tile : released)
            m_MahjongService.AddDominoToBoard(tile);
        if (!released.empty())
            OnNewDominoesCreated.SafeInvoke(box, released);
    }
    // This also applies to a covered box: one emptied without being unlocked is removed too. A
    // released inner box asks for another pass, since it wasn't on this pass's list.
    if (contents.IsCanDequeueDomino() || contents.IsCanDequeueBoxes())
        return hasReleasedBox;

    m_MahjongService.RemoveDominoFromBoard(box);
    OnBoxDestroyed.SafeInvoke(box);
    // A box that this one covered would otherwise wait for a click that can't come.
    return hasReleasedBox || !IsAnyTileFree();
}

DominoList BoxTileService::CollectBoxes(BoxTileExtension& contents) const
{
    DominoList released;
    for (const DominoPtr& inner : contents.Boxes() | std::views::reverse) {
        if (IsFree(*inner))
            released.push_back(inner);
    }
    // Erased only now, as erasing during the loop above would invalidate its iterators.
    for (const DominoPtr& inner : released)
        std::erase(contents.Boxes(), inner);
    return released;
}

void BoxTileService::CollectDominoes(BoxTileExtension& contents, DominoList& released) const
{
    DominoList places = contents.Positions();
    // Fills lower layers first, then smaller y, then smaller x: on layer 0 the place at x 4 goes
    // before x 6, and both before any place on layer 1.
    std::ranges::stable_sort(places, {},
        [](const DominoPtr& place) { return std::tuple(place->LayerId, place->Position.y, place->Position.x); });

    int attemptsLeft = MaxAttempts;
    // Each place gets at most one tile per call. With three places, the second occupied, and two
    // queued tiles, the first and third are filled.
    for (auto next = places.begin(); next != places.end() && contents.IsCanDequeueDomino(); ++next) {
        // After 100 released tiles the next step logs and stops; those already in `released` still
        // reach the board.
        if (attemptsLeft-- == 0) {
            m_Logger.Error("[BoxTileService]: Too many attempts! (m: 'CollectDominoes', l: ~133)");
            return;
        }
        next = std::find_if(next, places.end(), [this](const DominoPtr& place) { return IsFree(*place); });
        // Has to leave here, as the loop's increment must not move past the end.
        if (next == places.end())
            return;

        const DominoPtr tile = contents.TryDequeueDomino();
        tile->LayerId = (*next)->LayerId;
        tile->Position = (*next)->Position;
        released.push_back(tile);
    }
}

bool BoxTileService::IsFree(const MahjongDomino& place) const
{
    // LayerId must be the index of an existing layer; the cast turns a negative one into a huge
    // index.
    const MahjongLayer& layer = m_MahjongService.Layers().at(static_cast<std::size_t>(place.LayerId));
    return !layer.IsSectorOccupied(place.Position, BoxTileConstants::PlaceSize);
}

bool BoxTileService::IsAnyTileFree() const
{
    // Boxes don't count, even unlocked ones, since the question is whether the player has a tile
    // left to click.
    return std::ranges::any_of(
        m_MahjongService.Dominoes(), [](const DominoPtr& tile) { return tile->Unlocked && !tile->BoxTileExtension; });
}

} // namespace Features::MahjongGameBoxTile
