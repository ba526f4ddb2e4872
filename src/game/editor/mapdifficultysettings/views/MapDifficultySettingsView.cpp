/*
 * Runs the editing screen of the difficulty tables: a picked name loads a table from the document
 * database into rows, the input fields edit those rows, and a save writes them back under the
 * current name. A row and the table to be saved share one record per band, so an edit goes into
 * the record and the row's labels are then redrawn through `Init`. The order of `m_Rows` decides
 * both the band numbers, counted from 0, and the order saved. The buttons are wired in `OnStart`,
 * the dropdown and the number field in `Enter` until `Leave`. Saving and deleting share
 * `m_IsWriting`, so they exclude each other.
 */
#include "game/editor/mapdifficultysettings/views/MapDifficultySettingsView.h"

#include "game/editor/common/MapEditorConstants.h"

namespace Features::MapDifficultySettings {

REGISTER_QML_TYPE(MapDifficultySettingsItem)
REGISTER_QML_TYPE(MapDifficultySettingsView)

using namespace MapDifficultySettingsConstants;
using Hosted::DocumentDatabase::EditorInstance;

namespace {

std::string ToText(int value)
{
    return std::to_string(value);
}

// Text that is no integer, the empty field included, gives `fallback`; an integer is taken as
// typed, with no range check.
int ReadInt(const Ref<InputField>& input, int fallback)
{
    return Strings::TryParseInt(input->Text()).value_or(fallback);
}

} // namespace

void MapDifficultySettingsItem::OnCreate()
{
    m_SelectButton->OnClick.Subscribe(this, &MapDifficultySettingsItem::Select);
    m_RemoveButton->OnClick.Subscribe(this, &MapDifficultySettingsItem::Remove);
}

// `data` must not be null, as the record is read right after the move. The labels are a snapshot,
// so whoever changes the record calls this again to redraw them.
void MapDifficultySettingsItem::Init(ItemDataPtr data)
{
    m_Data = std::move(data);
    m_NumberLabel->SetText(ToText(m_Data->Number));
    m_WinRateLabel->SetText(ToText(m_Data->WinRateFrom) + "-" + ToText(m_Data->WinRateTo));
    m_CompletionLabel->SetText(ToText(m_Data->CompletionFrom) + "-" + ToText(m_Data->CompletionTo));
    m_BotAttemptsLabel->SetText(ToText(m_Data->BotAttempts));
    m_IdIndentationLabel->SetText(ToText(m_Data->IdIndentation));
}

void MapDifficultySettingsView::OnStart()
{
    m_CreateButton->OnClick.Subscribe(this, &MapDifficultySettingsView::CreateNewDifficulty);
    m_AddButton->OnClick.Subscribe(this, &MapDifficultySettingsView::AddSetting);
    m_SaveButton->OnClick.Subscribe(this, [this] { Serialize(); });
    m_DeleteButton->OnClick.Subscribe(this, [this] { DeleteSelectedDifficulty(); });
}

Task<> MapDifficultySettingsView::Enter(ParamMap)
{
    m_Model = MapDifficultySettingUserModel::LoadModel();
    m_DifficultySettingsDropdown->Init(m_Model->LastDifficulty());
    m_DifficultySettingsDropdown->OnDropdownChanged.Subscribe(this, &MapDifficultySettingsView::OnDifficultyChanged);
    m_Number->OnValueChanged.Subscribe(this, [this](const std::string& text) { ValidateNumberInput(text); });
    m_Number->OnEndEdit.Subscribe(this, [this](const std::string& text) { ValidateNumberInput(text); });
    co_await m_DifficultySettingsDropdown->UpdateData(true);
}

Task<> MapDifficultySettingsView::Leave()
{
    // Undoes the subscriptions made in `Enter`; otherwise a second visit would subscribe on top of
    // the first.
    m_DifficultySettingsDropdown->OnDropdownChanged.Unsubscribe(this);
    m_Number->OnValueChanged.Unsubscribe(this);
    m_Number->OnEndEdit.Unsubscribe(this);
    return {};
}

void MapDifficultySettingsView::OnDifficultyChanged(const std::optional<std::string>& name)
{
    for (const auto& row : m_Rows)
        if (row)
            row->Object().Destroy();
    m_Rows.clear();
    // The selection must not outlive the rows: `AddSetting` would take a leftover one as the band
    // to overwrite.
    m_Selected = nullptr;
    m_CurrentDifficulty = name;
    m_Model->SetLastDifficulty(name.value_or(""));
    const auto table = m_DifficultySettingsDropdown->GetValueSerialized<MapDifficultySettingData>(FieldKey);
    // Without a readable table the list stays empty; if there is a name, it stays current, so
    // bands can still be added and saved under it.
    if (!table)
        return;
    m_MaxAttempts->SetText(ToText(table->MaxAttempts));
    m_MapSeedsPerUniqIds->SetText(ToText(table->MapSeedsPerUniqIds));
    for (const auto& band : table->ItemsData)
        AddSettings(band);
}

MapDifficultySettingsItem& MapDifficultySettingsView::CreateRow(ItemDataPtr data)
{
    auto row = Instantiate(m_SettingsItemPrefab, m_SettingsItemsHolder).Require<MapDifficultySettingsItem>();
    row->Init(std::move(data));
    row->OnRemove.Subscribe(this, &MapDifficultySettingsView::Remove);
    row->OnSelect.Subscribe(this, &MapDifficultySettingsView::SelectSetting);
    m_Rows.push_back(row);
    return *row;
}

void MapDifficultySettingsView::AddSettings(const std::optional<MapDifficultySettingItemData>& band)
{
    if (!band)
        return;
    CreateRow(std::make_shared<MapDifficultySettingItemData>(*band));
    RecalculateOrder();
    ValidateNumberInput("");
    UpdateItemsSiblingIndex();
}

void MapDifficultySettingsView::RecalculateOrder()
{
    for (std::size_t i = 0; i < m_Rows.size(); ++i) {
        // Numbers follow list positions, so a loaded or typed number does not survive: bands read
        // as 5, 7, 9 become 0, 1, 2.
        m_Rows[i]->Data()->Number = static_cast<int>(i);
        m_Rows[i]->Init(m_Rows[i]->Data());
    }
}

void MapDifficultySettingsView::ValidateNumberInput(const std::string& text)
{
    const auto proposal = [&] {
        // With a row selected the field is pinned to that row's number, whatever is typed.
        if (m_Selected)
            return m_Selected->Data()->Number;
        const int typed = Strings::TryParseInt(text).value_or(-1);
        if (m_Rows.empty())
            return 1;
        const auto has = [&](int number) {
            return std::ranges::any_of(m_Rows, [number](const auto& row) { return row->Data()->Number == number; });
        };
        if (typed >= 1 && has(typed))
            return typed;
        const int count = static_cast<int>(m_Rows.size());
        // Finds the first free number from 1 up. With rows 0, 1 and 2 it passes 1 and 2 and
        // returns 3, the number a row added at the end will get.
        for (int i = 1; i <= count; ++i)
            if (!has(i))
                return i;
        int highest = 0;
        for (const auto& row : m_Rows)
            highest = std::max(highest, row->Data()->Number);
        return highest + 1;
    }();
    // Without notification, because this runs as the field's own change handler and would
    // otherwise set itself off again.
    m_Number->SetTextWithoutNotify(ToText(proposal));
}

MapDifficultySettingItemData MapDifficultySettingsView::GetCurrentSettingItemData() const
{
    // The sign is dropped, so "-3" gives 3; text that is no integer gives 0.
    const auto indentation = Strings::TryParseInt(m_IdIndentation->Text());
    return {
        .Number = ReadInt(m_Number, -1),
        .WinRateFrom = ReadInt(m_WinRateFrom, 1),
        .WinRateTo = ReadInt(m_WinRateTo, 100),
        .CompletionFrom = ReadInt(m_CompletionFrom, 1),
        .CompletionTo = ReadInt(m_CompletionTo, 100),
        .BotAttempts = ReadInt(m_BotAttempts, 100),
        // The absolute value of the least integer has none: it counts as no indentation.
        .IdIndentation = indentation && *indentation != std::numeric_limits<int>::min() ? std::abs(*indentation) : 0,
    };
}

void MapDifficultySettingsView::AddSetting()
{
    if (!m_CurrentDifficulty)
        return;
    if (m_Selected) {
        auto band = GetCurrentSettingItemData();
        band.Number = m_Selected->Data()->Number;
        *m_Selected->Data() = band;
        m_Selected->Init(m_Selected->Data());
        return;
    }
    // The number of an existing row overwrites that band; another number adds a row at the end.
    // With rows 0, 1 and 2, "1" replaces the second band and "3" appends a fourth.
    const auto typed = Strings::TryParseInt(m_Number->Text());
    const auto found = typed
        ? std::ranges::find_if(m_Rows, [&](const auto& row) { return row->Data()->Number == *typed; })
        : m_Rows.end();
    if (found != m_Rows.end()) {
        *(*found)->Data() = GetCurrentSettingItemData();
        (*found)->Init((*found)->Data());
    } else {
        CreateRow(std::make_shared<MapDifficultySettingItemData>(GetCurrentSettingItemData()));
    }
    RecalculateOrder();
    ValidateNumberInput("");
    UpdateItemsSiblingIndex();
}

void MapDifficultySettingsView::SelectSetting(MapDifficultySettingsItem* row)
{
    if (m_Selected)
        m_Selected->UnHighlight();
    // A second tap on the selected row clears the selection and proposes a free number; the other
    // fields keep their values as a start for a new band.
    if (m_Selected.Get() == row) {
        m_Selected = nullptr;
        ValidateNumberInput("");
        return;
    }
    // Set before the fields are filled: a change of the number field runs `ValidateNumberInput`,
    // which then answers with this row's number instead of a free one.
    m_Selected = row;
    row->Highlight();
    const auto band = *row->Data();
    m_Number->SetText(ToText(band.Number));
    m_BotAttempts->SetText(ToText(band.BotAttempts));
    m_WinRateFrom->SetText(ToText(band.WinRateFrom));
    m_WinRateTo->SetText(ToText(band.WinRateTo));
    m_CompletionFrom->SetText(ToText(band.CompletionFrom));
    m_CompletionTo->SetText(ToText(band.CompletionTo));
    m_IdIndentation->SetText(ToText(band.IdIndentation));
}

void MapDifficultySettingsView::Remove(MapDifficultySettingsItem* row)
{
    std::erase_if(m_Rows, [row](const auto& held) { return held.Get() == row; });
    row->OnRemove.Unsubscribe(this);
    row->OnSelect.Unsubscribe(this);
    if (m_Selected.Get() == row)
        m_Selected = nullptr;
    row->Object().Destroy();
    RecalculateOrder();
    ValidateNumberInput("");
}

void MapDifficultySettingsView::UpdateItemsSiblingIndex()
{
    // Sorts a copy, since the order of `m_Rows` itself decides the numbers and the saved order.
    auto sorted = m_Rows;
    std::ranges::stable_sort(sorted, {}, [](const auto& row) { return row->Data()->Number; });
    for (std::size_t i = 0; i < sorted.size(); ++i)
        sorted[i]->Object().SetSiblingIndex(static_cast<int>(i));
}

MapDifficultySettingData MapDifficultySettingsView::GetCurrentDifficultySettings() const
{
    MapDifficultySettingData table{
        .MaxAttempts = ReadInt(m_MaxAttempts, -1), .MapSeedsPerUniqIds = ReadInt(m_MapSeedsPerUniqIds, -1)};
    for (const auto& row : m_Rows)
        table.ItemsData.push_back(*row->Data());
    return table;
}

std::vector<MapDifficultySettingItemData> MapDifficultySettingsView::Bands() const
{
    return GetCurrentDifficultySettings().ItemsData;
}

Task<> MapDifficultySettingsView::Serialize()
{
    // A second tap while the first one's write runs would write the same again.
    if (!m_CurrentDifficulty || m_IsWriting)
        co_return;
    m_IsWriting = true;
    // Clears the flag on every way out, early return and exception included; a flag left set would
    // block later saves and deletes.
    const ScopeGuard written([this] { m_IsWriting = false; });
    // Copied, because the current name can change while the calls below are suspended.
    const std::string name = *m_CurrentDifficulty;
    if (!MahjongEditor::CheckDocumentName(name, m_Logger))
        co_return;
    co_await EditorInstance().SetDocument(std::string(CollectionKey) + "/" + name,
        {{std::string(FieldKey), Engine::Serialize(GetCurrentDifficultySettings())}});
    co_await m_DifficultySettingsDropdown->UpdateData(true);
}

void MapDifficultySettingsView::CreateNewDifficulty()
{
    const std::string name = m_DifficultyName->Text();
    if (name.empty() || !MahjongEditor::CheckDocumentName(name, m_Logger))
        return;
    // Set first, because `Serialize` writes under the current name. It writes the rows now on the
    // screen, so a new table starts as a copy of the one shown.
    m_CurrentDifficulty = name;
    m_DifficultySettingsDropdown->Init(name);
    Serialize();
}

Task<> MapDifficultySettingsView::DeleteSelectedDifficulty()
{
    if (!m_CurrentDifficulty || m_IsWriting)
        co_return;
    m_IsWriting = true;
    const ScopeGuard written([this] { m_IsWriting = false; });
    const std::string name = *m_CurrentDifficulty;
    if (!MahjongEditor::CheckDocumentName(name, m_Logger))
        co_return;
    const std::string path = std::string(CollectionKey) + "/" + name;
    // Read, copy to the trash collection, then delete: an exception from either earlier call ends
    // the coroutine before the table is deleted. The time stamp keeps apart trashed tables of the
    // same name.
    const auto fields = co_await EditorInstance().GetDocument(path);
    co_await EditorInstance().SetDocument(std::string(TrashKey) + "/" + name + "_" + MahjongEditor::TrashTimeStamp(),
        fields.value_or(MahjongEditor::TextFields{}));
    co_await EditorInstance().DeleteDocument(path);
    co_await m_DifficultySettingsDropdown->UpdateData(true);
}

} // namespace Features::MapDifficultySettings
