#pragma once

#include "game/features/board/mahjonggame/IMahjongGameSystem.h"
#include "game/features/board/mahjonggame/IMahjongService.h"
#include "game/features/board/mahjonggame/views/MahjongGameHand.h"

#include <map>

namespace Features::MahjongGame {

class IMahjongGameGraphicsFactory;

/// Shows the board: one button per tile, on a grid of cells, with one parent per layer.
class MahjongGameZone : public Component {
    Q_OBJECT
    FIELD(SceneTemplate, domino, m_Domino)
    FIELD(SceneObject, dominoHolder, m_DominoHolder)
    FIELD(SceneObject, boardHolder, m_BoardHolder)
    FIELD(Ref<MahjongGameHand>, hand, m_MahjongGameHand)
    FIELD(QPointF, offsetSize, m_OffsetSize)
    FIELD(float, maxCellSize, m_MaxCellSize)
    OPTIONAL_FIELD(float, spacing, m_Spacing, 0)

public:
    /// With the zone's own list, when a new board has its buttons.
    Event<DominoButtonList> OnAllDominoesSpawned;

    void Construct(IMahjongService& mahjongService, IMahjongGameSystem& mahjongGameSystem,
        IMahjongGameGraphicsFactory& graphicsFactory);

    /// The buttons on the board, in the order of their creation. Whoever takes one away removes it from here.
    DominoButtonList& DominoButtons();
    /// The button of that very tile object, if it is on the board.
    DominoButtonRef FindButton(const DominoPtr& tile);
    const SceneObject& BoardHolder() const { return m_BoardHolder; }
    /// How far each layer is drawn from the one below.
    QPointF OffsetSize() const { return m_OffsetSize; }

    /// While the condition holds, a newly loaded map does not replace the board on the screen.
    void AddMapLoadAwaiter(std::function<bool()> condition);

    /// The cell at the tile's position; empty when the grid has none.
    SceneObject TryGetDominoParent(const MahjongDomino& tile) const;
    /// Throws when the tile has no cell.
    DominoButtonRef AddDominoButton(DominoPtr tile, bool updateSibling);
    /// Moves the button into its tile's layer, where it is on the screen; one held back stays unseen, where it waits.
    void SetParentOfDominoButton(const DominoButtonRef& button);
    /// Keeps the button unseen, as a hidden tile, until `PutOut`: it waits beside the layers, in their place, so that
    /// its position there is its position in the layer. A tile hidden in its layer would keep a node of Qt's for good
    /// once it shows again, which every frame walks.
    void HoldBack(const DominoButtonRef& button);
    bool IsHeldBack(const DominoButtonRef& button) const;
    /// Puts a button that was held back into its layer, drawn in its tile's order there; does nothing to any other.
    void PutOut(const DominoButtonRef& button);
    /// As `PutOut` for each of those held back, with each layer that takes some put in drawing order once.
    void PutOut(const DominoButtonList& buttons);
    /// Shifts the button by its layer's offset and gives it the size of its footprint.
    void UpdateDominoRect(const DominoButtonRef& button);
    /// Where the tile's button rests, inside its layer: the top left corner. Empty without a cell or a layer.
    std::optional<QPointF> RestingPosition(const MahjongDomino& tile) const;
    void UpdateSiblingIndex(const DominoButtonRef& button);
    void UpdateSiblingIndexesAtLayer(int layer);
    /// Removes a tile's button with its "Win" animation.
    Task<> DestroyDomino(DominoPtr tile);

protected:
    void OnStart() override { AddListeners(); }

    /// The subscriptions end with the zone.
    virtual void AddListeners();
    virtual Task<> MapLoaded(Vector2Int size);
    /// Has the items of the map's buttons and faces made ahead.
    Task<> PrepareButtons();
    /// Makes the cells as large as lets the tiles fit, and centres the tiles.
    virtual void CreateBoard(Vector2Int size);
    virtual void UpdateMap();

    /// Makes square cells inside the board holder; `origin` is where the cell (0, 0) would lie.
    void CreateCells(Vector2Int size, QPointF origin, qreal cellSize);
    IMahjongService& Rules() const { return *m_MahjongService; }

private:
    void ClearBoard();
    void CreateLayers();
    /// One button for each tile of the rules, in drawing order, a share of each frame where frames are shared.
    Task<> CreateButtons(CancellationToken superseded);
    SceneObject CellOf(const MahjongDomino& tile) const;
    /// As `UpdateDominoRect`, for a tile that the button may not show yet.
    void PlaceOnLayer(const SceneObject& button, const MahjongDomino& tile) const;
    DominoButtonList InDrawingOrder(const std::function<bool(const MahjongGameDominoButton&)>& filter);
    /// Puts the layer's buttons in drawing order, moving only those out of place.
    void ArrangeLayer(const SceneObject& layer);
    void Click(const DominoPtr& tile);
    void HandOver(const DominoPtr& tile, bool immediately);

    IMahjongService* m_MahjongService = nullptr;
    IMahjongGameSystem* m_MahjongGameSystem = nullptr;
    IMahjongGameGraphicsFactory* m_GraphicsFactory = nullptr;
    std::map<Vector2Int, SceneObject> m_Cells;
    std::vector<SceneObject> m_LayerParents;
    /// Hidden, of the layers' place and size: where the buttons held back wait.
    SceneObject m_HeldBack;
    DominoButtonList m_DominoButtons;
    std::vector<std::function<bool()>> m_MapLoadAwaiters;
    CancellationTokenSource m_MapLoad;
};

} // namespace Features::MahjongGame
