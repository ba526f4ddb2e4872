/*
 * Declares the two widgets of the difficulty screen: a row that shows one band, and the view that
 * keeps the list of rows, the input fields and the write-back to the database. A row reports its
 * taps through `OnSelect` and `OnRemove` with its own pointer and leaves the decision to the view.
 * The view gives a row its shared record and later builds the saved table from those same records,
 * so there is no second copy to keep in step.
 */
#pragma once

#include "engine/scene/Button.h"
#include "engine/scene/Component.h"
#include "engine/scene/InputField.h"
#include "engine/scene/pictures/TextLabel.h"
#include "game/editor/common/views/FirebaseDropDown.h"
#include "game/editor/mapdifficultysettings/MapDifficultySettingData.h"
#include "kestrel/platform/navigator/INavigator.h"

namespace Features::MapDifficultySettings {

/// One band of the table on the screen. It shares its record with the table that will be saved.
class MapDifficultySettingsItem : public Component {
    Q_OBJECT
    FIELD(Ref<TextLabel>, numberLabel, m_NumberLabel)
    FIELD(Ref<TextLabel>, winRateLabel, m_WinRateLabel)
    FIELD(Ref<TextLabel>, completionLabel, m_CompletionLabel)
    FIELD(Ref<TextLabel>, botAttemptsLabel, m_BotAttemptsLabel)
    FIELD(Ref<TextLabel>, idIndentationLabel, m_IdIndentationLabel)
    FIELD(SceneObject, highlight, m_Highlight)
    FIELD(Ref<Button>, selectButton, m_SelectButton)
    FIELD(Ref<Button>, removeButton, m_RemoveButton)

public:
    Event<MapDifficultySettingsItem*> OnRemove;
    Event<MapDifficultySettingsItem*> OnSelect;

    // Replaces the shared record and redraws the labels from it; the pointer must not be null.
    void Init(ItemDataPtr data);
    const ItemDataPtr& Data() const { return m_Data; }
    void Remove() { OnRemove.SafeInvoke(this); }
    void Select() { OnSelect.SafeInvoke(this); }
    void Highlight() { m_Highlight.SetActive(true); }
    void UnHighlight() { m_Highlight.SetActive(false); }

private:
    void OnCreate() override;

    // Starts with a default record, so `Data()` can be dereferenced even before `Init`.
    ItemDataPtr m_Data = std::make_shared<MapDifficultySettingItemData>();
};

/// The screen "DifficultySettings": makes, edits, saves and deletes the difficulty tables of the database.
class MapDifficultySettingsView : public Component, public Kestrel::Platform::Navigator::INavigatedView {
    Q_OBJECT
    FIELD(Ref<InputField>, difficultyName, m_DifficultyName)
    FIELD(Ref<MahjongEditor::MapDifficultySettingsDropdown>, difficultySettingsDropdown, m_DifficultySettingsDropdown)
    FIELD(SceneObject, settingsItemsHolder, m_SettingsItemsHolder)
    FIELD(SceneTemplate, settingsItemPrefab, m_SettingsItemPrefab)
    FIELD(Ref<InputField>, maxAttempts, m_MaxAttempts)
    FIELD(Ref<InputField>, mapSeedsPerUniqIds, m_MapSeedsPerUniqIds)
    FIELD(Ref<InputField>, number, m_Number)
    FIELD(Ref<InputField>, winRateFrom, m_WinRateFrom)
    FIELD(Ref<InputField>, winRateTo, m_WinRateTo)
    FIELD(Ref<InputField>, completionFrom, m_CompletionFrom)
    FIELD(Ref<InputField>, completionTo, m_CompletionTo)
    FIELD(Ref<InputField>, botAttempts, m_BotAttempts)
    FIELD(Ref<InputField>, idIndentation, m_IdIndentation)
    FIELD(Ref<Button>, createButton, m_CreateButton)
    FIELD(Ref<Button>, addButton, m_AddButton)
    FIELD(Ref<Button>, saveButton, m_SaveButton)
    FIELD(Ref<Button>, deleteButton, m_DeleteButton)

public:
    Task<> Enter(ParamMap navigateParams) override;
    Task<> Leave() override;

    // Makes the typed name current and saves the rows now on the screen under it.
    void CreateNewDifficulty();
    // Overwrites the selected band, else the one with the number in the field, else adds a new
    // one; does nothing without a current table.
    void AddSetting();
    Task<> Serialize();
    Task<> DeleteSelectedDifficulty();

    /// For tests: the rows' bands in list order, and the current table.
    std::vector<MapDifficultySettingItemData> Bands() const;
    const std::optional<std::string>& CurrentDifficulty() const { return m_CurrentDifficulty; }
    MapDifficultySettingData GetCurrentDifficultySettings() const;

private:
    void OnStart() override;
    void OnDifficultyChanged(const std::optional<std::string>& name);
    void AddSettings(const std::optional<MapDifficultySettingItemData>& band);
    MapDifficultySettingsItem& CreateRow(ItemDataPtr data);
    void SelectSetting(MapDifficultySettingsItem* row);
    void Remove(MapDifficultySettingsItem* row);
    MapDifficultySettingItemData GetCurrentSettingItemData() const;
    void RecalculateOrder();
    // Rewrites the number field. `text` is a proposal; with no row selected, an empty one asks for
    // the first free number.
    void ValidateNumberInput(const std::string& text = "");
    void UpdateItemsSiblingIndex();

    // The list order is the order of the bands in the saved table and gives each band its number.
    std::vector<Ref<MapDifficultySettingsItem>> m_Rows;
    Ref<MapDifficultySettingsItem> m_Selected;
    std::optional<std::string> m_CurrentDifficulty;
    // Set while a save or a delete runs; a second one started meanwhile returns at once.
    bool m_IsWriting = false;
    // Null until `Enter` loads it.
    std::shared_ptr<MapDifficultySettingUserModel> m_Model;
    Logger m_Logger = LoggerCreator::ForChannel("MapDifficultySettings");
};

} // namespace Features::MapDifficultySettings
