/*
 * Shows the attempts and further difficulty tables of one sub-level as two lists of rows, and
 * writes each edit back to the stored run. Enter loads the model and fills the rows; after that
 * the buttons, the rows' remove events and the input field lead to ChangeSubLevel, which copies
 * the run, changes the copy and stores it. A row is matched to its stored entry by position alone,
 * so the rows and the stored lists must keep the same order.
 */
#include "game/editor/mapattemptssettings/views/MapAttemptsSettingsViews.h"

#include "game/editor/levelrunner/LevelRunnerConstants.h"

namespace Features::MapAttemptsSettings {

REGISTER_QML_TYPE(MapAttemptsSettingsItemView)
REGISTER_QML_TYPE(MapAttemptsSettingsView)

// A row

void MapAttemptsSettingsItemView::OnCreate()
{
    // The click becomes the row's own OnRemove event, which carries the row, so the screen knows
    // which one to take out.
    m_RemoveButton->OnClick.Subscribe(this, &MapAttemptsSettingsItemView::Remove);
}

void MapAttemptsSettingsItemView::Init(const std::string& difficulty)
{
    DifficultyName = difficulty;
    m_NameText->SetText(difficulty);
}

// The screen

void MapAttemptsSettingsView::OnCreate()
{
    m_AddDifficultyButton->OnClick.Subscribe(this, &MapAttemptsSettingsView::AddDifficultySettings);
    m_AddAttemptButton->OnClick.Subscribe(this, &MapAttemptsSettingsView::AddAttemptSettings);
    m_BackButton->OnClick.Subscribe(this, &MapAttemptsSettingsView::NavigateToLevelRunner);
}

Task<> MapAttemptsSettingsView::Enter(ParamMap params)
{
    const auto map = params.Find<std::string>("map");
    // Without a map the model stays unset on a first entry, and ChangeSubLevel then refuses edits.
    if (!map)
        co_return;
    m_Model = LevelRunner::LevelRunnerUserModel::LoadModel();
    m_MapToSetup = *map;
    m_MapLabel->SetText(m_MapToSetup);
    // Subscribed before the dropdown is filled below, so a selection announced during the fill is
    // not missed.
    m_DifficultySettingsDropdown->OnDropdownChanged.Subscribe(
        this, &MapAttemptsSettingsView::OnDifficultySettingsDropdownValueChanged);
    m_RepeatLastInput->OnEndEdit.Subscribe(this, &MapAttemptsSettingsView::OnRepeatLastInputChanged);
    auto run = m_Model->LastLevelBotRunConfig();
    if (const auto* subLevel = FindSubLevel(run, m_MapToSetup)) {
        for (const auto& attempt : subLevel->Attempts)
            m_AttemptRows.push_back(SpawnNewItem(attempt, m_AttemptsHolder, true));
        for (const auto& difficulty : subLevel->Difficulties)
            m_DifficultyRows.push_back(SpawnNewItem(difficulty, m_DifficultiesHolder, false));
        // Showing the stored value is not an edit, so it is set without a notification.
        m_RepeatLastInput->SetTextWithoutNotify(std::to_string(subLevel->RepeatLast));
    }
    // No table is remembered here: the first one is selected until the designer picks another.
    m_DifficultySettingsDropdown->Init("");
    co_await m_DifficultySettingsDropdown->UpdateData(true);
}

void MapAttemptsSettingsView::OnDifficultySettingsDropdownValueChanged(const std::optional<std::string>& settingsName)
{
    // No selection is kept as an empty name, for which both add handlers do nothing.
    m_SelectedDifficultyName = settingsName.value_or("");
}

bool MapAttemptsSettingsView::ChangeSubLevel(const std::function<void(LevelBotSubLevelConfig&)>& change)
{
    if (!m_Model)
        return false;
    // This is a working copy, and `subLevel` points into it, so the change must be finished before
    // the run is moved into the model. If the sub-level is not found, nothing is stored.
    auto run = m_Model->LastLevelBotRunConfig();
    auto* subLevel = FindSubLevel(run, m_MapToSetup);
    if (!subLevel)
        return false;
    change(*subLevel);
    m_Model->SetLastLevelBotRunConfig(std::move(run));
    return true;
}

void MapAttemptsSettingsView::AddAttemptSettings()
{
    if (m_SelectedDifficultyName.empty())
        return;
    const std::string name = m_SelectedDifficultyName;
    // The row appears only once the attempt is stored. A row without a stored attempt would shift
    // the positions that DestroyItem relies on.
    if (ChangeSubLevel([&name](LevelBotSubLevelConfig& subLevel) { AddAttempt(subLevel, name); }))
        m_AttemptRows.push_back(SpawnNewItem(name, m_AttemptsHolder, true));
}

void MapAttemptsSettingsView::AddDifficultySettings()
{
    if (m_SelectedDifficultyName.empty())
        return;
    const std::string name = m_SelectedDifficultyName;
    if (ChangeSubLevel([&name](LevelBotSubLevelConfig& subLevel) { subLevel.Difficulties.push_back(name); }))
        m_DifficultyRows.push_back(SpawnNewItem(name, m_DifficultiesHolder, false));
}

void MapAttemptsSettingsView::DestroyItem(MapAttemptsSettingsItemView* row)
{
    // The row's place in the list is also the attempt's place in `Attempts`. Later attempts are
    // renumbered by RemoveAttempt.
    const std::size_t position = Take(m_AttemptRows, row);
    ChangeSubLevel([position](LevelBotSubLevelConfig& subLevel) { RemoveAttempt(subLevel, position); });
}

void MapAttemptsSettingsView::DestroyDifficultyItem(MapAttemptsSettingsItemView* row)
{
    const std::size_t position = Take(m_DifficultyRows, row);
    ChangeSubLevel([position](LevelBotSubLevelConfig& subLevel) {
        // Take returns the length of the list for a row it does not hold, so the position is
        // checked before erasing.
        if (position < subLevel.Difficulties.size())
            subLevel.Difficulties.erase(subLevel.Difficulties.begin() + static_cast<std::ptrdiff_t>(position));
    });
}

void MapAttemptsSettingsView::OnRepeatLastInputChanged(const std::string& value)
{
    // Text that does not parse as an integer leaves the stored value as it was.
    const auto repeatLast = Strings::TryParseInt(value);
    if (!repeatLast)
        return;
    ChangeSubLevel([repeatLast](LevelBotSubLevelConfig& subLevel) { subLevel.RepeatLast = *repeatLast; });
}

void MapAttemptsSettingsView::NavigateToLevelRunner()
{
    m_Navigator->Navigate(std::string(LevelRunner::LevelRunnerConstants::Navigation::Name));
}

Ref<MapAttemptsSettingsItemView> MapAttemptsSettingsView::SpawnNewItem(
    const std::string& difficulty, const SceneObject& holder, bool isAttempt)
{
    auto row = Instantiate(m_ItemPrefab, holder).Require<MapAttemptsSettingsItemView>();
    row->Init(difficulty);
    // Both lists use the same prefab, so the handler chosen here is what ties a row to its list.
    if (isAttempt)
        row->OnRemove.Subscribe(this, &MapAttemptsSettingsView::DestroyItem);
    else
        row->OnRemove.Subscribe(this, &MapAttemptsSettingsView::DestroyDifficultyItem);
    return row;
}

std::size_t MapAttemptsSettingsView::Take(Rows& rows, MapAttemptsSettingsItemView* row)
{
    row->OnRemove.Unsubscribe(this);
    const auto found = std::ranges::find_if(rows, [row](const auto& held) { return held.Get() == row; });
    // The position is worked out before the erase, which invalidates `found`. For an unknown row
    // it equals the number of rows, one past the last valid position.
    const auto position = static_cast<std::size_t>(found - rows.begin());
    if (found != rows.end())
        rows.erase(found);
    // Destroyed last, since the row is still needed for unsubscribing and for the search.
    row->Object().Destroy();
    return position;
}

std::vector<std::string> MapAttemptsSettingsView::Names(const Rows& rows)
{
    std::vector<std::string> names;
    // Empty references are skipped, so the result can be shorter than the list of rows.
    for (const auto& row : rows)
        if (row)
            names.push_back(row->DifficultyName);
    return names;
}

} // namespace Features::MapAttemptsSettings
