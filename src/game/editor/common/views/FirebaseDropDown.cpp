/*
 * Fills dropdowns with the ids of a database query's documents and narrows them by typed text.
 * UpdateData awaits the query of the derived class, refills the options and picks the remembered
 * id; a change then runs through OnChanged, which stores the new id and tells the listeners. The
 * filter swaps the options of the same dropdown without touching the loaded result, so documents
 * are found by the option's text and not by its index.
 */
#include "game/editor/common/views/FirebaseDropDown.h"

#include "game/editor/common/MapEditorConstants.h"

namespace Features::MahjongEditor {

REGISTER_QML_TYPE(MapsFirebaseDropdown)
REGISTER_QML_TYPE(MapSettingsFirebaseDropdown)
REGISTER_QML_TYPE(MapDifficultySettingsDropdown)
REGISTER_QML_TYPE(MapBotSettingsFirebaseDropdown)
REGISTER_QML_TYPE(BotResultsFoldersDropdown)
REGISTER_QML_TYPE(DropDownFilter)

void FirebaseDropDown::OnStart()
{
    m_Dropdown->OnValueChanged.Subscribe(this, [this](int) { OnChanged(); });
}

Task<> FirebaseDropDown::UpdateData(bool updateDropdown)
{
    m_DataSnapshot = co_await GetSnapshotAsync(Hosted::DocumentDatabase::EditorInstance());
    if (!updateDropdown)
        co_return;
    // Taken before the refill and put back after it, since OnChanged overwrites m_ElementName
    // whenever it runs in between.
    const auto remembered = m_ElementName;
    std::vector<std::string> ids;
    for (const auto& document : *m_DataSnapshot)
        ids.push_back(document.Id);
    m_Dropdown->SetOptions(ids);
    const auto found = remembered ? std::ranges::find(ids, *remembered) : ids.end();
    // With ids "a", "b", "c" and "c" remembered the target is 2. An id that is gone, or none,
    // falls back to 0; with an empty result CurrentDocument then finds nothing and the listeners
    // get none.
    const int target = found == ids.end() ? 0 : static_cast<int>(found - ids.begin());
    m_ElementName = remembered;
    // A move to the index that it shows tells nothing, and the listeners hear of the selection after every refill.
    if (m_Dropdown->Value() == target)
        OnChanged();
    m_Dropdown->SetValue(target);
}

void FirebaseDropDown::SetValue(const std::string& value, bool notify)
{
    const auto options = m_Dropdown->Options();
    const auto found = std::ranges::find(options, value);
    if (found == options.end())
        return;
    const int index = static_cast<int>(found - options.begin());
    if (notify)
        m_Dropdown->SetValue(index);
    else
        m_Dropdown->SetValueWithoutNotify(index);
}

const TextDocument* FirebaseDropDown::CurrentDocument() const
{
    const int index = m_Dropdown->Value();
    if (!m_DataSnapshot || index < 0 || index >= m_Dropdown->OptionCount())
        return nullptr;
    // The pointer leads into m_DataSnapshot and is good only until the next load replaces it.
    return MahjongEditorUtils::FindDocument(*m_DataSnapshot, m_Dropdown->Option(index));
}

void FirebaseDropDown::OnChanged()
{
    const TextDocument* document = CurrentDocument();
    m_ElementName = document ? std::optional(document->Id) : std::nullopt;
    OnDropdownChanged.SafeInvoke(m_ElementName);
}

Task<DataSnapshot> MapsFirebaseDropdown::GetSnapshotAsync(EditorDatabase& database)
{
    // The path is worked out at each load, so a switch of freelance mode reaches this dropdown
    // with its next UpdateData.
    return database.GetCollection(MapEditorConstants::MapsCollection());
}

Task<> MapSettingsFirebaseDropdown::UpdateMapName(std::string mapName)
{
    // Must be set before the load, because GetSnapshotAsync builds the path from it: "m" reads
    // "maps/m/settings" outside freelance mode.
    m_CurrentMapName = std::move(mapName);
    co_await UpdateData(true);
}

Task<DataSnapshot> MapSettingsFirebaseDropdown::GetSnapshotAsync(EditorDatabase& database)
{
    return database.GetCollection(MapEditorConstants::MapSettingsCollection(m_CurrentMapName));
}

Task<DataSnapshot> MapDifficultySettingsDropdown::GetSnapshotAsync(EditorDatabase& database)
{
    return database.GetCollection(std::string(Key));
}

Task<DataSnapshot> MapBotSettingsFirebaseDropdown::GetSnapshotAsync(EditorDatabase& database)
{
    return database.GetCollection(std::string(Key));
}

Task<DataSnapshot> BotResultsFoldersDropdown::GetSnapshotAsync(EditorDatabase& database)
{
    return database.GetCollection(MapEditorConstants::BotResultsKey());
}

void DropDownFilter::OnStart()
{
    m_Input = Object().Get<InputField>();
    if (!m_Input)
        return;
    m_Input->OnValueChanged.Subscribe(this, [this](const std::string& text) { FilterDropdown(text); });
    m_Input->OnEndEdit.Subscribe(this, [this](const std::string& text) { FilterDropdown(text); });
}

namespace {

bool ContainsIgnoringCase(std::string_view text, std::string_view part)
{
    return Strings::Contains(Strings::ToLower(text), Strings::ToLower(part));
}

} // namespace

// The text is taken by value because the coroutine goes on after a frame, when the caller's string
// may be gone.
Task<> DropDownFilter::FilterDropdown(std::string input)
{
    const int oldIndex = m_Dropdown->Value();
    std::optional<std::string> current;
    if (!input.empty()) {
        // Kept before the first narrowing, so each later text searches the full list and not what
        // the last one left: after "al", typing "be" still finds "Beta".
        if (!m_DropdownOptions)
            m_DropdownOptions = m_Dropdown->Options();
        const int count = m_Dropdown->OptionCount();
        const std::string remembered = oldIndex >= 0 && oldIndex < count ? m_Dropdown->Option(oldIndex) : "";
        std::vector<std::string> filtered;
        for (const std::string& option : *m_DropdownOptions)
            if (ContainsIgnoringCase(option, input))
                filtered.push_back(option);
        // Without a match the options and the selection stay as they are.
        if (filtered.empty())
            co_return;
        m_Dropdown->SetOptions(filtered);
        co_await Wait::NextFrame();
        const auto options = m_Dropdown->Options();
        const int index = m_Dropdown->Value();
        // The option shown after the frame comes first, then one equal to the typed text, then the
        // one selected before, if it still matches.
        if (index >= 0 && index < static_cast<int>(options.size()))
            current = options[index];
        else if (std::ranges::count(options, input) > 0)
            current = input;
        else if (!remembered.empty() && ContainsIgnoringCase(remembered, input)
            && std::ranges::count(options, remembered) > 0)
            current = remembered;
    } else if (m_DropdownOptions) {
        // Read before the full list returns, since the index means something else there: "Beta" at
        // 0 of the narrowed list may be at 1 of the full one.
        const auto options = m_Dropdown->Options();
        const int index = m_Dropdown->Value();
        if (index >= 0 && index < static_cast<int>(options.size()))
            current = options[index];
        m_Dropdown->SetOptions(*m_DropdownOptions);
    } else {
        // Nothing was ever narrowed, so there is nothing to restore or to tell.
        co_return;
    }
    const auto options = m_Dropdown->Options();
    const auto found = current ? std::ranges::find(options, *current) : options.end();
    const int newIndex = found == options.end() ? 0 : static_cast<int>(found - options.begin());
    // The same index can now stand for another document: with "Alpha" selected at 0, "be" puts
    // "Beta" at 0. Setting an unchanged index tells nothing, hence the explicit notice.
    if (newIndex == oldIndex)
        m_Dropdown->NotifyValue();
    else
        m_Dropdown->SetValue(newIndex);
}

void DropDownFilter::Clear()
{
    if (m_Input)
        m_Input->SetText("");
    // Called directly as well, so the full list also returns when there is no text field.
    FilterDropdown("");
}

void DropDownFilter::UpdateFilter()
{
    FilterDropdown(m_Input ? m_Input->Text() : "");
}

} // namespace Features::MahjongEditor
