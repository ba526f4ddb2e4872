/*
 * Runs the level runner screen: the designer builds a run out of sub-levels, queues it, and starts
 * the queue here or on the CI server. `LevelRunnerView` holds the run being edited and the queue,
 * keeps a list of rows in step with each by position, and writes changes to the user model. For
 * local runs it hands the queue to `LevelRunnerProgressView`, which reads the data of the runs
 * side by side but plays them one after another in a frame loop. The progress rows hold the run's
 * state, and the small views here redraw themselves when a row says that its texts changed.
 */
#include "game/editor/levelrunner/views/LevelRunnerViews.h"

#include "engine/scene/Screen.h"
#include "game/editor/common/MapEditorConstants.h"
#include "game/editor/levelrunner/views/LevelRunnerCi.h"
#include "game/editor/levelrunner/views/LevelRunnerScreenRules.h"
#include "hosted/ci/CiServer.h"
#include "kestrel/platform/localization/views/Texts.h"

namespace Features::LevelRunner {

REGISTER_QML_TYPE(BranchDropdown)
REGISTER_QML_TYPE(LevelRunnerBotRunConfigItemView)
REGISTER_QML_TYPE(LevelRunnerMapItemView)
REGISTER_QML_TYPE(LevelRunnerRunUniqRangeItem)
REGISTER_QML_TYPE(LevelRunnerProgressSubLevelView)
REGISTER_QML_TYPE(LevelRunnerProgressItemView)
REGISTER_QML_TYPE(LevelRunnerProgressView)
REGISTER_QML_TYPE(LevelRunnerView)

using MahjongEditor::MapEditorConstants;
using MahjongMapGenerator::MahjongMapGeneratorRules;

namespace {

constexpr std::string_view RulesKey = "map_generator_rules";
constexpr char MapRunSettingsName[] = "MapRunSettings";

/// While it lives the game runs on at its full rate when it is not in front of the designer.
class RunInBackground {
public:
    // The setting is switched, not counted: of two overlapping objects, the first to go would turn
    // it off for both. `ProcessLoop` keeps one at a time.
    RunInBackground() { Screen::Current().SetRunsInBackground(true); }
    // A copy would switch the setting off when it went, while the first object still needed it.
    RunInBackground(const RunInBackground&) = delete;
    RunInBackground& operator=(const RunInBackground&) = delete;
    ~RunInBackground() { Screen::Current().SetRunsInBackground(false); }
};

/// A value after its name; nothing while the search has not shown the value yet.
std::string Named(std::string_view name, const std::string& value)
{
    return value.empty() ? std::string() : Format("{0} {1}", name, value);
}

// Skips empty parts, so no separator is left dangling: "Hard", "" and "Normal 3" give "Hard ·
// Normal 3".
std::string Joined(std::initializer_list<std::string> parts)
{
    std::string text;
    for (const auto& part : parts) {
        if (part.empty())
            continue;
        if (!text.empty())
            text += " · ";
        text += part;
    }
    return text;
}

} // namespace

// The branch list

void BranchDropdown::OnCreate()
{
    m_Dropdown->OnValueChanged.Subscribe(this, &BranchDropdown::DropdownChanged);
}

void BranchDropdown::Init(const std::string& current, std::vector<std::string> branches)
{
    m_Branches = std::move(branches);
    m_Dropdown->SetOptions(m_Branches);
    const auto found = std::ranges::find(m_Branches, current);
    // A branch that the list does not hold falls back to the first entry. An empty list gives 0 as
    // well, and `DropdownChanged` then drops it because no branch has that index.
    const int index = found == m_Branches.end() ? 0 : static_cast<int>(found - m_Branches.begin());
    // When the dropdown already stands at the index there is no change of value to report, so the
    // handler is called directly and the listeners still learn the branch.
    if (m_Dropdown->Value() == index)
        DropdownChanged(index);
    m_Dropdown->SetValue(index);
}

void BranchDropdown::DropdownChanged(int index)
{
    if (index < 0 || index >= std::ssize(m_Branches))
        return;
    OnDropdownChanged.SafeInvoke(m_Branches[static_cast<std::size_t>(index)]);
}

// The rows of the screen

void LevelRunnerBotRunConfigItemView::OnCreate()
{
    m_RemoveButton->OnClick.Subscribe(this, &LevelRunnerBotRunConfigItemView::Remove);
}

void LevelRunnerBotRunConfigItemView::Init(LevelBotRunConfig config)
{
    Config = std::move(config);
    m_RunName->SetText(Config.RunName);
    m_Level->SetText(std::to_string(Config.Level));
    Object().SetName("run:" + Config.RunName);
}

void LevelRunnerMapItemView::OnCreate()
{
    m_SelectButton->OnClick.Subscribe(this, &LevelRunnerMapItemView::OnClick);
    m_RemoveButton->OnClick.Subscribe(this, &LevelRunnerMapItemView::Remove);
    m_AttemptsButton->OnClick.Subscribe(this, &LevelRunnerMapItemView::SetupAttempts);
}

void LevelRunnerMapItemView::Init(LevelBotSubLevelConfig config)
{
    ItemConfig = std::move(config);
    m_MapName->SetText(ItemConfig.MapName);
    m_Settings->SetText(ItemConfig.MapSettingsName);
    m_AttemptsCount->SetText(std::to_string(ItemConfig.Attempts.size()));
    Object().SetName("subLevel:" + ItemConfig.MapName);
}

void LevelRunnerMapItemView::SetupAttempts()
{
    m_Navigator->Navigate(MapRunSettingsName,
        {{"map", ItemConfig.MapName}, {"from", std::string(LevelRunnerConstants::Navigation::Name)}});
}

void LevelRunnerRunUniqRangeItem::OnCreate()
{
    // A change in one field reads all three again, since a range is taken as a whole.
    for (const auto& field : {m_InputFieldMin, m_InputFieldMax, m_InputFieldStep})
        field->OnValueChanged.Subscribe(this, [this](const std::string&) { Apply(); });
}

void LevelRunnerRunUniqRangeItem::Init(int maxLimit, std::optional<LevelRunnerRunUniqRange> current)
{
    // The limit has to be set before `Apply`, which clamps to it. The texts are written without
    // notifying, so that `Apply` does not run while just some of the fields hold the new range.
    m_MaxLimit = maxLimit;
    m_CurrentUniqRange = current.value_or(LevelRunnerRunUniqRange{});
    m_InputFieldMin->SetTextWithoutNotify(std::to_string(m_CurrentUniqRange.Min));
    m_InputFieldMax->SetTextWithoutNotify(std::to_string(m_CurrentUniqRange.Max));
    m_InputFieldStep->SetTextWithoutNotify(std::to_string(std::max(m_CurrentUniqRange.Step, 1)));
    m_Label->SetText(Format("Uniq ids for {0} ({1}..{2})", m_Type, UniqRangeLowerBound(m_MaxLimit), m_MaxLimit));
    // `Apply` reads the range back from the fields. With a limit of 5 and a range of 2 to 9 with
    // step 0, the fields first hold 2, 9 and 1, and the range becomes 2 to 5 with step 1.
    Apply();
    // The fields show the range as it was held to the rules' count, which is what a sub-level takes; only what the
    // designer types stays as typed.
    m_InputFieldMin->SetTextWithoutNotify(std::to_string(m_CurrentUniqRange.Min));
    m_InputFieldMax->SetTextWithoutNotify(std::to_string(m_CurrentUniqRange.Max));
    m_InputFieldStep->SetTextWithoutNotify(std::to_string(m_CurrentUniqRange.Step));
}

void LevelRunnerRunUniqRangeItem::Apply()
{
    const auto range =
        ReadUniqRange(m_InputFieldMin->Text(), m_InputFieldMax->Text(), m_InputFieldStep->Text(), m_MaxLimit);
    // A text that is not a number, such as a field emptied while typing, leaves the last good
    // range in force and tells no listener.
    if (!range)
        return;
    m_CurrentUniqRange = *range;
    OnValueChanged.SafeInvoke();
}

// The progress table

void LevelRunnerProgressSubLevelView::Attach(LevelRunnerProgressTableSubLevelItemView& row)
{
    // Just the address is kept, so the row has to outlive its use by this view.
    m_Row = &row;
    row.OnTextsChanged.Subscribe(this, &LevelRunnerProgressSubLevelView::Refresh);
    Refresh();
}

void LevelRunnerProgressSubLevelView::Refresh()
{
    const auto& texts = m_Row->CurrentTexts();
    m_MapName->SetText(texts.MapName);
    // A state is shown in the tool's language; the row keeps its name.
    m_Status->SetText(texts.Status.empty() ? std::string() : Texts::Get("editorRunStatus" + texts.Status));
    m_Progress->SetText(
        Joined({texts.CurrentDifficulty, Named(Texts::Get("editorRunBand"), texts.CurrentDifficultyIndexToFound),
            Named("Normal", texts.NUniqIDsCount), Named(Texts::Get("editorRunPlays"), texts.AttemptsProgress)}));
    m_Found->SetText(Joined({Named(Texts::Get("editorRunBands"), texts.SeedsProgress),
        Named(Texts::Get("editorRunIndentation"), texts.IndentationSeedsProgress),
        Named(Texts::Get("editorRunFound"), texts.SeedsIdsFounded)}));
    m_Rates->SetText(Joined({Named(Texts::Get("editorRunWinRate"), texts.LastWinRate),
        Named(Texts::Get("editorRunMean"), texts.AverageWinRate),
        Named(Texts::Get("editorRunCompletion"), texts.LastCompletion)}));
    Object().SetName("subLevelProgress:" + texts.MapName);
}

void LevelRunnerProgressItemView::OnCreate()
{
    m_CancelButton->OnClick.Subscribe(this, [this] {
        // The button is connected at creation, before `Attach` has given the view its row.
        if (m_Row)
            m_Row->KillRun();
    });
    m_FoldButton->OnClick.Subscribe(this, [this] {
        if (m_SubLevelItemsHolder.IsActiveSelf())
            HideSubLevels();
        else
            ShowSubLevels();
    });
}

void LevelRunnerProgressItemView::Attach(std::shared_ptr<LevelRunnerProgressTableItemView> row)
{
    m_Row = std::move(row);
    m_Row->OnTextsChanged.Subscribe(this, &LevelRunnerProgressItemView::Refresh);
    // Sub-level rows can exist already or appear later: the loop below adds the first kind and
    // this event the second.
    m_Row->OnSubLevelRowAdded.Subscribe(this, &LevelRunnerProgressItemView::AddSubLevel);
    for (const auto& subLevel : m_Row->SubLevelRows())
        AddSubLevel(*subLevel);
    Refresh();
}

void LevelRunnerProgressItemView::Refresh()
{
    const auto& texts = m_Row->CurrentTexts();
    m_RunName->SetText(texts.RunName);
    m_SubLevelsCount->SetText(texts.SubLevelsCount);
    m_Progress->SetText(texts.Progress);
}

// Writes over the progress text alone. A later `Refresh` would put the row's own text back.
void LevelRunnerProgressItemView::ShowFailed()
{
    m_Progress->SetText("Failed");
}

void LevelRunnerProgressItemView::AddSubLevel(LevelRunnerProgressTableSubLevelItemView& row)
{
    Instantiate(m_SubLevelItemView, m_SubLevelItemsHolder).Require<LevelRunnerProgressSubLevelView>()->Attach(row);
}

void LevelRunnerProgressView::OnStart()
{
    // The flag has to be set before the loop starts, because the loop tests it first and would end
    // at once. The task is not awaited: it runs beside the screen until `Stop` clears the flag.
    m_IsAvailable = true;
    ProcessLoop();
}

void LevelRunnerProgressView::OnDestroy()
{
    LevelRunnerProgressTableItemView::ClearSavedQuerySnapshots();
    Stop();
}

// Called when the screen is left and again when the view is destroyed; a second call just sets the
// same flags.
void LevelRunnerProgressView::Stop()
{
    // Rows that still read their data are stopped too: a run left mid-way delivers nothing.
    for (const auto& row : m_Rows)
        if (const auto held = row.lock())
            held->IsCanceled = true;
    // `ProcessLoop` tests this between passes. Within a pass, the stop reaches the rows through
    // `IsCanceled`.
    m_IsAvailable = false;
}

// Shows a run's row at once, reads its data, and then hands the row to `ProcessLoop`. The
// configuration is taken by value because the coroutine goes on after the caller's loop has moved
// to the next run.
Task<> LevelRunnerProgressView::AddLocalTest(LevelBotRunConfig config)
{
    auto row = m_Container->Instantiate<LevelRunnerProgressTableItemView>();
    // The row is listed before its data is read, so that `Stop` can cancel it during the wait.
    m_Rows.push_back(row);
    const auto view =
        Instantiate(m_ProgressItemViewPrefab, m_ProgressItemsHolder).Require<LevelRunnerProgressItemView>();
    view->Attach(row);
    view->Object().SetName("progress:" + config.RunName);
    // The name is kept for the log, since the configuration is moved into the row below.
    const std::string name = config.RunName;
    std::exception_ptr failure;
    try {
        co_await row->Init(std::move(config));
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    if (failure) {
        // The row stays, so that the designer sees which run did not start; the log tells why.
        view->ShowFailed();
        m_Logger.Error(Format("The run \"{0}\" could not read its data", name), failure);
        co_return;
    }
    // The screen may have been left or the run cancelled while the data was read. Such a row must
    // not reach the loop.
    if (m_IsAvailable && !row->IsCanceled)
        m_LocalProgressItems.push_back(std::move(row));
}

// Plays the waiting rows one at a time for as long as the view is available, and uploads the
// results of each run before the next one starts.
Task<> LevelRunnerProgressView::ProcessLoop()
{
    while (m_IsAvailable) {
        // The pass works on a copy because the list changes during it: `AddLocalTest` may append
        // while a run is awaited, and finished rows are erased below. If B becomes ready while A
        // plays, B waits in the list for the next pass.
        const auto pass = m_LocalProgressItems;
        for (const auto& row : pass) {
            std::exception_ptr failure;
            {
                // The inner block bounds the running state. On leaving it, whether the run
                // succeeded or threw, the guard clears the flag and the game stops running in the
                // background.
                m_IsRunning = true;
                const RunInBackground background;
                const ScopeGuard idle([this] { m_IsRunning = false; });
                try {
                    co_await row->Run();
                    co_await row->UploadResultsToFirebase();
                } catch (const std::exception&) {
                    failure = std::current_exception();
                }
            }
            // A run that fails is told of, and the next one runs.
            if (failure)
                m_Logger.Error(Format("The run \"{0}\" failed", row->RunConfig().RunName), failure);
            // Failed rows are erased too, otherwise the next pass would play them again. The
            // reference stays valid because it points into the copy.
            std::erase(m_LocalProgressItems, row);
        }
        // Gives up control once per pass. Without this wait an empty list would keep the loop
        // spinning and the frame would never end.
        co_await Wait::NextFrame();
    }
}

// The screen

void LevelRunnerView::OnCreate()
{
    m_EditMapButton->OnClick.Subscribe(this, &LevelRunnerView::EditMap);
    m_EditMapSettingsButton->OnClick.Subscribe(this, &LevelRunnerView::EditMapSettings);
    m_EditBotSettingsButton->OnClick.Subscribe(this, &LevelRunnerView::EditMapBotSettings);
    m_AddSublevelButton->OnClick.Subscribe(this, &LevelRunnerView::AddSublevel);
    m_AddRunButton->OnClick.Subscribe(this, &LevelRunnerView::AddLevelBotRunConfigItem);
    m_StartLocalButton->OnClick.Subscribe(this, &LevelRunnerView::StartRunLocal);
    m_StartRemoteButton->OnClick.Subscribe(this, &LevelRunnerView::StartRunRemote);
}

// Restores the last session from the user model, then fills the dropdowns. The stored values and
// rows are in place before the first wait, so the queue is visible while the branches are still
// being fetched.
Task<> LevelRunnerView::Enter(ParamMap)
{
    m_Model = LevelRunnerUserModel::LoadModel();
    m_CurrentMapName = m_Model->LastMap();
    m_CurrentMapSettingsName = m_Model->LastMapSettings();
    m_CurrentBotSettingsName = m_Model->LastMapBotSettings();
    m_CurrentBranch = m_Model->LastMapBotBranch();
    m_CurrentBotResultsFolder = m_Model->LastBotResultsFolder();
    m_Queue = m_Model->LevelBotRunConfigs();
    m_Run = m_Model->LastLevelBotRunConfig();
    // Rows are made in queue order, because removing a run finds its queue entry by the row's
    // position.
    for (const auto& run : m_Queue)
        CreateRunRow(run);
    m_RunNameInput->SetText(ProposedRunName(m_Queue));
    for (const auto& subLevel : m_Run.LevelBotSublevelsConfigs)
        m_SubLevelRows.push_back(CreateSubLevelRow(subLevel));

    // Offline, or refused, the screen opens without branches and runs here.
    m_BranchDropdown->Init(m_CurrentBranch, co_await GetBranchesAsync());

    m_MapsDropdown->Init(m_CurrentMapName);
    m_MapSettingsDropdown->Init(m_CurrentMapSettingsName);
    m_BotSettingsDropdown->Init(m_CurrentBotSettingsName);
    m_BotResultsFoldersDropdown->Init(m_CurrentBotResultsFolder);
    m_LevelInput->SetText(std::to_string(m_Run.Level));
    m_LevelTypeInput->SetText(std::to_string(m_Run.DifficultLevel));

    // Listening starts after the `Init` calls and before the `UpdateData` calls. The stored branch
    // is thus not replaced by the fallback that the branch list reports while it is filled,
    // whereas a choice reported during the loading below reaches the handlers.
    m_MapsDropdown->OnDropdownChanged.Subscribe(this, &LevelRunnerView::OnMapChanged);
    m_MapSettingsDropdown->OnDropdownChanged.Subscribe(this, &LevelRunnerView::OnMapSettingsChanged);
    m_BotSettingsDropdown->OnDropdownChanged.Subscribe(this, &LevelRunnerView::OnBotSettingsChanged);
    m_BotResultsFoldersDropdown->OnDropdownChanged.Subscribe(this, &LevelRunnerView::OnBotResultsFolderChanged);
    m_BranchDropdown->OnDropdownChanged.Subscribe(this, &LevelRunnerView::OnBranchChanged);

    co_await m_BotSettingsDropdown->UpdateData(true);
    co_await m_MapsDropdown->UpdateData(true);
    co_await m_BotResultsFoldersDropdown->UpdateData(true);
}

// Stops the local runs, stores the run being edited and disconnects the dropdowns. The model is
// tested because without it there is nowhere to store the run.
Task<> LevelRunnerView::Leave()
{
    m_ProgressView->Stop();
    if (m_Model)
        UpdateConfig();
    StopListening();
    return {};
}

void LevelRunnerView::StopListening()
{
    m_MapsDropdown->OnDropdownChanged.Unsubscribe(this);
    m_MapSettingsDropdown->OnDropdownChanged.Unsubscribe(this);
    m_BotSettingsDropdown->OnDropdownChanged.Unsubscribe(this);
    m_BotResultsFoldersDropdown->OnDropdownChanged.Unsubscribe(this);
    m_BranchDropdown->OnDropdownChanged.Unsubscribe(this);
}

// Remembers the map, with no choice kept as an empty name, and points the settings dropdown at it.
// A change of settings that this brings about arrives in `OnMapSettingsChanged`, which sets up the
// ranges for the new rules.
void LevelRunnerView::OnMapChanged(const std::optional<std::string>& value)
{
    m_CurrentMapName = value.value_or("");
    m_Model->SetLastMap(m_CurrentMapName);
    m_MapSettingsDropdown->UpdateMapName(m_CurrentMapName);
}

void LevelRunnerView::OnMapSettingsChanged(const std::optional<std::string>& value)
{
    m_CurrentMapSettingsName = value.value_or("");
    m_Model->SetLastMapSettings(m_CurrentMapSettingsName);
    UpdateUniqRangeItems(m_MapSettingsDropdown->GetValueSerialized<MahjongMapGeneratorRules>(RulesKey));
}

void LevelRunnerView::OnBotSettingsChanged(const std::optional<std::string>& value)
{
    m_CurrentBotSettingsName = value.value_or("");
    m_Model->SetLastMapBotSettings(m_CurrentBotSettingsName);
}

void LevelRunnerView::OnBotResultsFolderChanged(const std::optional<std::string>& value)
{
    m_CurrentBotResultsFolder = value.value_or("");
    m_Model->SetLastBotResultsFolder(m_CurrentBotResultsFolder);
}

void LevelRunnerView::OnBranchChanged(const std::string& value)
{
    m_CurrentBranch = value;
    m_Model->SetLastMapBotBranch(value);
}

std::vector<Ref<LevelRunnerRunUniqRangeItem>> LevelRunnerView::RangeRows() const
{
    // `UpdateUniqRangeItems` needs hidden rows in this list as well, since it is what shows them
    // again. `GetUniqIds` leaves them out by itself.
    return m_UniqRangesHolder.GetAllInChildren<LevelRunnerRunUniqRangeItem>();
}

void LevelRunnerView::UpdateUniqRangeItems(const std::optional<MahjongMapGeneratorRules>& rules)
{
    // Without readable rules the rows stay as they are, rather than all being hidden.
    if (!rules)
        return;
    for (const auto& row : RangeRows()) {
        const auto rule = rules->Rules.find(row->Type());
        const bool shown = rule != rules->Rules.end();
        row->Object().SetActive(shown);
        // A row whose type the rules lack is hidden and given a limit of 0, which holds its range
        // to 0..0. Being inactive, it adds nothing to a sub-level.
        row->Init(shown ? rule->second.CombinationCount : 0);
    }
}

OrderedMap<std::string, LevelRunnerRunUniqRange> LevelRunnerView::GetUniqIds() const
{
    OrderedMap<std::string, LevelRunnerRunUniqRange> ranges;
    for (const auto& row : RangeRows())
        if (row->Object().IsActiveSelf())
            ranges[row->Type()] = row->GetValue();
    return ranges;
}

// Copies the input fields into the run being edited and stores it. An empty level, type or name
// gives false and stores nothing, though the folder has already been set on the run in memory.
bool LevelRunnerView::UpdateConfig()
{
    m_Run.Folder = m_CurrentBotResultsFolder;
    if (m_LevelInput->Text().empty() || m_LevelTypeInput->Text().empty() || m_RunNameInput->Text().empty())
        return false;
    // Text that is not a whole number becomes -1; just an empty field stops the update.
    m_Run.Level = ReadNumberOrMinusOne(m_LevelInput->Text());
    m_Run.DifficultLevel = ReadNumberOrMinusOne(m_LevelTypeInput->Text());
    m_Run.RunName = m_RunNameInput->Text();
    StoreRun();
    return true;
}

// Does not put the row in `m_SubLevelRows`: the caller does, and must keep it at the position of
// its configuration. `CreateRunRow`, by contrast, lists its row itself.
Ref<LevelRunnerMapItemView> LevelRunnerView::CreateSubLevelRow(const LevelBotSubLevelConfig& config)
{
    auto row = Instantiate(m_SubLevelPrefab, m_SubLevelsHolder).Require<LevelRunnerMapItemView>();
    row->Init(config);
    row->OnClicked.Subscribe(this, &LevelRunnerView::OnMapItemSelect);
    row->OnRemove.Subscribe(this, &LevelRunnerView::OnMapItemRemove);
    return row;
}

void LevelRunnerView::CreateRunRow(const LevelBotRunConfig& config)
{
    auto row = Instantiate(m_RunPrefab, m_RunsHolder).Require<LevelRunnerBotRunConfigItemView>();
    row->Init(config);
    row->OnRemove.Subscribe(this, &LevelRunnerView::OnLevelBotRunConfigItemRemove);
    m_RunRows.push_back(row);
}

// Writes the current choices over the selected sub-level, or appends a new one when none is
// selected.
void LevelRunnerView::AddSublevel()
{
    LevelBotSubLevelConfig config{.MapName = m_CurrentMapName,
        .MapSettingsName = m_CurrentMapSettingsName,
        .BotConfigName = m_CurrentBotSettingsName,
        .UniqIds = GetUniqIds()};
    // Row and configuration share a position: with the third row selected, index 2 is replaced in
    // the run. Without a selection the search is for null, hence the separate test of
    // `m_SelectedRow`.
    const auto selected = std::ranges::find(m_SubLevelRows, m_SelectedRow.Get(), &Ref<LevelRunnerMapItemView>::Get);
    if (m_SelectedRow && selected != m_SubLevelRows.end()) {
        m_Run.LevelBotSublevelsConfigs.at(static_cast<std::size_t>(selected - m_SubLevelRows.begin())) = config;
        m_SelectedRow->Init(config);
    } else {
        m_Run.LevelBotSublevelsConfigs.push_back(config);
        m_SubLevelRows.push_back(CreateSubLevelRow(config));
    }
    StoreRun();
}

void LevelRunnerView::OnMapItemSelect(LevelRunnerMapItemView* row)
{
    // Clicking the selected row again clears the selection, so that the next `AddSublevel` appends
    // instead of replacing.
    if (m_SelectedRow.Get() == row) {
        row->Deselect();
        m_SelectedRow = {};
        return;
    }
    if (m_SelectedRow)
        m_SelectedRow->Deselect();
    row->Select();
    m_SelectedRow = Ref<LevelRunnerMapItemView>(row);
    // The load is not awaited. It takes the configuration by value, so the row may be removed
    // while it is under way.
    LoadValuesFromSelectedMapItem(row->ItemConfig);
}

Task<> LevelRunnerView::LoadValuesFromSelectedMapItem(LevelBotSubLevelConfig entry)
{
    m_IsLoadingSelection = true;
    // The guard clears the flag on an exception too, not just at the normal end.
    const ScopeGuard loaded([this] { m_IsLoadingSelection = false; });
    for (const auto& filter : m_FiltersHolder.GetAllInChildren<MahjongEditor::DropDownFilter>())
        filter->Clear();
    // The names are set here directly, so that `AddSublevel` uses the entry's values without
    // depending on the dropdowns' handlers.
    m_CurrentMapName = entry.MapName;
    m_CurrentMapSettingsName = entry.MapSettingsName;
    m_CurrentBotSettingsName = entry.BotConfigName;
    m_MapsDropdown->SetValue(entry.MapName, false);
    // The reload selects the entry's own settings, so that the name and the ranges shown are the entry's.
    m_MapSettingsDropdown->Init(entry.MapSettingsName);
    co_await m_MapSettingsDropdown->UpdateMapName(entry.MapName);
    m_MapSettingsDropdown->SetValue(entry.MapSettingsName, false);
    m_BotSettingsDropdown->SetValue(entry.BotConfigName, false);
    // The ranges come after the awaited reload, because a settings change that it reports would
    // run `UpdateUniqRangeItems` and replace them. Types that the entry does not store are hidden,
    // so saving it again does not add them.
    for (const auto& row : RangeRows()) {
        const auto stored = entry.UniqIds.find(row->Type());
        const bool shown = stored != entry.UniqIds.end();
        row->Object().SetActive(shown);
        if (shown)
            row->Init(stored->second);
    }
}

void LevelRunnerView::OnMapItemRemove(LevelRunnerMapItemView* row)
{
    // The selection is dropped first, so that it cannot refer to a row that is about to be
    // destroyed.
    if (m_SelectedRow.Get() == row)
        m_SelectedRow = {};
    const auto found = std::ranges::find(m_SubLevelRows, row, &Ref<LevelRunnerMapItemView>::Get);
    if (found != m_SubLevelRows.end()) {
        // The position is taken before either list is changed, and the same index is erased from
        // both to keep them in step.
        const auto position = found - m_SubLevelRows.begin();
        m_Run.LevelBotSublevelsConfigs.erase(m_Run.LevelBotSublevelsConfigs.begin() + position);
        m_SubLevelRows.erase(found);
    }
    row->Object().Destroy();
    StoreRun();
}

// Moves the edited run into the queue and clears its sub-levels for the next one. An incomplete
// form or a refusal leaves the queue and the sub-level rows untouched.
void LevelRunnerView::AddLevelBotRunConfigItem()
{
    if (!UpdateConfig())
        return;
    if (const auto refusal = QueueRefusal(m_Queue, m_Run)) {
        m_Logger.Error(*refusal);
        return;
    }
    // The queue gets its own copy, since the edited run goes on changing and loses its sub-levels
    // below.
    LevelBotRunConfig copy = CopyRunConfig(m_Run);
    copy.IsFreelance = MapEditorConstants::IsFreelanceModeEnabled();
    // The row is made before the copy is moved into the queue, as it would be left empty
    // afterwards.
    CreateRunRow(copy);
    m_Queue.push_back(std::move(copy));
    m_Model->SetLevelBotRunConfigs(m_Queue);
    // Proposed after the run has joined the queue, so that its name counts as taken.
    m_RunNameInput->SetText(ProposedRunName(m_Queue));
    for (const auto& row : m_SubLevelRows)
        if (row)
            row->Object().Destroy();
    m_SubLevelRows.clear();
    m_SelectedRow = {};
    // Rows, selection and configurations are cleared together, because they are matched by
    // position. The level and type stay for the next run.
    m_Run.LevelBotSublevelsConfigs.clear();
    StoreRun();
}

void LevelRunnerView::OnLevelBotRunConfigItemRemove(LevelRunnerBotRunConfigItemView* row)
{
    const auto found = std::ranges::find(m_RunRows, row, &Ref<LevelRunnerBotRunConfigItemView>::Get);
    if (found != m_RunRows.end()) {
        // The row's position is also the run's index in the queue, so this has to happen before
        // the row is erased.
        m_Queue.erase(m_Queue.begin() + (found - m_RunRows.begin()));
        m_RunRows.erase(found);
    }
    row->Object().Destroy();
    m_Model->SetLevelBotRunConfigs(m_Queue);
    // The shorter queue may free a lower number. The proposal replaces whatever name the field
    // held.
    m_RunNameInput->SetText(ProposedRunName(m_Queue));
}

void LevelRunnerView::StartRunLocal()
{
    // The tasks are not awaited, so the runs read their data at the same time and join the play
    // list in the order in which they become ready. The queue is kept, so a second press adds the
    // same runs again.
    for (const auto& run : m_Queue)
        m_ProgressView->AddLocalTest(run);
}

void LevelRunnerView::StartRunRemote()
{
    // The whole queue is sent as one text, in a single pipeline variable.
    Trigger(m_CurrentBranch, WriteRunQueue(m_Queue));
}

// Takes its strings by value because the caller does not wait for it, and they have to last until
// the request is made.
Task<> LevelRunnerView::Trigger(std::string branch, std::string queue)
{
    m_CiStatus->SetText("Triggering the pipeline…");
    const bool triggered =
        co_await TriggerPipeline(std::move(branch), {{std::string(Hosted::Ci::QueueVariable), std::move(queue)}});
    m_CiStatus->SetText(triggered ? "Pipeline triggered successfully!" : "The pipeline was not triggered");
}

void LevelRunnerView::EditMap()
{
    m_Navigator->Navigate(std::string(MapEditorConstants::Navigation::Name),
        {{"map", m_CurrentMapName}, {"from", std::string(LevelRunnerConstants::Navigation::Name)}});
}

void LevelRunnerView::EditMapSettings()
{
    const auto map = m_MapsDropdown->GetValueSerialized<MahjongGame::MahjongDominoMap>(MapEditorConstants::MapKey);
    ParamMap params{{"map", m_CurrentMapName}, {"mapSettings", m_CurrentMapSettingsName},
        {"from", std::string(LevelRunnerConstants::Navigation::Name)}};
    // The map itself is passed along just when the dropdown could supply it. Otherwise the
    // settings screen gets the name alone.
    if (map)
        params.Set("mapModel", *map);
    m_Navigator->Navigate("MapSettings", std::move(params));
}

void LevelRunnerView::EditMapBotSettings()
{
    // Bot settings do not depend on a map here, so unlike the other two editors this one is given
    // no map name.
    m_Navigator->Navigate("MapBotSettings",
        {{"mapBotSettings", m_CurrentBotSettingsName}, {"from", std::string(LevelRunnerConstants::Navigation::Name)}});
}

} // namespace Features::LevelRunner
