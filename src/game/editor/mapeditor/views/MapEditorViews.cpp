/*
 * Draws a board of tiles and lets the user edit it, along with the screen around it that loads,
 * saves, copies and deletes maps in a document database. Clicks and keys do not touch the tiles on
 * screen: they go to MapEditorBoard, which holds the map and reports a change through OnChanged.
 * That sets a dirty flag, and the next OnUpdate runs Sync, which brings grid, layers and tile
 * buttons in line with the board. Construct must run before OnCreate, since OnCreate subscribes to
 * the board made there. Subscriptions that belong to one visit are made in Enter and dropped in
 * Leave.
 */
#include "game/editor/mapeditor/views/MapEditorViews.h"

#include "engine/scene/Group.h"
#include "engine/scene/Stage.h"
#include "game/editor/common/MapEditorConstants.h"
#include "game/features/board/golddominoeschest/GoldDominoesChestDominoFeatureExtension.h"
#include "game/features/board/mahjonggameboxtile/BoxTileConstants.h"
#include "game/features/board/mahjonggamesecrettile/SecretTileFeatureExtension.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <unordered_set>

namespace Features::MapEditor {

REGISTER_QML_TYPE(MapEditorGrid)
REGISTER_QML_TYPE(MapEditorDominoButton)
REGISTER_QML_TYPE(MapEditorHotKeysManager)
REGISTER_QML_TYPE(MapEditorMainView)

using Hosted::DocumentDatabase::EditorInstance;
using MahjongEditor::MapEditorConstants;
using MahjongEditor::TextFields;

namespace {

// Canvas units a tile is raised for each layer below it while the 3D toggle is on.
constexpr double RaisedLayerShift = 10;
// Upper bound on the hidden buttons SyncTiles keeps for reuse; those beyond it are destroyed.
constexpr std::size_t MaxSpareButtons = 400;
constexpr std::string_view MapLobbyName = "MapLobby";

// Both the writes to the height field and the comparison in Sync use this text, so an unchanged
// height compares equal and the field is left alone.
std::string Rows(int rows)
{
    return std::to_string(rows);
}

} // namespace

// The grid

void MapEditorGrid::SetSize(Vector2Int size)
{
    // The new size is stored before the old one is compared, so whoever handles sizeChanged
    // already reads the new columns and rows.
    if (std::exchange(m_Size, size) != size)
        emit sizeChanged();
}

// Takes the smaller of the two ratios so that the whole board fits: an area of 800 by 600 with 20
// by 10 cells gives min(40, 60) = 40. A board without columns or rows gives 0, which callers must
// expect before dividing by it.
double MapEditorGrid::CellSize() const
{
    if (m_Size.x <= 0 || m_Size.y <= 0)
        return 0;
    const QSizeF area = Object().Size();
    return std::min(area.width() / m_Size.x, area.height() / m_Size.y);
}

QPointF MapEditorGrid::CellPlace(Vector2Int cell) const
{
    return {cell.x * CellSize(), cell.y * CellSize()};
}

// The cells are worked out in the grid's own coordinates, then the size is converted to the
// parent's and the corner to world coordinates. With cells of 40, a 2 by 2 tile at (3, 2) covers
// 80 by 80 from (120, 80). The tile must already hang under its final parent, because the size
// depends on that parent's scale. The lift is subtracted since y grows downwards.
void MapEditorGrid::Place(const SceneObject& tile, Vector2Int position, Vector2Int size, double lift) const
{
    const double cell = CellSize();
    const QRectF cells(CellPlace(position), QSizeF(cell * size.x, cell * size.y));
    // In the tile's parent, which may be scaled or moved against the grid.
    const QRectF area = Object().Item()->mapRectToItem(tile.Item()->parentItem(), cells);
    tile.SetSize(area.size());
    tile.SetWorldTopLeft(Object().ToWorld(cells.topLeft()) - QPointF(0, lift));
}

void MapEditorGrid::OnPointerClick(const PointerEvent& event)
{
    const double cell = CellSize();
    // An empty grid has no cells to hit, and the divisions below would be by zero.
    if (cell <= 0)
        return;
    const QPointF local = Object().FromWorld({event.X, event.Y});
    // Rounding with floor matters left of and above the grid: a plain cast would turn -0.3 into
    // cell 0, while floor gives -1, which the range check rejects. With cells of 40, a click at
    // (130, 85) lands in cell (3, 2).
    const Vector2Int at{static_cast<int>(std::floor(local.x() / cell)), static_cast<int>(std::floor(local.y() / cell))};
    if (at.x >= 0 && at.y >= 0 && at.x < m_Size.x && at.y < m_Size.y)
        OnButtonClick.SafeInvoke(at);
}

// A tile

void MapEditorDominoButton::OnCreate()
{
    // The body's colour depends on whether the button is interactable, so it is painted again when
    // that changes, even if the tile stays the same.
    connect(m_Button.Get(), &Button::interactableChanged, this, &MapEditorDominoButton::PaintBody);
    m_Button->OnClick.Subscribe(this, [this] { OnLeftButtonClick.SafeInvoke(m_Model); });
    // Right clicks come from the shared input, not from the button, so each tile button hears of
    // them and must find out whether it was hit. It climbs from the clicked object through its
    // parents, which also catches clicks on the label or other children. The model is read at the
    // time of the click, so a reused button reports the tile it shows now.
    Input::Current().RightClicked.Subscribe(this, [this](const PointerEvent& event) {
        if (!m_Button->IsInteractable() || !m_Button->IsActiveAndEnabled())
            return;
        for (SceneObject hit = event.Target; hit; hit = hit.Parent())
            if (hit == Object())
                return OnRightButtonClick.SafeInvoke(m_Model);
    });
}

// The model must not be null, since UpdateView dereferences it.
void MapEditorDominoButton::UpdateModel(DominoPtr model)
{
    m_Model = std::move(model);
    UpdateView();
}

// Rewrites label, colour and object name from the model, and can be called again after the tile
// was changed in place. An unlocked tile on layer 2 with ID 5 and type "Bamboo" reads "L: 2*",
// "ID: 5" and "T: Bam" on three lines. A negative ID or the none type leaves its line out.
void MapEditorDominoButton::UpdateView()
{
    if (m_Colors.empty())
        throw ArgumentException("A tile button needs the colours of its layers");
    const MahjongGame::MahjongDomino& tile = *m_Model;
    std::string text = Format("L: {0}", tile.LayerId);
    if (tile.Unlocked)
        text += "*";
    if (tile.Id >= 0)
        text += Format("\nID: {0}", tile.Id);
    if (tile.Type != MahjongGame::MahjongDominoDefaultConstants::NoneTileName)
        text += "\nT: " + tile.Type.substr(0, 3);
    m_DominoInfo->SetText(text);
    const bool isGold = tile.TryGetExtension<GoldDominoesChest::GoldDominoesChestDominoFeatureExtension>() != nullptr;
    m_DominoInfo->SetColor(isGold ? QColor(0, 0, 255) : QColor(0, 0, 0));
    PaintBody();
    Object().SetName(Format("tile{0}x{1}L{2}", tile.Position.x, tile.Position.y, tile.LayerId));
}

// Two switches are set together: the button's state, which decides the colour, and whether the
// object takes the pointer at all.
void MapEditorDominoButton::SetInteractable(bool isInteractable)
{
    m_Button->SetInteractable(isInteractable);
    Object().SetTakesPointer(isInteractable);
}

void MapEditorDominoButton::PaintBody()
{
    // The interactable signal can arrive before the first model is set, so this returns quietly
    // where UpdateView would throw.
    if (!m_Model || m_Colors.empty())
        return;
    // With four colours, layer 1 takes index 1 and layer 6 is held at index 3.
    const int index = std::clamp(m_Model->LayerId, 0, static_cast<int>(m_Colors.size()) - 1);
    m_Body->setProperty("color", m_Button->IsInteractable() ? QVariant(QColor(Qt::white)) : m_Colors[index]);
}

// The keys

void MapEditorHotKeysManager::OnCreate()
{
    // Presses and releases share one handler: a press only updates multi-select, and the commands
    // run on release.
    Input::Current().KeyPressed.Subscribe(this, [this](int key, int modifiers) { OnKey(key, modifiers, false); });
    Input::Current().KeyReleased.Subscribe(this, [this](int key, int modifiers) { OnKey(key, modifiers, true); });
}

void MapEditorHotKeysManager::OnKey(int key, int modifiers, bool isRelease)
{
    const bool isControlKey = key == Qt::Key_Control || key == Qt::Key_Meta;
    const bool control = (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) != 0;
    // For the control key itself the press or release decides, without relying on what the
    // modifiers say during that same event; for other keys the modifiers decide. This comes before
    // the checks below, so multi-select stays in step even while a text field has the focus.
    OnMultiSelect.SafeInvoke(isControlKey ? !isRelease : control);
    if (!isRelease || !IsActiveAndEnabled())
        return;
    // Typing in a field is no command.
    if (const QQuickItem* focus = Stage::Current().Window().activeFocusItem();
        focus && focus->inherits("QQuickTextInput"))
        return;
    const bool shift = (modifiers & Qt::ShiftModifier) != 0;
    if (control && key == Qt::Key_Z)
        (shift ? OnRedo : OnUndo).SafeInvoke();
    else if (control && key == Qt::Key_A)
        OnSelectAll.SafeInvoke();
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete)
        return OnRemove.SafeInvoke();
    // One arrow key carries a direction for each command, and the signs differ on purpose of the
    // command: Right sends (-1, 0) to duplicate but (1, 0) to mirror and move, and Up sends (0, 1)
    // to duplicate and mirror but (0, -1) to move. Changing one column must not be carried over to
    // the others.
    struct Arrow {
        int Key;
        Vector2Int Duplicate, Mirror, Move;
    };
    static constexpr Arrow Arrows[] = {
        {Qt::Key_Up, {0, 1}, {0, 1}, {0, -1}},
        {Qt::Key_Down, {0, -1}, {0, -1}, {0, 1}},
        {Qt::Key_Right, {-1, 0}, {1, 0}, {1, 0}},
        {Qt::Key_Left, {1, 0}, {-1, 0}, {-1, 0}},
    };
    for (const Arrow& arrow : Arrows) {
        if (arrow.Key != key)
            continue;
        // Caps Lock is tested first, so with Caps Lock on and Shift held the arrow duplicates.
        if (Input::Current().IsCapsLockOn)
            OnDuplicate.SafeInvoke(arrow.Duplicate);
        else if (shift)
            OnMirror.SafeInvoke(arrow.Mirror);
        else
            OnMove.SafeInvoke(arrow.Move);
    }
}

// The screen

void MapEditorMainView::Construct(Kestrel::Platform::Navigator::INavigator& navigator,
    MahjongGame::IMahjongService& mahjong, IMapEditorService& service)
{
    // Only pointers are kept, so the navigator and the mahjong service must outlive this view.
    m_Navigator = &navigator;
    m_Mahjong = &mahjong;
    // The JSON settings are registered up front, before this view reads or writes a map.
    service.RegisterDefaultJsonSettings();
    m_Board = std::make_unique<MapEditorBoard>(mahjong.GetAllDominoTypes(),
        [this](const std::string& type) { return m_Mahjong->GetDominoTypeDestructionCount(type); });
}

void MapEditorMainView::OnCreate()
{
    // The handler only sets a flag, so several changes before the next OnUpdate cost a single
    // Sync.
    m_Board->OnChanged.Subscribe(this, [this] { m_IsDirty = true; });
    m_Board->OnShowTile.Subscribe(this, &MapEditorMainView::ShowPanel);
    m_Grid->OnButtonClick.Subscribe(this, [this](Vector2Int cell) {
        ReleaseFieldFocus();
        m_Board->OnButtonClick(cell, SelectedSize());
    });
    m_AddLayerButton->OnClick.Subscribe(this, [this] { m_Board->AddLayer(); });
    m_InsertLayerButton->OnClick.Subscribe(this, [this] { m_Board->InsertLayer(); });
    m_RemoveLayerButton->OnClick.Subscribe(this, [this] { m_Board->RemoveLayer(); });
    m_LayerUpButton->OnClick.Subscribe(this, [this] { m_Board->MoveLayerUp(); });
    m_LayerDownButton->OnClick.Subscribe(this, [this] { m_Board->MoveLayerDown(); });
    m_ClearButton->OnClick.Subscribe(this, [this] { m_Board->ClearMap(); });
    m_ApplyButton->OnClick.Subscribe(this, &MapEditorMainView::ApplyDominoChanges);
    m_RemoveButton->OnClick.Subscribe(this, [this] { m_Board->RemoveDomino(); });
    m_SelectAllButton->OnClick.Subscribe(this, [this] { m_Board->SelectAllLayer(); });
    m_UndoButton->OnClick.Subscribe(this, [this] { m_Board->Undo(); });
    m_RedoButton->OnClick.Subscribe(this, [this] { m_Board->Redo(); });
    m_SaveBtn->OnClick.Subscribe(this, [this] { Serialize(true); });
    m_SaveAsBtn->OnClick.Subscribe(this, [this] { CreateMap(false); });
    m_DeleteBtn->OnClick.Subscribe(this, [this] { RemoveSelectedMapFromFirestore(false); });
    // Confirming closes the question and repeats the same call with forced set, which skips the
    // question the second time. The delete popup works the same way.
    m_RewriteConfirmButton->OnClick.Subscribe(this, [this] {
        m_AskRewriteMapPopup.SetActive(false);
        CreateMap(true);
    });
    m_RewriteCancelButton->OnClick.Subscribe(this, [this] { m_AskRewriteMapPopup.SetActive(false); });
    m_DeleteConfirmButton->OnClick.Subscribe(this, [this] {
        m_AskDeleteMapPopup.SetActive(false);
        RemoveSelectedMapFromFirestore(true);
    });
    m_DeleteCancelButton->OnClick.Subscribe(this, [this] { m_AskDeleteMapPopup.SetActive(false); });
    m_BackButton->OnClick.Subscribe(this, &MapEditorMainView::NavigateBack);
    m_MapSettingsButton->OnClick.Subscribe(this, &MapEditorMainView::NavigateToMapSettings);
    m_HotKeys->OnUndo.Subscribe(this, [this] { m_Board->Undo(); });
    m_HotKeys->OnRedo.Subscribe(this, [this] { m_Board->Redo(); });
    m_HotKeys->OnSelectAll.Subscribe(this, [this] { m_Board->SelectAllLayer(); });
    m_HotKeys->OnRemove.Subscribe(this, [this] { m_Board->RemoveDomino(); });
    m_HotKeys->OnMove.Subscribe(this, [this](Vector2Int direction) { m_Board->MoveSelected(direction); });
    m_HotKeys->OnDuplicate.Subscribe(this, [this](Vector2Int direction) { m_Board->DuplicateSelected(direction); });
    m_HotKeys->OnMirror.Subscribe(this, [this](Vector2Int direction) { m_Board->MirrorSelected(direction); });
    m_HotKeys->OnMultiSelect.Subscribe(this, [this](bool multi) { m_Board->MultiSelect = multi; });
    // The toggle changes no tile, but PlaceButton reads it, so the buttons must be placed again.
    m_3DToggle->OnValueChanged.Subscribe(this, [this](bool) { m_IsDirty = true; });
    // The count field is filled from the board once a box has opened; a box without a count shows
    // an empty field.
    m_OpenBoxButton->OnClick.Subscribe(this, [this] {
        if (m_Board->OpenBox())
            m_DominoesCount->SetText(m_Board->BoxDominoesCount() ? std::to_string(*m_Board->BoxDominoesCount()) : "");
    });
    m_ApplyBoxButton->OnClick.Subscribe(this, [this] {
        m_Board->ApplyBox(m_DominoesCount->Text());
        // If a box is still open after applying, the field is rewritten with the count the board
        // holds, whatever was typed.
        if (m_Board->IsBoxOpen())
            m_DominoesCount->SetText(m_Board->BoxDominoesCount() ? std::to_string(*m_Board->BoxDominoesCount()) : "");
    });
    m_CancelBoxButton->OnClick.Subscribe(this, [this] {
        m_Board->CancelBox();
        if (m_Board->IsBoxOpen())
            m_DominoesCount->SetText(m_Board->BoxDominoesCount() ? std::to_string(*m_Board->BoxDominoesCount()) : "");
    });
    m_AskRewriteMapPopup.SetActive(false);
    m_AskDeleteMapPopup.SetActive(false);
    // SelectedSize compares against the text "2x1", so the two must change together.
    m_DominoSize->SetOptions({"1x1", "2x1"});
}

// The dropdown's handler is subscribed before the awaited UpdateData, so that a change raised
// while the maps load reaches OnMapChanged. The user model must be loaded by then too, because
// that handler writes to it.
Task<> MapEditorMainView::Enter(ParamMap navigateParams)
{
    m_SizeYInputField->OnValueChanged.Subscribe(this, &MapEditorMainView::FieldSizeChanged);
    m_Layers->OnValueChanged.Subscribe(this, [this](int layer) { m_Board->OnLayerChanged(layer); });
    m_NewNameInputField->OnValueChanged.Subscribe(this, &MapEditorMainView::OnMapNameChanged);
    m_SelectedDominoType->SetOptions(m_Mahjong->GetAllDominoTypes());
    m_Model = MapEditorUserModel::LoadModel();
    m_CurrentMapName = m_Model->LastMap();
    // A map passed by the caller takes precedence over the last one opened and is remembered in
    // its place. If the parameter holds no string, there is no current name and the remembered one
    // becomes empty.
    if (navigateParams.Contains("map")) {
        const auto name = navigateParams.Find<std::string>("map");
        m_CurrentMapName = name;
        m_Model->SetLastMap(name.value_or(""));
    }
    m_LoadedMaps->Init(m_CurrentMapName.value_or(""));
    m_LoadedMaps->OnDropdownChanged.Subscribe(this, &MapEditorMainView::OnMapChanged);
    // Without this parameter the path from an earlier visit stays in force for NavigateBack.
    if (const auto from = navigateParams.Find<std::string>("from"))
        m_PreviousPath = *from;
    co_await m_LoadedMaps->UpdateData(true);
}

// Undoes the four subscriptions made in Enter, so that a second visit does not run their handlers
// twice. Those from OnCreate stay for the life of the view.
Task<> MapEditorMainView::Leave()
{
    m_SizeYInputField->OnValueChanged.Unsubscribe(this);
    m_Layers->OnValueChanged.Unsubscribe(this);
    m_NewNameInputField->OnValueChanged.Unsubscribe(this);
    m_LoadedMaps->OnDropdownChanged.Unsubscribe(this);
    return {};
}

// Remembers the chosen map, offers a name for a copy ("forest" gives "forest_copy") and opens the
// stored map on the board.
void MapEditorMainView::OnMapChanged(const std::optional<std::string>& name)
{
    m_CurrentMapName = name;
    m_Model->SetLastMap(name.value_or(""));
    m_NewNameInputField->SetText(name.value_or("") + "_copy");
    std::optional<MahjongDominoMap> map;
    try {
        map = m_LoadedMaps->GetValueSerialized<MahjongDominoMap>(MapEditorConstants::MapKey);
    } catch (const std::exception& error) {
        // An unreadable map is logged and not passed on as an error; the board is then opened with
        // an empty optional.
        m_Logger.Error("The map {0} can't be read: {1}", name.value_or(""), std::string(error.what()));
    }
    m_Board->OpenMap(map);
    // Set without notifying, since otherwise FieldSizeChanged would pass the height of the map
    // just opened back to the board as an edit.
    m_SizeYInputField->SetTextWithoutNotify(Rows(m_Board->BorderSize().y));
}

// Spaces are taken out as the user types, so "my map 2" becomes "mymap2". The field is only
// rewritten when something was removed, and without notifying, so this handler does not call
// itself.
void MapEditorMainView::OnMapNameChanged(const std::string& text)
{
    std::string trimmed = text;
    std::erase(trimmed, ' ');
    if (trimmed != text)
        m_NewNameInputField->SetTextWithoutNotify(trimmed);
}

void MapEditorMainView::FieldSizeChanged(const std::string& text)
{
    // When the board refuses the text, the field goes back to the height the board has.
    if (!m_Board->SetRows(text))
        m_SizeYInputField->SetTextWithoutNotify(Rows(m_Board->BorderSize().y));
}

Vector2Int MapEditorMainView::SelectedSize() const
{
    return m_DominoSize->Option(m_DominoSize->Value()) == "2x1" ? MapEditorBoard::WideTileSize
                                                                : MapEditorBoard::NormalTileSize;
}

// Fills the panel without notifying, so that showing a tile does not count as editing it. A null
// tile leaves the panel as it was, and a type missing from the list leaves the dropdown at its
// earlier choice.
void MapEditorMainView::ShowPanel(const DominoPtr& tile)
{
    if (!tile)
        return;
    m_SelectedDominoIdField->SetTextWithoutNotify(std::to_string(tile->Id));
    const auto types = m_SelectedDominoType->Options();
    if (const auto found = std::ranges::find(types, tile->Type); found != types.end())
        m_SelectedDominoType->SetValueWithoutNotify(static_cast<int>(found - types.begin()));
    m_IsSecretDomino->SetOnWithoutNotify(
        tile->TryGetExtension<MahjongGameSecretTile::SecretTileFeatureExtension>() != nullptr);
}

void MapEditorMainView::ApplyDominoChanges()
{
    const std::string type = m_SelectedDominoType->Option(m_SelectedDominoType->Value());
    // Once the board accepts a change to the box type, the ID field shows 0; for other types it
    // keeps what was typed.
    if (m_Board->ApplyDominoChanges(m_SelectedDominoIdField->Text(), type, m_IsSecretDomino->IsOn())
        && type == MahjongGameBoxTile::BoxTileConstants::TileType)
        m_SelectedDominoIdField->SetTextWithoutNotify("0");
}

void MapEditorMainView::ReleaseFieldFocus()
{
    // A click on the board ends typing, so that the keys edit the board again.
    Object().Item()->forceActiveFocus();
}

void MapEditorMainView::OnUpdate()
{
    // The flag starts out true, so the first update draws the board without waiting for a change.
    if (m_IsDirty)
        Sync();
}

// Guards saving, copying, deleting and leaving while a box is open. The argument ends the
// warning's sentence, so it must read well after "before you".
bool MapEditorMainView::RefusedInABox(std::string_view what) const
{
    if (!m_Board->IsBoxOpen())
        return false;
    m_Logger.Warning("Apply or cancel the open box before you {0}", std::string(what));
    return true;
}

void MapEditorMainView::SwitchView()
{
    const bool boxOn = m_Board->IsBoxOpen();
    // Entries that are not items give a null pointer and are skipped.
    for (const QVariant& view : m_DisableViews)
        if (auto* item = view.value<QQuickItem*>())
            item->setVisible(!boxOn);
    for (const QVariant& view : m_EnableViews)
        if (auto* item = view.value<QQuickItem*>())
            item->setVisible(boxOn);
}

void MapEditorMainView::Sync()
{
    // Cleared before the work, so a change raised during it marks the view again and is picked up
    // by the next update. The order below matters as well: placing tiles needs the grid's new
    // size, and SyncTiles needs a parent for each layer.
    m_IsDirty = false;
    SwitchView();
    m_Grid->SetSize(m_Board->BorderSize());
    SyncLayers();
    SyncTiles();
    m_InfoField->SetText(m_Board->InfoText());
    // An undo may bring back a board of another height.
    if (const std::string rows = Rows(m_Board->BorderSize().y); m_SizeYInputField->Text() != rows)
        m_SizeYInputField->SetTextWithoutNotify(rows);
}

// Layer objects stand for positions, not for particular layers: they are added and removed at the
// end, and a layer inserted in the middle shows up as tiles moving to other parents in SyncTiles.
// Destroying a layer object takes the buttons under it along.
void MapEditorMainView::SyncLayers()
{
    const int count = m_Board->LayerCount();
    while (static_cast<int>(m_LayerParents.size()) > count) {
        m_LayerParents.back().Destroy();
        m_LayerParents.pop_back();
    }
    while (static_cast<int>(m_LayerParents.size()) < count) {
        SceneObject layer = SceneObject::Create("layer", m_DominoHolder);
        layer.Item()->setSize(m_DominoHolder.Size());
        layer.Add<Group>();
        m_LayerParents.push_back(layer);
    }
    std::vector<std::string> options;
    const int current = m_Board->CurrentLayer();
    // With four layers and layer 1 current, layers 0 and 1 get opacity 1, layer 2 gets
    // m_InactiveLayersAlpha and layer 3 gets 0.
    for (int i = 0; i < count; ++i) {
        const SceneObject& layer = m_LayerParents[static_cast<std::size_t>(i)];
        layer.SetName(Format("layer {0}", i));
        // The current layer and those below it are seen whole, the next one up faintly, and only the current one's
        // tiles are reached.
        layer.Require<Group>()->Set(i == current + 1 ? m_InactiveLayersAlpha
                : i > current + 1                    ? 0.0
                                                     : 1.0,
            i == current, i == current);
        options.push_back(std::to_string(i));
    }
    // The options are replaced only when they differ. The value is then set in either case,
    // without notifying, so the board is not told of a layer change it made itself.
    if (m_Layers->Options() != options)
        m_Layers->SetOptions(options);
    m_Layers->SetValueWithoutNotify(current);
}

namespace {

/// What a tile's button shows: a button that showed an equal tile shows a copy of it without drawing anything anew.
using TileLook = std::tuple<int, int, int, int, int, int, std::string, bool, bool>;

// Covers what UpdateView draws as well as position and size, so a match needs neither a new label
// nor a move. A newly drawn property should be added here too. Selection is left out because
// SyncTiles sets it for each button anyway.
TileLook LookOf(const MahjongGame::MahjongDomino& tile)
{
    return {tile.Position.x, tile.Position.y, tile.Size.x, tile.Size.y, tile.LayerId, tile.Id, tile.Type, tile.Unlocked,
        tile.TryGetExtension<GoldDominoesChest::GoldDominoesChestDominoFeatureExtension>() != nullptr};
}

} // namespace

// Finds a button for each tile in four steps, cheapest first: the button that holds this very
// tile, one whose tile looks equal, any button left over, and last a new one. After an undo that
// returns copies of 100 unchanged tiles, no pointer matches, yet all 100 find their buttons by
// look and none is made.
void MapEditorMainView::SyncTiles()
{
    const DominoList& active = m_Board->Tiles();
    DominoList tiles = m_Board->HiddenTiles();
    // Hidden tiles come first in the list, so an index below this count means a tile behind the
    // open box.
    const std::size_t hiddenCount = tiles.size();
    tiles.insert(tiles.end(), active.begin(), active.end());

    // An undo brings back copies of every tile. Their buttons are those that showed the same tiles, kept where they
    // are with their texts as drawn: making a button, and laying out and drawing a label, cost far more than
    // handing a button another record.
    std::unordered_map<const MahjongGame::MahjongDomino*, Ref<MapEditorDominoButton>> byTile;
    std::map<TileLook, std::vector<Ref<MapEditorDominoButton>>> byLook;
    std::unordered_set<const MahjongGame::MahjongDomino*> shown;
    for (const DominoPtr& tile : tiles)
        shown.insert(tile.get());
    // Hidden buttons still hold the tiles they showed last.
    std::vector<Ref<MapEditorDominoButton>> known = std::move(m_SpareButtons);
    // A moved-from vector has no guaranteed contents, so it is emptied before it is filled again
    // below.
    m_SpareButtons.clear();
    known.insert(known.end(), m_DominoButtons.begin(), m_DominoButtons.end());
    for (const auto& button : known) {
        if (!button || !button->Model())
            continue; // A removed layer took its buttons along.
        // A button whose tile is still on the board is reserved for it; the rest are grouped by
        // look and free to be given away.
        if (shown.contains(button->Model().get()))
            byTile.emplace(button->Model().get(), button);
        else
            byLook[LookOf(*button->Model())].push_back(button);
    }
    // Gives out any free button, whatever its look, and drops emptied groups on the way. A null
    // result means a new button has to be made. It is used only in the second pass, when equal
    // looks have already been served.
    const auto takeSpare = [&]() -> Ref<MapEditorDominoButton> {
        for (auto look = byLook.begin(); look != byLook.end(); look = byLook.erase(look)) {
            if (!look->second.empty()) {
                Ref<MapEditorDominoButton> button = look->second.back();
                look->second.pop_back();
                return button;
            }
        }
        return nullptr;
    };

    // Tiles without a button of their own first take those of equal tiles, so that no such button is given away.
    std::vector<Ref<MapEditorDominoButton>> buttons(tiles.size());
    for (std::size_t index = 0; index < tiles.size(); ++index) {
        if (const auto own = byTile.find(tiles[index].get()); own != byTile.end()) {
            buttons[index] = own->second;
        } else if (const auto equal = byLook.find(LookOf(*tiles[index]));
            equal != byLook.end() && !equal->second.empty()) {
            buttons[index] = equal->second.back();
            equal->second.pop_back();
        }
    }

    m_DominoButtons.clear();
    for (std::size_t index = 0; index < tiles.size(); ++index) {
        const DominoPtr& tile = tiles[index];
        // The layer number is held within the existing parents: with three of them, layer 5 goes
        // to index 2. At least one parent must exist when there are tiles.
        const SceneObject& layer = m_LayerParents[static_cast<std::size_t>(
            std::clamp(tile->LayerId, 0, static_cast<int>(m_LayerParents.size()) - 1))];
        Ref<MapEditorDominoButton> button = buttons[index];
        if (!button)
            button = takeSpare();
        if (!button)
            button = MakeButton(layer);
        if (!button->Object().IsActiveSelf())
            button->Object().SetActive(true);
        // The parent is settled before PlaceButton runs below, because the tile's size is worked
        // out in the parent's coordinates.
        if (button->Object().Parent() != layer)
            button->Object().SetParent(layer, Keep::ScreenPosition);
        // The same tile may have been edited in place, so its button is refreshed even though the
        // pointer did not change.
        if (button->Model() != tile)
            button->UpdateModel(tile);
        else
            button->UpdateView();
        button->SetSelected(m_Board->IsSelected(tile));
        // The board behind an open box stays drawn, out of reach.
        button->SetInteractable(index >= hiddenCount);
        PlaceButton(*button);
        m_DominoButtons.push_back(button);
    }
    // A few are kept hidden for the tiles that an undo brings back.
    for (const auto& [look, unused] : byLook) {
        for (const auto& button : unused) {
            // With 650 buttons left over, 400 are hidden and kept and 250 are destroyed. A kept
            // button stays under its layer and goes with it if that layer is removed.
            if (m_SpareButtons.size() < MaxSpareButtons) {
                button->Object().SetActive(false);
                m_SpareButtons.push_back(button);
            } else {
                button->Object().Destroy();
            }
        }
    }
}

// The handlers are attached once, when the button is made, and receive the tile from the button on
// each click, so they stay right when SyncTiles gives the button another tile.
Ref<MapEditorDominoButton> MapEditorMainView::MakeButton(const SceneObject& layer)
{
    auto button = Instantiate(m_Domino, layer).Require<MapEditorDominoButton>();
    button->OnLeftButtonClick.Subscribe(this, [this](const DominoPtr& clicked) {
        ReleaseFieldFocus();
        m_Board->DominoLeftButtonClick(clicked);
    });
    button->OnRightButtonClick.Subscribe(this, [this](const DominoPtr& clicked) { m_Board->RemoveDomino(clicked); });
    return button;
}

void MapEditorMainView::PlaceButton(MapEditorDominoButton& button) const
{
    const auto& tile = *button.Model();
    // With the toggle on, a tile on layer 3 is lifted by 3 * 10 = 30 units; with it off, by 0.
    m_Grid->Place(button.Object(), tile.Position, tile.Size, m_3DToggle->IsOn() ? tile.LayerId * RaisedLayerShift : 0);
}

std::string MapEditorMainView::MapPath() const
{
    return MapEditorConstants::MapPath(m_CurrentMapName.value_or(""));
}

// Writes the board to the current map's document. True is for saving the map already open; false
// is for a map just named by CreateMap, after which the list is reloaded in full.
Task<> MapEditorMainView::Serialize(bool isSave)
{
    if (RefusedInABox("save"))
        co_return;
    m_SaveBtn->SetInteractable(false);
    // Turns the button on again on each way out, be it an early return or an exception from the
    // database. The reference is copied and tested because the button may be gone once the awaits
    // are over.
    const ScopeGuard enable([button = m_SaveBtn] {
        if (button)
            button->SetInteractable(true);
    });
    const std::string name = m_CurrentMapName.value_or("");
    if (!MahjongEditor::CheckDocumentName(name, m_Logger))
        co_return;
    co_await EditorInstance().SetDocument(
        MapPath(), {{std::string(MapEditorConstants::MapKey), Engine::Serialize(m_Board->GetCurrentMap())}});
    if (isSave) {
        // The list holds the copy just written before the filter shows it, so the board stays as it is.
        co_await m_LoadedMaps->UpdateData(false);
        m_MapsFilter->UpdateFilter();
    } else {
        co_await m_LoadedMaps->UpdateData(true);
    }
}

// Unless forced, a name found in the loaded list opens the question and stops here; the confirm
// button then calls again with forced set, and the name is read from the field anew. The check
// uses the last snapshot, and without one nothing is asked.
void MapEditorMainView::CreateMap(bool forced)
{
    if (RefusedInABox("save"))
        return;
    const std::string name = m_NewNameInputField->Text();
    if (!MahjongEditor::CheckDocumentName(name, m_Logger))
        return;
    if (!forced && m_LoadedMaps->Snapshot()
        && MahjongEditor::MahjongEditorUtils::FindDocument(*m_LoadedMaps->Snapshot(), name)) {
        m_AskRewriteMapPopup.SetActive(true);
        return;
    }
    // The name must be set before Serialize, which takes its path from it.
    m_CurrentMapName = name;
    m_Model->SetLastMap(name);
    m_LoadedMaps->Init(name);
    Serialize(false);
}

// Moves the map to the trash instead of just erasing it. Each document is copied before it is
// deleted, and the map itself goes last, so an exception midway leaves the map in place and a
// trash copy of whatever was already deleted.
Task<> MapEditorMainView::RemoveSelectedMapFromFirestore(bool forced)
{
    if (RefusedInABox("delete the map"))
        co_return;
    if (!forced) {
        m_AskDeleteMapPopup.SetActive(true);
        co_return;
    }
    m_SaveBtn->SetInteractable(false);
    m_DeleteBtn->SetInteractable(false);
    const ScopeGuard enable([save = m_SaveBtn, remove = m_DeleteBtn] {
        for (const auto& button : {save, remove})
            if (button)
                button->SetInteractable(true);
    });
    // Name and paths are copied before the first await, so choosing another map meanwhile does not
    // redirect the deletion.
    const std::string name = m_CurrentMapName.value_or("");
    if (!MahjongEditor::CheckDocumentName(name, m_Logger))
        co_return;
    auto& database = EditorInstance();
    const std::string source = MapPath();
    const std::string trash =
        std::string(MapEditorConstants::MapsTrashKey) + "/" + name + "_" + MahjongEditor::TrashTimeStamp();
    const auto fields = co_await database.GetDocument(source);
    if (!fields)
        throw Hosted::DocumentDatabase::DatabaseException("There is no stored map " + name);
    co_await database.SetDocument(trash, *fields);
    // The settings are documents in a collection under the map, so they are moved one at a time
    // beside the map's own fields.
    const std::string settings = source + "/" + std::string(MapEditorConstants::SettingsKey);
    for (const auto& document : co_await database.GetCollection(settings)) {
        co_await database.SetDocument(
            trash + "/" + std::string(MapEditorConstants::SettingsKey) + "/" + document.Id, document.Fields);
        co_await database.DeleteDocument(settings + "/" + document.Id);
    }
    co_await database.DeleteDocument(source);
    co_await m_LoadedMaps->UpdateData(true);
}

// Leaves only with a stored map that could be read; if it is unreadable or was not saved yet, the
// reason is logged and the editor stays open.
void MapEditorMainView::NavigateToMapSettings()
{
    if (RefusedInABox("leave"))
        return;
    // The stored map, not the edits on the board: the settings are made for what the database holds.
    std::optional<MahjongDominoMap> stored;
    try {
        stored = m_LoadedMaps->GetValueSerialized<MahjongDominoMap>(MapEditorConstants::MapKey);
    } catch (const std::exception& error) {
        m_Logger.Error("The map {0} can't be read: {1}", m_CurrentMapName.value_or(""), std::string(error.what()));
        return;
    }
    if (!stored) {
        m_Logger.Error("The map {0} is not stored yet: save it first", m_CurrentMapName.value_or(""));
        return;
    }
    // Hands over this screen's name as "from", the same parameter that Enter reads for its own way
    // back.
    m_Navigator->Navigate("MapSettings",
        {{"map", m_CurrentMapName.value_or("")}, {"mapModel", *stored},
            {"from", std::string(MapEditorConstants::Navigation::Name)}});
}

// Returns to the path given on entry along with the current map's name, or to the lobby without
// parameters when no path was given.
void MapEditorMainView::NavigateBack()
{
    if (RefusedInABox("leave"))
        return;
    if (m_PreviousPath.empty())
        m_Navigator->Navigate(std::string(MapLobbyName));
    else
        m_Navigator->Navigate(m_PreviousPath, {{"map", m_CurrentMapName.value_or("")}});
}

} // namespace Features::MapEditor
