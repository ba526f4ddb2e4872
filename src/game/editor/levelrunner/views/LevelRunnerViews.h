#pragma once

#include "engine/core/Container.h"
#include "engine/scene/Button.h"
#include "engine/scene/Component.h"
#include "engine/scene/Dropdown.h"
#include "engine/scene/InputField.h"
#include "engine/scene/pictures/TextLabel.h"
#include "game/editor/common/views/FirebaseDropDown.h"
#include "game/editor/levelrunner/LevelRunnerProgressTableItemView.h"
#include "game/editor/levelrunner/LevelRunnerUserModel.h"
#include "kestrel/platform/navigator/INavigator.h"

namespace Features::LevelRunner {

using Kestrel::Platform::Navigator::INavigator;

/// The CI repository's branches. Tells of a choice with the branch's name.
class BranchDropdown : public Component {
    Q_OBJECT
    FIELD(Ref<Dropdown>, dropdown, m_Dropdown)

public:
    Event<std::string> OnDropdownChanged;

    /// Shows the branches and selects the current one, or the first.
    void Init(const std::string& current, std::vector<std::string> branches);
    void DropdownChanged(int index);
    const std::vector<std::string>& Branches() const { return m_Branches; }

private:
    void OnCreate() override;

    std::vector<std::string> m_Branches;
};

/// A run of the queue: its name and level, and the cross that takes it out.
class LevelRunnerBotRunConfigItemView : public Component {
    Q_OBJECT
    FIELD(Ref<TextLabel>, runName, m_RunName)
    FIELD(Ref<TextLabel>, level, m_Level)
    FIELD(Ref<Button>, removeButton, m_RemoveButton)

public:
    LevelBotRunConfig Config;
    Event<LevelRunnerBotRunConfigItemView*> OnRemove;

    void Init(LevelBotRunConfig config);
    void Remove() { OnRemove.SafeInvoke(this); }

private:
    void OnCreate() override;
};

/// A sub-level of the run being composed: a tap selects it, so that adding a sub-level replaces it; its attempts
/// open the run settings editor.
class LevelRunnerMapItemView : public Component {
    Q_OBJECT
    FIELD(Ref<TextLabel>, mapName, m_MapName)
    FIELD(Ref<TextLabel>, settings, m_Settings)
    FIELD(Ref<TextLabel>, attemptsCount, m_AttemptsCount)
    FIELD(SceneObject, selectableGraphic, m_SelectableGraphic)
    FIELD(Ref<Button>, selectButton, m_SelectButton)
    FIELD(Ref<Button>, removeButton, m_RemoveButton)
    FIELD(Ref<Button>, attemptsButton, m_AttemptsButton)

public:
    void Construct(INavigator& navigator) { m_Navigator = &navigator; }

    LevelBotSubLevelConfig ItemConfig;
    Event<LevelRunnerMapItemView*> OnRemove;
    Event<LevelRunnerMapItemView*> OnClicked;

    void Init(LevelBotSubLevelConfig config);
    void Select() { m_SelectableGraphic.SetActive(true); }
    void Deselect() { m_SelectableGraphic.SetActive(false); }
    void Remove() { OnRemove.SafeInvoke(this); }
    void OnClick() { OnClicked.SafeInvoke(this); }
    void SetupAttempts();

private:
    void OnCreate() override;

    INavigator* m_Navigator = nullptr;
};

/// The range of counts of one tile type that the search may try, typed as three whole numbers.
class LevelRunnerRunUniqRangeItem : public Component {
    Q_OBJECT
    FIELD(std::string, type, m_Type)
    FIELD(Ref<TextLabel>, label, m_Label)
    FIELD(Ref<InputField>, inputFieldMin, m_InputFieldMin)
    FIELD(Ref<InputField>, inputFieldMax, m_InputFieldMax)
    FIELD(Ref<InputField>, inputFieldStep, m_InputFieldStep)

public:
    Event<> OnValueChanged;

    const std::string& Type() const { return m_Type; }
    int MaxLimit() const { return m_MaxLimit; }
    void Init(int maxLimit, std::optional<LevelRunnerRunUniqRange> current = std::nullopt);
    /// With the largest count that it has.
    void Init(std::optional<LevelRunnerRunUniqRange> current) { Init(m_MaxLimit, std::move(current)); }
    const LevelRunnerRunUniqRange& GetValue() const { return m_CurrentUniqRange; }

private:
    void OnCreate() override;
    void Apply();

    int m_MaxLimit = 0;
    LevelRunnerRunUniqRange m_CurrentUniqRange;
};

/// A sub-level of a running level: its map and state, the table and band being searched with the counts tried and
/// the plays spent, the bands found, and the rates of the last map.
class LevelRunnerProgressSubLevelView : public Component {
    Q_OBJECT
    FIELD(Ref<TextLabel>, mapName, m_MapName)
    FIELD(Ref<TextLabel>, status, m_Status)
    FIELD(Ref<TextLabel>, progress, m_Progress)
    FIELD(Ref<TextLabel>, found, m_Found)
    FIELD(Ref<TextLabel>, rates, m_Rates)

public:
    void Attach(LevelRunnerProgressTableSubLevelItemView& row);

private:
    void Refresh();

    LevelRunnerProgressTableSubLevelItemView* m_Row = nullptr;
};

/// A level of the progress table: its run, how many sub-levels are done, and its sub-levels, which fold away.
class LevelRunnerProgressItemView : public Component {
    Q_OBJECT
    FIELD(Ref<TextLabel>, runName, m_RunName)
    FIELD(Ref<TextLabel>, subLevelsCount, m_SubLevelsCount)
    FIELD(Ref<TextLabel>, progress, m_Progress)
    FIELD(SceneTemplate, subLevelItemView, m_SubLevelItemView)
    FIELD(SceneObject, subLevelItemsHolder, m_SubLevelItemsHolder)
    FIELD(Ref<Button>, cancelButton, m_CancelButton)
    FIELD(Ref<Button>, foldButton, m_FoldButton)

public:
    void Attach(std::shared_ptr<LevelRunnerProgressTableItemView> row);
    LevelRunnerProgressTableItemView& Row() const { return *m_Row; }
    void ShowSubLevels() { m_SubLevelItemsHolder.SetActive(true); }
    void HideSubLevels() { m_SubLevelItemsHolder.SetActive(false); }
    /// For a run that could not read its data, and so never runs.
    void ShowFailed();

private:
    void OnCreate() override;
    void Refresh();
    void AddSubLevel(LevelRunnerProgressTableSubLevelItemView& row);

    std::shared_ptr<LevelRunnerProgressTableItemView> m_Row;
};

/// Runs the runs started on this device one after another, each delivered into its results folder.
class LevelRunnerProgressView : public Component {
    Q_OBJECT
    FIELD(SceneObject, progressItemsHolder, m_ProgressItemsHolder)
    FIELD(SceneTemplate, progressItemViewPrefab, m_ProgressItemViewPrefab)

public:
    void Construct(Container& container) { m_Container = &container; }

    /// Prepares the run's row and queues it once its data is read.
    Task<> AddLocalTest(LevelBotRunConfig config);
    /// Cancels every row: the one that runs stops after its sub-level, and none delivers.
    void Stop();

    /// For tests: the rows that wait or run, and every row shown.
    std::size_t Waiting() const { return m_LocalProgressItems.size(); }
    bool IsRunning() const { return m_IsRunning; }

private:
    void OnStart() override;
    void OnDestroy() override;
    Task<> ProcessLoop();

    Container* m_Container = nullptr;
    std::vector<std::shared_ptr<LevelRunnerProgressTableItemView>> m_LocalProgressItems;
    std::vector<std::weak_ptr<LevelRunnerProgressTableItemView>> m_Rows;
    bool m_IsAvailable = false;
    bool m_IsRunning = false;
    Logger m_Logger = LoggerCreator::ForChannel("LevelRunner");
};

/// The screen "LaunchSettings": runs composed of sub-levels, queued, and started here or on a CI pipeline.
class LevelRunnerView : public Component, public Kestrel::Platform::Navigator::INavigatedView {
    Q_OBJECT
    FIELD(Ref<LevelRunnerProgressView>, progressView, m_ProgressView)
    FIELD(Ref<MahjongEditor::MapsFirebaseDropdown>, mapsDropdown, m_MapsDropdown)
    FIELD(Ref<MahjongEditor::MapSettingsFirebaseDropdown>, mapSettingsDropdown, m_MapSettingsDropdown)
    FIELD(Ref<MahjongEditor::MapBotSettingsFirebaseDropdown>, botSettingsDropdown, m_BotSettingsDropdown)
    FIELD(Ref<MahjongEditor::BotResultsFoldersDropdown>, botResultsFoldersDropdown, m_BotResultsFoldersDropdown)
    FIELD(Ref<BranchDropdown>, branchDropdown, m_BranchDropdown)
    FIELD(Ref<InputField>, levelInput, m_LevelInput)
    FIELD(Ref<InputField>, levelTypeInput, m_LevelTypeInput)
    FIELD(Ref<InputField>, runNameInput, m_RunNameInput)
    FIELD(SceneObject, uniqRangesHolder, m_UniqRangesHolder)
    FIELD(SceneObject, filtersHolder, m_FiltersHolder)
    FIELD(SceneObject, subLevelsHolder, m_SubLevelsHolder)
    FIELD(SceneTemplate, subLevelPrefab, m_SubLevelPrefab)
    FIELD(SceneObject, runsHolder, m_RunsHolder)
    FIELD(SceneTemplate, runPrefab, m_RunPrefab)
    FIELD(Ref<TextLabel>, ciStatus, m_CiStatus)
    FIELD(Ref<Button>, editMapButton, m_EditMapButton)
    FIELD(Ref<Button>, editMapSettingsButton, m_EditMapSettingsButton)
    FIELD(Ref<Button>, editBotSettingsButton, m_EditBotSettingsButton)
    FIELD(Ref<Button>, addSublevelButton, m_AddSublevelButton)
    FIELD(Ref<Button>, addRunButton, m_AddRunButton)
    FIELD(Ref<Button>, startLocalButton, m_StartLocalButton)
    FIELD(Ref<Button>, startRemoteButton, m_StartRemoteButton)

public:
    void Construct(INavigator& navigator) { m_Navigator = &navigator; }

    Task<> Enter(ParamMap params) override;
    Task<> Leave() override;

    bool UpdateConfig();
    OrderedMap<std::string, LevelRunnerRunUniqRange> GetUniqIds() const;
    void AddSublevel();
    void AddLevelBotRunConfigItem();
    void StartRunLocal();
    void StartRunRemote();
    void EditMap();
    void EditMapSettings();
    void EditMapBotSettings();

    /// For tests.
    const LevelBotRunConfig& RunBeingEdited() const { return m_Run; }
    const std::vector<LevelBotRunConfig>& Queue() const { return m_Queue; }
    const std::string& CurrentBranch() const { return m_CurrentBranch; }
    bool IsLoadingSelection() const { return m_IsLoadingSelection; }
    LevelRunnerMapItemView* SelectedRow() const { return m_SelectedRow.Get(); }

private:
    void OnCreate() override;
    void OnMapChanged(const std::optional<std::string>& value);
    void OnMapSettingsChanged(const std::optional<std::string>& value);
    void OnBotSettingsChanged(const std::optional<std::string>& value);
    void OnBotResultsFolderChanged(const std::optional<std::string>& value);
    void OnBranchChanged(const std::string& value);
    void OnMapItemSelect(LevelRunnerMapItemView* row);
    void OnMapItemRemove(LevelRunnerMapItemView* row);
    void OnLevelBotRunConfigItemRemove(LevelRunnerBotRunConfigItemView* row);
    Task<> LoadValuesFromSelectedMapItem(LevelBotSubLevelConfig entry);
    void UpdateUniqRangeItems(const std::optional<MahjongMapGenerator::MahjongMapGeneratorRules>& rules);
    void StopListening();
    Ref<LevelRunnerMapItemView> CreateSubLevelRow(const LevelBotSubLevelConfig& config);
    void CreateRunRow(const LevelBotRunConfig& config);
    void ShowCiOutcome(bool triggered);
    Task<> Trigger(std::string branch, std::string queue);
    std::vector<Ref<LevelRunnerRunUniqRangeItem>> RangeRows() const;
    void StoreRun() { m_Model->SetLastLevelBotRunConfig(m_Run); }

    INavigator* m_Navigator = nullptr;
    std::shared_ptr<LevelRunnerUserModel> m_Model;
    std::string m_CurrentMapName = "Empty";
    std::string m_CurrentMapSettingsName = "Empty";
    std::string m_CurrentBotSettingsName = "Empty";
    std::string m_CurrentBranch = "dev";
    std::string m_CurrentBotResultsFolder = "Empty";
    LevelBotRunConfig m_Run;
    std::vector<LevelBotRunConfig> m_Queue;
    std::vector<Ref<LevelRunnerMapItemView>> m_SubLevelRows;
    std::vector<Ref<LevelRunnerBotRunConfigItemView>> m_RunRows;
    Ref<LevelRunnerMapItemView> m_SelectedRow;
    bool m_IsLoadingSelection = false;
    Logger m_Logger = LoggerCreator::ForChannel("LevelRunner");
};

} // namespace Features::LevelRunner
