/*
 * Declares the settings screen of a map and the components it is made of. The type rows and the
 * gold list keep their own values and report changes through events, while the screen holds the
 * loaded documents and does the sums that span several rows. Rules travel down through Init and
 * Show and come back through the GetRule and GetRules methods when the screen saves.
 */
#pragma once

#include "engine/scene/Button.h"
#include "engine/scene/Component.h"
#include "engine/scene/Dropdown.h"
#include "engine/scene/InputField.h"
#include "engine/scene/Toggle.h"
#include "engine/scene/pictures/TextLabel.h"
#include "game/editor/common/MahjongEditorUtils.h"
#include "game/editor/mapsettings/MapSettingsRules.h"
#include "game/features/board/mahjonggame/IMahjongService.h"
#include "kestrel/platform/navigator/INavigator.h"

namespace Features::MapSettings {

/// One tile type's rule, with how many more of its sets fit on the layout.
class MapSettingsTypeConfig : public Component {
    Q_OBJECT
    FIELD(std::string, type, m_Type)
    FIELD(Ref<TextLabel>, title, m_Title)
    FIELD(Ref<TextLabel>, available, m_Available)
    FIELD(Ref<InputField>, count, m_Count)
    FIELD(Ref<InputField>, priority, m_Priority)
    FIELD(Ref<InputField>, fromLayer, m_FromLayer)
    FIELD(Ref<InputField>, toLayer, m_ToLayer)
    FIELD(Ref<Toggle>, inBox, m_InBox)

public:
    // Raised after m_Use has been renewed, and only for a count that parses.
    Event<> OnCombinationCountUpdated;
    // Carries the toggle's new state; the use has been worked out again by then.
    Event<bool> OnInBoxPossibilityUpdated;

    // Keeps a pointer that the row doesn't own. It has to be set before ClearCount, and so before
    // Init, is called.
    void Construct(MahjongGame::IMahjongService& mahjong) { m_Mahjong = &mahjong; }

    const std::string& Type() const { return m_Type; }
    int ClearCount() const { return m_Mahjong->GetDominoTypeDestructionCount(m_Type); }
    bool IsInBox() const { return m_InBox->IsOn(); }
    // Stems from the last count that parsed, so it can differ from the text now in the field.
    TypeUse Use() const { return m_Use; }
    void Init(MahjongMapGeneratorRule rule, int boxCapacity);
    void ShowAvailable(const Available& available);
    /// None for a row left out: its count is empty or not above 0. Throws for a field that holds no whole number.
    std::optional<MahjongMapGeneratorRule> GetRule() const;

private:
    void OnCreate() override;
    void CountChanged(const std::string& text);

    MahjongGame::IMahjongService* m_Mahjong = nullptr;
    // Kept from Init because later edits of the count need it again.
    int m_BoxCapacity = 0;
    TypeUse m_Use;
};

/// A layer's gold tiles.
class MapSettingsGoldPlatesItemView : public Component {
    Q_OBJECT
    FIELD(Ref<TextLabel>, label, m_Label)
    FIELD(Ref<Button>, removeButton, m_RemoveButton)

public:
    // Carries the row whose button was clicked.
    Event<MapSettingsGoldPlatesItemView*> OnRemove;

    void Init(std::pair<int, int> rule);
    std::pair<int, int> Rule() const { return m_Rule; }

private:
    void OnCreate() override;

    // The layer first, then its number of gold tiles.
    std::pair<int, int> m_Rule;
};

// The gold rows of a set, made from a template under the holder. Rows are added by hand or from a
// stored rule and merged by layer when read.
class MapSettingsGoldPlatesConfig : public Component {
    Q_OBJECT
    FIELD(Ref<InputField>, layer, m_Layer)
    FIELD(Ref<InputField>, count, m_Count)
    FIELD(Ref<Button>, addButton, m_AddButton)
    FIELD(SceneTemplate, rowTemplate, m_RowTemplate)
    FIELD(SceneObject, holder, m_Holder)

public:
    // Raised once for each completed change, however many rows it touched, and also by a Clear of
    // an empty list.
    Event<> OnRulesUpdated;

    void AddRule();
    void Clear();
    void Init(const OrderedMap<int, int>& rules);
    OrderedMap<int, int> GetRules() const;
    int GoldTiles() const;

private:
    void OnCreate() override;
    void Add(std::pair<int, int> rule);
    void Remove(MapSettingsGoldPlatesItemView* row);

    // In the order of adding. Add and Remove keep it in step with the row objects.
    std::vector<Ref<MapSettingsGoldPlatesItemView>> m_Rules;
};

// The secret tiles' rule as three text fields. It keeps no copy of the rule and raises no event,
// so edits matter only once GetRule reads them.
class MapSettingsSecretTilesConfig : public Component {
    Q_OBJECT
    FIELD(Ref<InputField>, count, m_Count)
    FIELD(Ref<InputField>, fromLayer, m_FromLayer)
    FIELD(Ref<InputField>, toLayer, m_ToLayer)

public:
    void Show(const std::optional<MahjongMapGeneratorSecretTilesRule>& rule);
    std::optional<MahjongMapGeneratorSecretTilesRule> GetRule() const;
};

/// The screen "MapSettings": the named generator settings of one map.
class MapSettingsView : public Component, public Kestrel::Platform::Navigator::INavigatedView {
    Q_OBJECT
    FIELD(Ref<TextLabel>, label, m_Label)
    FIELD(Ref<Dropdown>, loadedMapsSettings, m_LoadedMapsSettings)
    FIELD(SceneObject, typeConfigsHolder, m_TypeConfigsHolder)
    FIELD(Ref<MapSettingsGoldPlatesConfig>, goldPlates, m_MapSettingsGoldPlatesConfig)
    FIELD(Ref<MapSettingsSecretTilesConfig>, secretTiles, m_MapSettingsSecretTilesConfig)
    FIELD(Ref<InputField>, newNameInputField, m_NewNameInputField)
    FIELD(Ref<Button>, saveButton, m_SaveButton)
    FIELD(Ref<Button>, createButton, m_CreateButton)
    FIELD(Ref<Button>, backButton, m_BackButton)

public:
    // The navigator is not owned and is used when going back.
    void Construct(Kestrel::Platform::Navigator::INavigator& navigator) { m_Navigator = &navigator; }

    Task<> Enter(ParamMap navigateParams) override;
    Task<> Leave() override;

    Task<> Save();
    void CreateSettings();
    void BackToLevelEditor();
    const std::string& CurrentSettingsName() const { return m_MapSettingsName; }
    // The type rows found under the holder at the time of the call.
    std::vector<Ref<MapSettingsTypeConfig>> Rows() const;

private:
    void OnCreate() override;
    Task<> LoadSettings();
    void OnMapSettingsChanged(int index);
    void ShowSettings(
        const std::optional<MahjongMapGeneratorRules>& rules, const MahjongEditor::TextDocument* document);
    void CombinationCountUpdated();
    std::string SettingsCollection() const;

    Kestrel::Platform::Navigator::INavigator* m_Navigator = nullptr;
    MahjongDominoMap m_CurrentMapModel;
    // In the same order as the dropdown's options, so that the selected index leads to its
    // document.
    MahjongEditor::DataSnapshot m_MapsSettingsSnapshot;
    // Where the back button leads; empty means the default editor path.
    std::string m_PreviousPath;
    // Stands until navigation names a map.
    std::string m_MapName = "Empty";
    std::string m_MapSettingsName = "Empty";
    // Worked out from the map on entry and passed to the rows with their rules.
    int m_BoxDominoCount = 0;
    // True from the start of a save until its reload has ended, which keeps two saves from
    // overlapping.
    bool m_IsWriting = false;
    Logger m_Logger = LoggerCreator::ForChannel("MapSettings");
};

} // namespace Features::MapSettings
