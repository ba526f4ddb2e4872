#pragma once

#include "engine/scene/Button.h"
#include "engine/scene/Component.h"
#include "engine/scene/Dropdown.h"
#include "engine/scene/Input.h"
#include "engine/scene/InputField.h"
#include "engine/scene/Toggle.h"
#include "engine/scene/pictures/TextLabel.h"
#include "game/editor/common/views/FirebaseDropDown.h"
#include "game/editor/mapeditor/MapEditorBoard.h"
#include "game/editor/mapeditor/MapEditorService.h"
#include "game/editor/mapeditor/MapEditorUserModel.h"
#include "game/features/board/mahjonggame/IMahjongService.h"
#include "kestrel/platform/navigator/INavigator.h"

#include <QColor>
#include <QVariantList>

namespace Features::MapEditor {

/// The cells of a board, drawn by the template from `columns` and `rows`; a click names its cell.
class MapEditorGrid : public Component, public IPointerHandler {
    Q_OBJECT
    Q_PROPERTY(int columns READ Columns NOTIFY sizeChanged)
    Q_PROPERTY(int rows READ Rows NOTIFY sizeChanged)

public:
    Event<Vector2Int> OnButtonClick;

    int Columns() const { return m_Size.x; }
    int Rows() const { return m_Size.y; }
    void SetSize(Vector2Int size);
    /// Cells are square and fill the width, or the height when the grid is taller than wide.
    double CellSize() const;
    QPointF CellPlace(Vector2Int cell) const;
    /// Lays a tile over its cells, `lift` canvas units higher, wherever the tile's parent lies on the screen.
    void Place(const SceneObject& tile, Vector2Int position, Vector2Int size, double lift = 0) const;

    void OnPointerClick(const PointerEvent& event) override;

signals:
    void sizeChanged();

private:
    Vector2Int m_Size{0, 0};
};

/// One tile of a board: its label, its layer's colour and whether it is selected.
class MapEditorDominoButton : public Component {
    Q_OBJECT
    FIELD(Ref<Button>, button, m_Button)
    FIELD(Ref<TextLabel>, dominoInfo, m_DominoInfo)
    FIELD(SceneObject, body, m_Body)
    FIELD(SceneObject, selection, m_Selection)
    /// One colour a layer; the last serves the layers above.
    FIELD(QVariantList, colors, m_Colors)

public:
    Event<DominoPtr> OnLeftButtonClick;
    Event<DominoPtr> OnRightButtonClick;

    const DominoPtr& Model() const { return m_Model; }
    void UpdateModel(DominoPtr model);
    void UpdateView();
    void SetSelected(bool isSelected) { m_Selection.SetActive(isSelected); }
    /// Off, for the board behind an open box: drawn in its layer's colour, it takes no press.
    void SetInteractable(bool isInteractable);

private:
    void OnCreate() override;
    /// A tile that can be used is plain; one of another layer, or behind a box, shows its layer's colour.
    void PaintBody();

    DominoPtr m_Model;
};

/// The map editor's keys, which rest while a text field has the focus.
class MapEditorHotKeysManager : public Component {
    Q_OBJECT

public:
    Event<> OnUndo;
    Event<> OnRedo;
    Event<> OnSelectAll;
    Event<> OnRemove;
    /// With the direction, from the arrow and Caps Lock and Shift.
    Event<Vector2Int> OnMove;
    Event<Vector2Int> OnDuplicate;
    Event<Vector2Int> OnMirror;
    Event<bool> OnMultiSelect;

private:
    void OnCreate() override;
    void OnKey(int key, int modifiers, bool isRelease);
};

/// The screen "MapEditor": the board, its layers and tiles, and the maps of the database.
class MapEditorMainView : public Component, public Kestrel::Platform::Navigator::INavigatedView {
    Q_OBJECT
    FIELD(Ref<MapEditorGrid>, grid, m_Grid)
    FIELD(SceneObject, dominoHolder, m_DominoHolder)
    FIELD(SceneTemplate, domino, m_Domino)
    FIELD(Ref<MapEditorHotKeysManager>, hotKeys, m_HotKeys)
    FIELD(Ref<Dropdown>, layers, m_Layers)
    FIELD(Ref<Button>, addLayerButton, m_AddLayerButton)
    FIELD(Ref<Button>, insertLayerButton, m_InsertLayerButton)
    FIELD(Ref<Button>, removeLayerButton, m_RemoveLayerButton)
    FIELD(Ref<Button>, layerUpButton, m_LayerUpButton)
    FIELD(Ref<Button>, layerDownButton, m_LayerDownButton)
    FIELD(Ref<Button>, clearButton, m_ClearButton)
    FIELD(Ref<Toggle>, toggle3D, m_3DToggle)
    FIELD(Ref<Dropdown>, dominoSize, m_DominoSize)
    FIELD(Ref<InputField>, sizeYInputField, m_SizeYInputField)
    FIELD(Ref<InputField>, selectedDominoIdField, m_SelectedDominoIdField)
    FIELD(Ref<Dropdown>, selectedDominoType, m_SelectedDominoType)
    FIELD(Ref<Toggle>, isSecretDomino, m_IsSecretDomino)
    FIELD(Ref<Button>, applyButton, m_ApplyButton)
    FIELD(Ref<Button>, removeButton, m_RemoveButton)
    FIELD(Ref<Button>, selectAllButton, m_SelectAllButton)
    FIELD(Ref<Button>, undoButton, m_UndoButton)
    FIELD(Ref<Button>, redoButton, m_RedoButton)
    FIELD(Ref<TextLabel>, infoField, m_InfoField)
    FIELD(Ref<MahjongEditor::MapsFirebaseDropdown>, loadedMaps, m_LoadedMaps)
    FIELD(Ref<MahjongEditor::DropDownFilter>, mapsFilter, m_MapsFilter)
    FIELD(Ref<Button>, saveBtn, m_SaveBtn)
    FIELD(Ref<Button>, deleteBtn, m_DeleteBtn)
    FIELD(Ref<Button>, saveAsBtn, m_SaveAsBtn)
    FIELD(Ref<InputField>, newNameInputField, m_NewNameInputField)
    FIELD(SceneObject, askRewriteMapPopup, m_AskRewriteMapPopup)
    FIELD(Ref<Button>, rewriteConfirmButton, m_RewriteConfirmButton)
    FIELD(Ref<Button>, rewriteCancelButton, m_RewriteCancelButton)
    FIELD(SceneObject, askDeleteMapPopup, m_AskDeleteMapPopup)
    FIELD(Ref<Button>, deleteConfirmButton, m_DeleteConfirmButton)
    FIELD(Ref<Button>, deleteCancelButton, m_DeleteCancelButton)
    FIELD(Ref<Button>, backButton, m_BackButton)
    FIELD(Ref<Button>, mapSettingsButton, m_MapSettingsButton)
    FIELD(Ref<Button>, openBoxButton, m_OpenBoxButton)
    FIELD(Ref<Button>, applyBoxButton, m_ApplyBoxButton)
    FIELD(Ref<Button>, cancelBoxButton, m_CancelBoxButton)
    FIELD(Ref<InputField>, dominoesCount, m_DominoesCount)
    /// Hidden while a box is open, and shown.
    FIELD(QVariantList, disableViews, m_DisableViews)
    FIELD(QVariantList, enableViews, m_EnableViews)
    OPTIONAL_FIELD(float, inactiveLayersAlpha, m_InactiveLayersAlpha, 0.3f)

public:
    void Construct(Kestrel::Platform::Navigator::INavigator& navigator, MahjongGame::IMahjongService& mahjong,
        IMapEditorService& service);

    Task<> Enter(ParamMap navigateParams) override;
    Task<> Leave() override;

    MapEditorBoard& Board() { return *m_Board; }
    const std::optional<std::string>& CurrentMapName() const { return m_CurrentMapName; }

    Task<> Serialize(bool isSave);
    void CreateMap(bool forced);
    Task<> RemoveSelectedMapFromFirestore(bool forced);
    void NavigateBack();
    void NavigateToMapSettings();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnMapChanged(const std::optional<std::string>& name);
    void OnMapNameChanged(const std::string& text);
    void FieldSizeChanged(const std::string& text);
    void ShowPanel(const DominoPtr& tile);
    void ApplyDominoChanges();
    void ReleaseFieldFocus();
    void SwitchView();
    bool RefusedInABox(std::string_view what) const;
    Vector2Int SelectedSize() const;
    void Sync();
    void SyncLayers();
    void SyncTiles();
    void PlaceButton(MapEditorDominoButton& button) const;
    Ref<MapEditorDominoButton> MakeButton(const SceneObject& layer);
    std::string MapPath() const;

    Kestrel::Platform::Navigator::INavigator* m_Navigator = nullptr;
    MahjongGame::IMahjongService* m_Mahjong = nullptr;
    std::unique_ptr<MapEditorBoard> m_Board;
    std::shared_ptr<MapEditorUserModel> m_Model;
    std::vector<SceneObject> m_LayerParents;
    std::vector<Ref<MapEditorDominoButton>> m_DominoButtons;
    std::vector<Ref<MapEditorDominoButton>> m_SpareButtons;
    std::optional<std::string> m_CurrentMapName = "Empty";
    std::string m_PreviousPath;
    bool m_IsDirty = true;
    Logger m_Logger = LoggerCreator::ForChannel("MapEditor");
};

} // namespace Features::MapEditor
