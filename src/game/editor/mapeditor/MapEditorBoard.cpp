/*
 * Holds the editable state of a map: tiles on numbered layers, the selection, a grid of free
 * cells, an undo history and a stack of opened boxes. The grid describes the current layer, so a
 * switch of layer, a load or the closing of a box rebuilds it through `OnLayerChanged`. Tile edits
 * end in `Recorded`, which saves a clone of the board unless a box is open, and signals the
 * change. Opening a box sets the current tiles aside and puts clones of its contents in their
 * place; applying writes these back into the box, cancelling drops them.
 */
#include "game/editor/mapeditor/MapEditorBoard.h"

#include "game/features/board/golddominoeschest/GoldDominoesChestDominoFeatureExtension.h"
#include "game/features/board/mahjonggame/MahjongConstants.h"
#include "game/features/board/mahjonggameboxtile/BoxTileConstants.h"
#include "game/features/board/mahjonggameboxtile/BoxTileExtension.h"
#include "game/features/board/mahjonggamesecrettile/SecretTileFeatureExtension.h"

namespace Features::MapEditor {

using MahjongGame::MahjongDomino;
using MahjongGameSecretTile::SecretTileFeatureExtension;
namespace Names = MahjongGame::MahjongDominoDefaultConstants;

MapEditorBoard::MapEditorBoard(
    std::vector<std::string> tileTypes, std::function<int(const std::string&)> destructionCount)
    : m_TileTypes(std::move(tileTypes)), m_DestructionCount(std::move(destructionCount))
{
    m_Selectable.assign(static_cast<std::size_t>(m_BorderSize.x * m_BorderSize.y), true);
}

// With a board width of 10 and a `BorderWidth` of 1, x 0 and x 9 are border and 1 to 8 are not.
bool MapEditorBoard::IsBorder(Vector2Int cell) const
{
    return cell.x < BorderWidth || cell.x > m_BorderSize.x - BorderWidth - 1 || cell.y < BorderWidth
        || cell.y > m_BorderSize.y - BorderWidth - 1;
}

// The far edge is exclusive: on 10 columns a tile of width 2 fits at x 8 but not at x 9.
bool MapEditorBoard::Contains(Vector2Int position, Vector2Int size) const
{
    return position.x >= 0 && position.y >= 0 && size.x >= 0 && size.y >= 0
        && static_cast<long>(position.x) + size.x <= m_BorderSize.x
        && static_cast<long>(position.y) + size.y <= m_BorderSize.y;
}

bool MapEditorBoard::IsSelectable(Vector2Int cell) const
{
    return Contains(cell, {1, 1}) && m_Selectable[static_cast<std::size_t>(cell.y * m_BorderSize.x + cell.x)];
}

bool MapEditorBoard::SpaceFreeToPlaceDomino(Vector2Int position, Vector2Int size) const
{
    if (!Contains(position, size))
        return false;
    for (int y = position.y; y < position.y + size.y; ++y)
        for (int x = position.x; x < position.x + size.x; ++x)
            if (!IsSelectable({x, y}))
                return false;
    return true;
}

// Tests the border alone; whether other tiles hold the cells is the matter of
// `SpaceFreeToPlaceDomino`.
bool MapEditorBoard::IsCellCanBeOccupied(Vector2Int position, Vector2Int size) const
{
    if (!Contains(position, size))
        return false;
    for (int y = position.y; y < position.y + size.y; ++y)
        for (int x = position.x; x < position.x + size.x; ++x)
            if (IsBorder({x, y}))
                return false;
    return true;
}

// True frees the cells, false takes them. Parts of the area off the board are skipped, so a tile
// left outside after `SetRows` lowers the height causes no write past the flags.
void MapEditorBoard::SetCellsStatus(Vector2Int position, Vector2Int size, bool state)
{
    for (int y = std::max(position.y, 0); y < std::min(position.y + size.y, m_BorderSize.y); ++y)
        for (int x = std::max(position.x, 0); x < std::min(position.x + size.x, m_BorderSize.x); ++x)
            m_Selectable[static_cast<std::size_t>(y * m_BorderSize.x + x)] = state;
}

// Also resizes the flags, so it has to follow a change of `m_BorderSize` before cells are read or
// set.
void MapEditorBoard::MarkAllCells(bool state)
{
    m_Selectable.assign(static_cast<std::size_t>(std::max(m_BorderSize.x, 0) * std::max(m_BorderSize.y, 0)), state);
}

// Adds without checks and leaves the cell flags alone; the caller tests the place first and marks
// it afterwards.
DominoPtr MapEditorBoard::AddDomino(Vector2Int position, Vector2Int size, int layer)
{
    auto tile = std::make_shared<MahjongDomino>();
    tile->Id = MahjongDomino::PlaceholderId;
    tile->Type = Names::NoneTileName;
    tile->Size = size;
    tile->Position = position;
    tile->Weight = size.x / 2;
    tile->LayerId = layer;
    m_Tiles.push_back(tile);
    return tile;
}

void MapEditorBoard::Forget(const DominoPtr& tile)
{
    std::erase(m_Tiles, tile);
    std::erase(m_Selected, tile);
}

void MapEditorBoard::Recorded()
{
    // The history holds boards, not a box's contents.
    if (!IsBoxOpen())
        SaveHistory();
    Changed();
}

bool MapEditorBoard::RefusedInABox(std::string_view what) const
{
    if (!IsBoxOpen())
        return false;
    LoggerCreator::ForChannel("MapEditor").Warning("Apply or cancel the open box before you {0}", std::string(what));
    return true;
}

// Layers

void MapEditorBoard::CreateLayer(int index)
{
    // The new layer goes above `index`. With 3 layers, index 1 creates layer 2 and the tiles of 2
    // move to 3; index 3 gives 4, which is cut to 3 and appends a layer.
    const int created = std::clamp(index + 1, 0, m_LayerCount);
    // The board behind an open box moves up with the box's contents.
    for (const DominoList* tiles : AllLevels())
        for (const auto& tile : *tiles)
            if (tile->LayerId >= created)
                ++tile->LayerId;
    ++m_LayerCount;
    if (m_CurrentLayer != created)
        OnLayerChanged(created);
    // Loading a map creates layers too, and those must not enter the history.
    if (!m_IsShowingMap)
        Recorded();
    else
        Changed();
}

void MapEditorBoard::AddLayer()
{
    CreateLayer(m_LayerCount);
}

void MapEditorBoard::InsertLayer()
{
    CreateLayer(m_CurrentLayer);
}

void MapEditorBoard::RemoveLayerById(int layerId)
{
    const int remembered = m_CurrentLayer;
    // A copy, since `Forget` erases from `m_Tiles` during the loop.
    const DominoList tiles = m_Tiles;
    for (const auto& tile : tiles) {
        if (tile->LayerId == layerId) {
            SetCellsStatus(tile->Position, tile->Size, true);
            Forget(tile);
        } else if (tile->LayerId > layerId) {
            --tile->LayerId;
        }
    }
    --m_LayerCount;
    // The board keeps at least one layer. The current layer is set to 0 first, which is where the
    // new one is created.
    if (m_LayerCount == 0) {
        m_CurrentLayer = 0;
        AddLayer();
    } else if (remembered == 0) {
        OnLayerChanged(0);
    } else {
        OnLayerChanged(remembered - 1);
    }
}

void MapEditorBoard::RemoveLayer()
{
    if (RefusedInABox("remove a layer"))
        return;
    RemoveLayerById(m_CurrentLayer);
    Recorded();
}

void MapEditorBoard::ClearMap()
{
    if (RefusedInABox("clear the map"))
        return;
    // From the top down, so no removal has tiles above it to shift. The last one makes
    // `RemoveLayerById` add an empty layer again, which records the cleared board unless a map is
    // being loaded; here the change is just signalled.
    for (int layer = m_LayerCount - 1; layer >= 0; --layer)
        RemoveLayerById(layer);
    Changed();
}

void MapEditorBoard::MoveLayerUp()
{
    if (m_CurrentLayer + 1 < m_LayerCount)
        OnLayerChanged(m_CurrentLayer + 1);
}

void MapEditorBoard::MoveLayerDown()
{
    if (m_CurrentLayer > 0)
        OnLayerChanged(m_CurrentLayer - 1);
}

// Needs at least one layer, since the upper limit is the count less one. The flags are rebuilt
// from the layer's tiles, so a call with the layer already current serves as a refresh.
void MapEditorBoard::OnLayerChanged(int layer)
{
    m_CurrentLayer = std::clamp(layer, 0, m_LayerCount - 1);
    MarkAllCells(true);
    for (const auto& tile : m_Tiles)
        if (tile->LayerId == m_CurrentLayer)
            SetCellsStatus(tile->Position, tile->Size, false);
    Changed();
}

// Editing

void MapEditorBoard::OnButtonClick(Vector2Int position, Vector2Int size)
{
    if (!SpaceFreeToPlaceDomino(position, size) || !IsCellCanBeOccupied(position, size))
        return;
    const DominoPtr tile = AddDomino(position, size, m_CurrentLayer);
    // The tile has to be in `m_Tiles` by now, or `SetSelectedDomino` would not select it.
    DominoLeftButtonClick(tile);
    SetCellsStatus(position, size, false);
    Recorded();
}

// Toggles a tile of the board; null or a tile from elsewhere leaves the selection alone. A tile
// just deselected is still shown.
void MapEditorBoard::SetSelectedDomino(const DominoPtr& tile)
{
    if (tile && std::ranges::count(m_Tiles, tile) > 0) {
        if (IsSelected(tile))
            std::erase(m_Selected, tile);
        else
            m_Selected.push_back(tile);
    }
    if (tile)
        OnShowTile.SafeInvoke(tile);
    Changed();
}

void MapEditorBoard::DominoLeftButtonClick(const DominoPtr& tile)
{
    // Emptied before the toggle, so without `MultiSelect` a click on the selected tile leaves it
    // selected.
    if (!MultiSelect)
        m_Selected.clear();
    SetSelectedDomino(tile);
}

void MapEditorBoard::SelectAllLayer()
{
    m_Selected.clear();
    for (const auto& tile : m_Tiles)
        if (tile->LayerId == m_CurrentLayer)
            m_Selected.push_back(tile);
    if (!m_Selected.empty())
        OnShowTile.SafeInvoke(m_Selected.back());
    Changed();
}

void MapEditorBoard::RemoveDomino()
{
    const DominoList selected = m_Selected;
    for (const auto& tile : selected) {
        SetCellsStatus(tile->Position, tile->Size, true);
        Forget(tile);
    }
    m_Selected.clear();
    Recorded();
}

void MapEditorBoard::RemoveDomino(const DominoPtr& tile)
{
    if (std::ranges::count(m_Tiles, tile) == 0)
        return;
    SetCellsStatus(tile->Position, tile->Size, true);
    Forget(tile);
    Recorded();
}

void MapEditorBoard::MoveSelected(Vector2Int direction)
{
    const DominoList kept = m_Selected;
    // The movers all leave before one arrives. With tiles of width 2 at x 4 and x 6 moving by 2,
    // doing both steps per tile would take cells 6 and 7 for the first and free them again when
    // the second leaves.
    for (const auto& tile : kept) {
        if (IsCellCanBeOccupied(tile->Position + direction, tile->Size)) {
            SetCellsStatus(tile->Position, tile->Size, true);
            std::erase(m_Tiles, tile);
        }
    }
    m_Selected.clear();
    for (const auto& tile : kept) {
        if (IsCellCanBeOccupied(tile->Position + direction, tile->Size)) {
            DominoPtr copy = tile->Clone();
            copy->Position = tile->Position + direction;
            m_Tiles.push_back(copy);
            SetCellsStatus(copy->Position, copy->Size, false);
            m_Selected.push_back(copy);
        } else {
            m_Selected.push_back(tile);
        }
    }
    Recorded();
}

void MapEditorBoard::DuplicateSelected(Vector2Int direction)
{
    const DominoList selected = m_Selected;
    for (const auto& source : selected) {
        DominoPtr copy = source->Clone();
        // One tile size against the direction: a tile of width 2 at x 6 with direction (1, 0) gets
        // its copy at x 4.
        copy->Position = {
            source->Position.x - direction.x * source->Size.x, source->Position.y - direction.y * source->Size.y};
        if (!SpaceFreeToPlaceDomino(copy->Position, copy->Size) || !IsCellCanBeOccupied(copy->Position, copy->Size))
            continue;
        m_Tiles.push_back(copy);
        // The copy takes over the selection from its source; where there was no room, the source
        // stays selected.
        std::erase_if(m_Selected,
            [&](const DominoPtr& tile) { return MahjongGame::MahjongGameUtils::IsTheSameTo(*tile, *source); });
        SetCellsStatus(copy->Position, copy->Size, false);
        m_Selected.push_back(copy);
    }
    Recorded();
}

void MapEditorBoard::MirrorSelected(Vector2Int direction)
{
    const int width = m_BorderSize.x;
    const int height = m_BorderSize.y;
    DominoList taken;
    for (const auto& tile : m_Selected) {
        const Vector2Int at = tile->Position;
        // The direction picks the half to copy from: with a width of 20, (1, 0) takes x up to 8
        // and (-1, 0) takes x from 10. A tile at x 9 is in neither.
        if ((direction == Vector2Int{1, 0} && at.x < width / 2 - 1)
            || (direction == Vector2Int{-1, 0} && at.x >= width / 2)
            || (direction == Vector2Int{0, -1} && at.y < height / 2 - 1)
            || (direction == Vector2Int{0, 1} && at.y >= height / 2))
            taken.push_back(tile);
    }
    m_Selected.clear();
    for (const auto& source : taken) {
        DominoPtr copy = source->Clone();
        // With a width of 20, a tile of width 2 at x 3 covers 3 and 4; its image starts at 20 - 3
        // - 2 = 15 and covers 15 and 16.
        copy->Position = direction.x != 0
            ? Vector2Int{width - source->Position.x - source->Size.x, source->Position.y}
            : Vector2Int{source->Position.x, height - source->Position.y - source->Size.y};
        if (!SpaceFreeToPlaceDomino(copy->Position, copy->Size))
            continue;
        m_Tiles.push_back(copy);
        SetCellsStatus(copy->Position, copy->Size, false);
        m_Selected.push_back(copy);
    }
    Recorded();
}

bool MapEditorBoard::ApplyDominoChanges(const std::string& idText, const std::string& type, bool isSecret)
{
    const auto id = Strings::TryParseInt(idText);
    if (!id)
        return false;
    for (const auto& tile : m_Selected) {
        tile->Id = *id;
        tile->Type = type;
        // A box does not keep the typed id: it gets 0, whatever the number was.
        if (type == MahjongGameBoxTile::BoxTileConstants::TileType)
            tile->Id = 0;
        // Emptied first, so applying twice does not add a second secret extension.
        tile->FeatureExtensions.clear();
        if (isSecret)
            tile->FeatureExtensions.push_back(std::make_shared<SecretTileFeatureExtension>());
    }
    Recorded();
    return true;
}

bool MapEditorBoard::SetRows(const std::string& text)
{
    const auto rows = Strings::TryParseInt(text);
    if (!rows || *rows < 0 || *rows > MaxRows)
        return false;
    m_BorderSize.y = *rows;
    MarkAllCells(true);
    for (const auto& tile : m_Tiles)
        if (tile->LayerId == m_CurrentLayer)
            SetCellsStatus(tile->Position, tile->Size, false);
    Changed();
    return true;
}

// Maps and history

void MapEditorBoard::LoadAndShowMap(const std::optional<MahjongDominoMap>& map)
{
    m_IsShowingMap = true;
    const ScopeGuard shown([this] { m_IsShowingMap = false; });
    ClearMap();
    m_Selected.clear();
    if (!map) {
        m_BorderSize = {0, 0};
        MarkAllCells(true);
        Changed();
        return;
    }
    m_BorderSize = map->Size;
    MarkAllCells(true);
    const int layers = MahjongGameBoxTile::BoxTileHelper::GetMaxLayerIdInDominoes(map->Dominoes) + 1;
    // `ClearMap` left one layer, and an added one becomes current, so a loaded map opens on its
    // top layer.
    while (m_LayerCount < layers)
        AddLayer();
    for (const auto& tile : map->Dominoes) {
        if (!Contains(tile->Position, tile->Size) || tile->LayerId < 0 || tile->LayerId >= m_LayerCount) {
            LoggerCreator::ForChannel("MapEditor")
                .Error(
                    "A tile of the map at {0} on layer {1} has no place on the board", tile->Position, tile->LayerId);
            break;
        }
        // The map's own tiles are taken, not copies, which is why `Undo` and `Redo` pass in clones
        // of their history entry.
        m_Tiles.push_back(tile);
        SetCellsStatus(tile->Position, tile->Size, false);
    }
    // The loop took cells for tiles of all layers; this leaves just those of the current one.
    OnLayerChanged(m_CurrentLayer);
}

void MapEditorBoard::OpenMap(const std::optional<MahjongDominoMap>& map)
{
    // Another map drops the open boxes with what they held, as it drops every other edit.
    m_Boxes.clear();
    m_SavedTiles.clear();
    m_MapHistory.clear();
    m_CurrentHistoryStep = 0;
    LoadAndShowMap(map);
    // The loaded board becomes step 0, the floor for `Undo`.
    SaveHistory();
    Changed();
}

MahjongDominoMap MapEditorBoard::GetCurrentMap()
{
    MahjongDominoMap map{.Size = m_BorderSize, .Dominoes = {}};
    for (const auto& tile : m_Tiles) {
        // A secret tile goes into the map with the normal type. The map shares its tiles with the
        // board, so the tile on the board changes as well.
        if (tile->TryGetExtension<SecretTileFeatureExtension>())
            tile->Type = Names::NormalTileName;
        map.Dominoes.push_back(tile);
    }
    return map;
}

void MapEditorBoard::SaveHistory()
{
    // A new edit after undoing drops the steps ahead: at step 2 of 0 to 4, steps 3 and 4 go and
    // the new one becomes 3.
    if (!m_MapHistory.empty() && m_CurrentHistoryStep < HistoryCount() - 1)
        m_MapHistory.erase(m_MapHistory.begin() + m_CurrentHistoryStep + 1, m_MapHistory.end());
    m_MapHistory.push_back(GetCurrentMap().Clone());
    m_CurrentHistoryStep = HistoryCount() - 1;
}

void MapEditorBoard::SetDirty()
{
    Recorded();
}

void MapEditorBoard::Undo()
{
    if (RefusedInABox("undo") || HistoryCount() < 2)
        return;
    m_CurrentHistoryStep = std::clamp(m_CurrentHistoryStep - 1, 0, HistoryCount() - 1);
    LoadAndShowMap(m_MapHistory[static_cast<std::size_t>(m_CurrentHistoryStep)].Clone());
}

void MapEditorBoard::Redo()
{
    if (RefusedInABox("redo") || HistoryCount() < 2)
        return;
    m_CurrentHistoryStep = std::clamp(m_CurrentHistoryStep + 1, 0, HistoryCount() - 1);
    LoadAndShowMap(m_MapHistory[static_cast<std::size_t>(m_CurrentHistoryStep)].Clone());
}

bool MapEditorBoard::OpenBox()
{
    if (m_Selected.size() != 1 || m_Selected[0]->Type != MahjongGameBoxTile::BoxTileConstants::TileType)
        return false;
    const DominoPtr box = m_Selected[0];
    m_Boxes.push_back(box);
    m_SavedTiles.push_back(std::move(m_Tiles));
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    m_Tiles.clear();
    m_Selected.clear();
    MarkAllCells(true);
    if (box->BoxTileExtension) {
        DominoList contents = box->BoxTileExtension->Positions();
        for (const auto& inner : box->BoxTileExtension->Boxes())
            contents.push_back(inner);
        for (const auto& tile : contents) {
            // Clones, so `CancelBox` can drop the edits and leave the box as it was.
            DominoPtr copy = tile->Clone();
            m_Tiles.push_back(copy);
            SetCellsStatus(copy->Position, copy->Size, false);
        }
    }
    Changed();
    return true;
}

void MapEditorBoard::ApplyBox(const std::string& countText)
{
    if (!IsBoxOpen())
        return;
    // The same object as the tile set aside with the outer level, so writing to it updates that
    // level.
    const DominoPtr box = m_Boxes.back();
    auto extension =
        box->BoxTileExtension ? box->BoxTileExtension : std::make_shared<MahjongGameBoxTile::BoxTileExtension>();
    extension->SetDominoesCount(std::max(Strings::TryParseInt(countText).value_or(0), 0));
    // Taken before `CloseBox`, which replaces `m_Tiles` with the outer tiles.
    extension->SetPositions(CloneAll(m_Tiles));
    box->BoxTileExtension = extension;
    CloseBox();
}

void MapEditorBoard::CancelBox()
{
    if (IsBoxOpen())
        CloseBox();
}

// Needs an open box: both stacks grow and shrink together, and `back()` on an empty one is
// undefined.
void MapEditorBoard::CloseBox()
{
    m_Selected.clear();
    m_Tiles = std::move(m_SavedTiles.back());
    m_SavedTiles.pop_back();
    m_Boxes.pop_back();
    OnLayerChanged(m_CurrentLayer);
}

std::optional<int> MapEditorBoard::BoxDominoesCount() const
{
    if (!IsBoxOpen() || !m_Boxes.back()->BoxTileExtension)
        return std::nullopt;
    return static_cast<int>(m_Boxes.back()->BoxTileExtension->Dominoes().size());
}

// Current level first, then the saved ones from the outermost in. The pointers lead into the
// members, so use them before a box is opened or closed.
std::vector<const DominoList*> MapEditorBoard::AllLevels() const
{
    std::vector<const DominoList*> levels{&m_Tiles};
    for (const auto& level : m_SavedTiles)
        levels.push_back(&level);
    return levels;
}

DominoList MapEditorBoard::HiddenTiles() const
{
    DominoList hidden;
    for (const auto& level : m_SavedTiles)
        hidden.insert(hidden.end(), level.begin(), level.end());
    return hidden;
}

std::string MapEditorBoard::InfoText() const
{
    const auto count = [&](const auto& predicate) { return std::ranges::count_if(m_Tiles, predicate); };
    std::string text = Format("Total: {0}\n1x1: {1}\n2x1 : {2}\n", m_Tiles.size(),
        count([](const DominoPtr& tile) { return tile->Size == NormalTileSize; }),
        count([](const DominoPtr& tile) { return tile->Size == WideTileSize; }));
    for (const std::string& type : m_TileTypes)
        text += Format("{0}: {1}\n", type, count([&](const DominoPtr& tile) { return tile->Type == type; }));
    if (IsDominoCollision() || !IsCombinationsValid() || !IsPlayable())
        text += "\n<color=red>MAP IS NOT VALID!</color>";
    return text;
}

bool MapEditorBoard::IsDominoCollision() const
{
    for (std::size_t i = 0; i < m_Tiles.size(); ++i)
        for (std::size_t j = i + 1; j < m_Tiles.size(); ++j)
            if (m_Tiles[i]->LayerId == m_Tiles[j]->LayerId && m_Tiles[i]->Position == m_Tiles[j]->Position)
                return true;
    return false;
}

bool MapEditorBoard::IsCombinationsValid() const
{
    for (const auto& tile : m_Tiles) {
        if (tile->Type == Names::NoneTileName)
            continue;
        // The tile counts itself, and one with a negative id counts all tiles of its type,
        // whatever their ids.
        const auto n = std::ranges::count_if(m_Tiles, [&](const DominoPtr& other) {
            return other->Type == tile->Type && (tile->Id < 0 || other->Id == tile->Id);
        });
        const int c = m_DestructionCount(tile->Type);
        // -1 puts no condition on how many tiles there are.
        if (c == -1)
            continue;
        // The test for 0 comes first, as it guards the division. With a count of 2, three matching
        // tiles leave a rest of 1 and fail, while four pass.
        if (c == 0 || n % c != 0)
            return false;
    }
    return true;
}

bool MapEditorBoard::IsPlayable() const
{
    const auto columns = MahjongGame::CellRange::OfAxis(m_BorderSize.x);
    const auto rows = MahjongGame::CellRange::OfAxis(m_BorderSize.y);
    return std::ranges::none_of(m_Tiles, [&](const DominoPtr& tile) {
        // The generator fills only places of one cell's size.
        const bool unfillable = tile->Type == Names::NoneTileName && tile->Size != NormalTileSize;
        return unfillable || !columns.Contains(tile->Position.x) || !rows.Contains(tile->Position.y);
    });
}

} // namespace Features::MapEditor
