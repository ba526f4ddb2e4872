#pragma once

#include "engine/scene/Button.h"
#include "engine/scene/Component.h"
#include "engine/scene/InputField.h"
#include "engine/scene/pictures/TextLabel.h"
#include "game/editor/common/views/FirebaseDropDown.h"
#include "game/editor/levelrunner/LevelRunnerUserModel.h"
#include "game/editor/mapattemptssettings/MapAttemptsSettingsRules.h"
#include "kestrel/platform/navigator/INavigator.h"

namespace Features::MapAttemptsSettings {

/// A difficulty table's name in the list of attempts or of further tables.
class MapAttemptsSettingsItemView : public Component {
    Q_OBJECT
    FIELD(Ref<TextLabel>, nameText, m_NameText)
    FIELD(Ref<Button>, removeButton, m_RemoveButton)

public:
    Event<MapAttemptsSettingsItemView*> OnRemove;
    std::string DifficultyName;

    void Init(const std::string& difficulty);
    void Remove() { OnRemove.SafeInvoke(this); }

private:
    void OnCreate() override;
};

/// The screen "MapRunSettings": which table each attempt of one sub-level uses, which further tables its variants
/// fill, and how far an attempt past the end steps back. Every change is stored in the run being composed at once.
class MapAttemptsSettingsView : public Component, public Kestrel::Platform::Navigator::INavigatedView {
    Q_OBJECT
    FIELD(SceneTemplate, itemPrefab, m_ItemPrefab)
    FIELD(SceneObject, attemptsHolder, m_AttemptsHolder)
    FIELD(SceneObject, difficultiesHolder, m_DifficultiesHolder)
    FIELD(Ref<InputField>, repeatLastInput, m_RepeatLastInput)
    FIELD(Ref<TextLabel>, mapLabel, m_MapLabel)
    FIELD(Ref<MahjongEditor::MapDifficultySettingsDropdown>, difficultySettingsDropdown, m_DifficultySettingsDropdown)
    FIELD(Ref<Button>, addDifficultyButton, m_AddDifficultyButton)
    FIELD(Ref<Button>, addAttemptButton, m_AddAttemptButton)
    FIELD(Ref<Button>, backButton, m_BackButton)

public:
    void Construct(Kestrel::Platform::Navigator::INavigator& navigator) { m_Navigator = &navigator; }

    Task<> Enter(ParamMap params) override;
    Task<> Leave() override { return {}; }

    void AddDifficultySettings();
    void AddAttemptSettings();
    void OnRepeatLastInputChanged(const std::string& value);
    void NavigateToLevelRunner();

    /// For tests: the names of the rows in order.
    std::vector<std::string> AttemptRows() const { return Names(m_AttemptRows); }
    std::vector<std::string> DifficultyRows() const { return Names(m_DifficultyRows); }
    const std::string& SelectedDifficulty() const { return m_SelectedDifficultyName; }

private:
    using Rows = std::vector<Ref<MapAttemptsSettingsItemView>>;

    void OnCreate() override;
    void OnDifficultySettingsDropdownValueChanged(const std::optional<std::string>& settingsName);
    Ref<MapAttemptsSettingsItemView> SpawnNewItem(
        const std::string& difficulty, const SceneObject& holder, bool isAttempt);
    void DestroyItem(MapAttemptsSettingsItemView* row);
    void DestroyDifficultyItem(MapAttemptsSettingsItemView* row);
    /// Changes the sub-level of the stored run and stores it again; false when the run has no such sub-level.
    bool ChangeSubLevel(const std::function<void(LevelBotSubLevelConfig&)>& change);
    std::size_t Take(Rows& rows, MapAttemptsSettingsItemView* row);
    static std::vector<std::string> Names(const Rows& rows);

    Kestrel::Platform::Navigator::INavigator* m_Navigator = nullptr;
    std::shared_ptr<LevelRunner::LevelRunnerUserModel> m_Model;
    std::string m_MapToSetup;
    std::string m_SelectedDifficultyName;
    Rows m_AttemptRows;
    Rows m_DifficultyRows;
};

} // namespace Features::MapAttemptsSettings
