/*
 * Declares the widgets of the bot settings screen: rows that pair a label with one weight, a list
 * of weights that can gain and lose rows, and the screen that holds them with its fields and
 * buttons. A weight row is identified by the text in `fieldType`; the shared base writes its label
 * from `GetDescription` when the row starts, and the subclasses add a typed reading of that text.
 * A row of the list hands out its own pointer through `OnRemove`. The screen borrows a navigator
 * through `Construct` and keeps the current set's name in an optional.
 */
#pragma once

#include "engine/scene/Button.h"
#include "engine/scene/Component.h"
#include "engine/scene/InputField.h"
#include "engine/scene/Toggle.h"
#include "engine/scene/pictures/TextLabel.h"
#include "game/editor/common/views/FirebaseDropDown.h"
#include "game/editor/mapbot/MapBotConfig.h"
#include "kestrel/platform/navigator/INavigator.h"

namespace Features::MapBotSettings {

using MapBot::MapBotConfig;

/// A weight for one value of an enumeration of the bot's settings, named in `fieldType`.
class MapBotEnumBalanceItem : public Component {
    Q_OBJECT
    FIELD(std::string, fieldType, m_FieldType)
    FIELD(Ref<TextLabel>, label, m_Label)
    FIELD(Ref<InputField>, inputField, m_InputField)

public:
    bool HasValue() const;
    float GetValue() const;
    void Init(float weight);

protected:
    // Called from `OnStart`, not from a constructor, so the override of the subclass is the one
    // that runs.
    virtual std::string GetDescription() const = 0;
    const std::string& FieldType() const { return m_FieldType; }

private:
    void OnStart() override { m_Label->SetText(GetDescription()); }
};

/// A rule's weight; the rule goes into whichever of the two tables holds it.
class MapBotBalanceItemView : public MapBotEnumBalanceItem {
    Q_OBJECT

public:
    MapBot::MapBotCombinationSelectRuleType Type() const;

protected:
    std::string GetDescription() const override;
};

class MapBotDestinationItemView : public MapBotEnumBalanceItem {
    Q_OBJECT

public:
    MapBot::MapBotCombinationDestinationType Type() const;

protected:
    std::string GetDescription() const override;
};

class MapBotBoosterItemView : public MapBotEnumBalanceItem {
    Q_OBJECT

public:
    MapBot::MapBotBoosterType Type() const;

protected:
    // Shows the raw `fieldType` text, so the label and the key that names the booster are the same
    // string.
    std::string GetDescription() const override { return FieldType(); }
};

class MapBotSettingsCombinationSelectItemView : public Component {
    Q_OBJECT
    FIELD(Ref<TextLabel>, label, m_Label)
    FIELD(Ref<Button>, removeButton, m_RemoveButton)

public:
    // Passes the row itself, so that one handler can serve several rows and still tell which one
    // raised it.
    Event<MapBotSettingsCombinationSelectItemView*> OnRemove;
    // Zero until set. Writing it does not touch the label, so a writer has to keep the two in
    // step.
    float Weight = 0;

    void Init(float weight);

private:
    void OnCreate() override;
};

/// The ordered weights with which a rule prefers its first, second, … choice.
class MapBotSettingsCombinationSelectView : public Component {
    Q_OBJECT
    FIELD(SceneTemplate, mapSettingsRuleItemViewPrefab, m_MapSettingsRuleItemViewPrefab)
    FIELD(SceneObject, rulesHolder, m_RulesHolder)
    FIELD(Ref<InputField>, valueField, m_ValueField)
    FIELD(Ref<Button>, addButton, m_AddButton)

public:
    void Init(const std::vector<float>& weights);
    void Clear();
    void AddRule();
    std::vector<float> GetRules() const;

private:
    void OnCreate() override;
    void CreateRuleView(float weight);
    // The parameter matches the argument of `OnRemove`, so this can be subscribed to a row
    // directly.
    void MapSettingsRuleItemRemove(MapBotSettingsCombinationSelectItemView* row);

    std::vector<Ref<MapBotSettingsCombinationSelectItemView>> m_Rules;
};

/// The screen "MapBotSettings": named sets of the bot's settings.
class MapBotSettingsView : public Component, public Kestrel::Platform::Navigator::INavigatedView {
    Q_OBJECT
    FIELD(Ref<MahjongEditor::MapBotSettingsFirebaseDropdown>, loadedMapBotSettings, m_LoadedMapBotSettings)
    FIELD(Ref<InputField>, newNameInputField, m_NewNameInputField)
    FIELD(Ref<Toggle>, goldDominoesPriorityToggle, m_GoldDominoesPriorityToggle)
    FIELD(Ref<Toggle>, takeLowestIconsFirstToggle, m_TakeLowestIconsFirstToggle)
    FIELD(Ref<InputField>, fillHandCountBeforeBusterInputField, m_FillHandCountBeforeBusterInputField)
    FIELD(Ref<InputField>, botWindowHeightInputField, m_BotWindowHeightInputField)
    FIELD(SceneObject, weightsHolder, m_WeightsHolder)
    FIELD(Ref<MapBotSettingsCombinationSelectView>, combinationSelectView, m_MapBotSettingsCombinationSelectView)
    FIELD(Ref<Button>, saveButton, m_SaveButton)
    FIELD(Ref<Button>, createButton, m_CreateButton)
    FIELD(Ref<Button>, clearButton, m_ClearButton)
    FIELD(Ref<Button>, backButton, m_BackButton)

public:
    // Keeps the address without owning it: the navigator must outlive its use here, and
    // `m_Navigator` stays null until this call.
    void Construct(Kestrel::Platform::Navigator::INavigator& navigator) { m_Navigator = &navigator; }

    Task<> Enter(ParamMap navigateParams) override;
    Task<> Leave() override { return {}; }

    Task<> Save();
    void CreateSettings();
    void Clear();
    void Back();
    const std::optional<std::string>& CurrentName() const { return m_CurrentMapBotSettingsName; }

private:
    void OnCreate() override;
    void OnMapBotSettingsChanged(const std::optional<std::string>& name);
    MapBotConfig Collect() const;

    Kestrel::Platform::Navigator::INavigator* m_Navigator = nullptr;
    // Starts as the text "Empty", not as nullopt, so `CurrentName()` has a value even before a set
    // is chosen.
    std::optional<std::string> m_CurrentMapBotSettingsName = "Empty";
    std::optional<std::string> m_PreviousPath;
    bool m_IsWriting = false;
    Logger m_Logger = LoggerCreator::ForChannel("MapBotSettings");
};

} // namespace Features::MapBotSettings
