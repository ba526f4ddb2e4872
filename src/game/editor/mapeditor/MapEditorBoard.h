#pragma once

#include "game/features/board/mahjonggame/MahjongDominoMap.h"

namespace Features::MapEditor {

using MahjongGame::DominoList;
using MahjongGame::DominoPtr;
using MahjongGame::MahjongDominoMap;

/// The map editor's board: a grid of cells, numbered layers and tiles on them, the selection, the editing commands and
/// the history behind undo and redo. The screen shows it and hands it the designer's clicks and keys.
///
/// A cell is (column, row) from the top left; the two outermost columns and rows on every side are a border that no
/// tile may cover. Each cell knows whether it is free on the current layer.
class MapEditorBoard {
public:
    static constexpr Vector2Int NormalTileSize{2, 2};
    static constexpr Vector2Int WideTileSize{4, 2};
    static constexpr int BorderWidth = 2;
    /// As many as a board of the game can have.
    static constexpr int MaxRows = 200;

    /// The registered tile types, in order, and how many of a type clear together (-1 for an unknown type).
    MapEditorBoard(std::vector<std::string> tileTypes, std::function<int(const std::string&)> destructionCount);

    /// After every change of what the board shows.
    Event<> OnChanged;
    /// The tile whose id, type and secret flag the tile fields should show: the one last clicked or selected.
    Event<DominoPtr> OnShowTile;

    Vector2Int BorderSize() const { return m_BorderSize; }
    int LayerCount() const { return m_LayerCount; }
    int CurrentLayer() const { return m_CurrentLayer; }
    const DominoList& Tiles() const { return m_Tiles; }
    const DominoList& Selected() const { return m_Selected; }
    bool IsSelected(const DominoPtr& tile) const { return std::ranges::count(m_Selected, tile) > 0; }
    bool IsBorder(Vector2Int cell) const;
    /// Free on the current layer.
    bool IsSelectable(Vector2Int cell) const;
    /// Control or Command is held: a click adds to the selection.
    bool MultiSelect = false;

    // Occupancy. A rectangle that reaches outside the grid is neither free nor placeable.
    bool SpaceFreeToPlaceDomino(Vector2Int position, Vector2Int size) const;
    bool IsCellCanBeOccupied(Vector2Int position, Vector2Int size) const;

    // Layers.
    void AddLayer();
    void InsertLayer();
    void RemoveLayer();
    void ClearMap();
    void MoveLayerUp();
    void MoveLayerDown();
    void OnLayerChanged(int layer);

    // Editing.
    /// A click on a free cell places a tile of that size there, and selects it.
    void OnButtonClick(Vector2Int position, Vector2Int size);
    void DominoLeftButtonClick(const DominoPtr& tile);
    void SetSelectedDomino(const DominoPtr& tile);
    void SelectAllLayer();
    void RemoveDomino();
    void RemoveDomino(const DominoPtr& tile);
    void MoveSelected(Vector2Int direction);
    void DuplicateSelected(Vector2Int direction);
    void MirrorSelected(Vector2Int direction);
    /// Gives the selected tiles the id, the type and the secret flag; false, changing nothing, for an id that is no
    /// integer. A box's id becomes 0.
    bool ApplyDominoChanges(const std::string& idText, const std::string& type, bool isSecret);
    /// The grid gets that many rows; false, changing nothing, for a text that is no integer.
    bool SetRows(const std::string& text);

    // Maps and history.
    /// Shows the board's own copy of the map; none leaves one empty layer and no cells. Records nothing.
    void LoadAndShowMap(const std::optional<MahjongDominoMap>& map);
    /// Opens a map as a new start of the history.
    void OpenMap(const std::optional<MahjongDominoMap>& map);
    /// The board's tiles, as they stand; secret tiles are of the type "Normal".
    MahjongDominoMap GetCurrentMap();
    void SaveHistory();
    void SetDirty();
    void Undo();
    void Redo();
    int HistoryCount() const { return static_cast<int>(m_MapHistory.size()); }

    // A box's contents. While one is open its contents are the tiles that the commands edit, and the board stays
    // hidden behind them; nothing is recorded then, and what would drop the hidden board is refused.
    /// The selected box, when exactly one is; false, changing nothing, otherwise.
    bool OpenBox();
    /// Stores the contents, and this many hidden tiles (none for a text that is no integer), in the innermost box.
    void ApplyBox(const std::string& countText);
    void CancelBox();
    bool IsBoxOpen() const { return !m_Boxes.empty(); }
    /// The hidden tiles of the innermost open box; none for a box without contents yet.
    std::optional<int> BoxDominoesCount() const;
    /// The tiles of the outer levels, drawn but out of reach while a box is open.
    DominoList HiddenTiles() const;

    std::string InfoText() const;
    bool IsDominoCollision() const;
    bool IsCombinationsValid() const;
    /// Every tile lies where a board screen has cells, and every unset place can be filled by the generator.
    bool IsPlayable() const;

private:
    void CreateLayer(int index);
    void RemoveLayerById(int layerId);
    void SetCellsStatus(Vector2Int position, Vector2Int size, bool state);
    void MarkAllCells(bool state);
    DominoPtr AddDomino(Vector2Int position, Vector2Int size, int layer);
    void Forget(const DominoPtr& tile);
    void Recorded();
    bool Contains(Vector2Int position, Vector2Int size) const;
    void Changed() { OnChanged.SafeInvoke(); }
    bool RefusedInABox(std::string_view what) const;
    void CloseBox();
    /// The tiles being edited, then those of each level hidden behind open boxes.
    std::vector<const DominoList*> AllLevels() const;

    std::vector<std::string> m_TileTypes;
    std::function<int(const std::string&)> m_DestructionCount;
    Vector2Int m_BorderSize{MahjongDominoMap::DefaultSide, MahjongDominoMap::DefaultSide};
    std::vector<bool> m_Selectable;
    int m_LayerCount = 1;
    int m_CurrentLayer = 0;
    DominoList m_Tiles;
    DominoList m_Selected;
    std::vector<MahjongDominoMap> m_MapHistory;
    int m_CurrentHistoryStep = 0;
    bool m_IsShowingMap = false;
    DominoList m_Boxes;
    std::vector<DominoList> m_SavedTiles;
};

} // namespace Features::MapEditor
