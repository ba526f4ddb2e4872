#pragma once

#include "game/features/board/mahjonggame/MahjongConstants.h"
#include "game/features/board/mahjonggame/MahjongDominoMap.h"
#include "game/features/board/mahjonggame/MahjongHand.h"
#include "game/features/board/mahjonggame/MahjongLayer.h"

namespace Features::MahjongGame {

struct MahjongDominoTypeConfig {
    std::string Name;
    /// How many equal tiles clear together.
    int Count = 0;
};

/// The rules of the layered board. It knows no views: everything else follows it through its events.
class IMahjongService {
public:
    virtual ~IMahjongService() = default;

    /// The hand is full after a click; `OnMapFailed` follows.
    Event<> OnHandOverflow;
    /// The board is empty. Raised again by every update of an empty board.
    Event<> OnMapCompleted;
    Event<> OnMapFailed;
    /// A click was accepted; nothing has changed yet.
    Event<DominoPtr> OnBeforeClick;
    /// The tile is in the hand, or cleared, and the locks are up to date.
    Event<DominoPtr> OnAfterClick;
    /// The tile is about to be taken off the board by force.
    Event<DominoPtr> OnForceRemove;
    /// With the board's own list, which a subscriber may change for the next, and the size of the grid.
    Event<DominoList, Vector2Int> OnMapLoaded;
    /// With the board's own list.
    Event<DominoList> OnBoardUpdated;

    /// An animation that changes the board is running, and clicks are refused.
    virtual bool IsBusy() const = 0;
    virtual void SetIsBusy(bool isBusy) = 0;
    /// The map is over or paused. That alone refuses no click.
    virtual bool IsGameStopped() const = 0;

    virtual class MahjongHand& MahjongHand() = 0;
    /// By layer id, from the bottom.
    virtual std::vector<MahjongLayer>& Layers() = 0;
    /// Copy the list before doing anything that changes the board.
    virtual const DominoList& Dominoes() const = 0;

    virtual std::vector<std::string> GetAllDominoTypes() const = 0;
    /// -1 for a type that nobody registered.
    virtual int GetDominoTypeDestructionCount(const std::string& type) const = 0;
    virtual void Init(DominoTypeCounts rules) = 0;
    /// The first registration of a name wins.
    virtual void RegisterDominoType(const MahjongDominoTypeConfig& config) = 0;

    /// Plays on clones of the map's tiles. Throws `InvalidMapException` before changing anything.
    virtual void StartGame(const MahjongDominoMap& map) = 0;
    /// Only replaces the list; follow it with `BoardUpdated`.
    virtual void SetNewDominoes(DominoList tiles) = 0;
    /// Throws when the tile's place is outside the started map's grid or layers.
    virtual void AddDominoToBoard(DominoPtr tile) = 0;
    /// False when the tile is not on the board.
    virtual bool TryForceRemoveDominoFromBoard(DominoPtr tile) = 0;
    virtual void RemoveDominoFromBoard(DominoPtr tile) = 0;

    virtual void PauseGame() = 0;
    virtual void UnpauseGame() = 0;

    /// Moves a free tile into the hand. False, with nothing changed, when that is not allowed now.
    virtual bool Click(DominoPtr tile) = 0;
    /// Works the layers and locks out anew after tiles were changed from outside.
    virtual void BoardUpdated() = 0;
    /// Without click events or an overflow check.
    virtual void AddDominoToHandImmediately(DominoPtr tile) = 0;
};

} // namespace Features::MahjongGame
