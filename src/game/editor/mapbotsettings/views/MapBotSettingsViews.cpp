/*
 * Drives the editor screen on which bot configs are loaded, edited and stored. Enter sets the
 * current name and fills the dropdown, and a change of the dropdown spreads the loaded config over
 * toggles, fields and weight rows. Save goes the other way: Collect reads the controls into a new
 * MapBotConfig, which is written under the current name before the dropdown is refreshed. Each
 * weight row tells by its field type text which enum value it edits, so the view finds rows by
 * type and needs no fixed list of them.
 */
#include "game/editor/mapbotsettings/views/MapBotSettingsViews.h"

#include "game/editor/common/MapEditorConstants.h"
#include "game/editor/mapbotsettings/MapBotSettingsInitCommand.h"

namespace Features::MapBotSettings {

REGISTER_QML_TYPE(MapBotBalanceItemView)
REGISTER_QML_TYPE(MapBotDestinationItemView)
REGISTER_QML_TYPE(MapBotBoosterItemView)
REGISTER_QML_TYPE(MapBotSettingsCombinationSelectItemView)
REGISTER_QML_TYPE(MapBotSettingsCombinationSelectView)
REGISTER_QML_TYPE(MapBotSettingsView)

using namespace MapBot;
using Hosted::DocumentDatabase::EditorInstance;

namespace {

constexpr std::string_view MapLobbyName = "MapLobby";

// The text is free-form, so one that names no enum value throws here and does not pass as some
// default.
template <class T>
T ParseFieldType(const std::string& text)
{
    const auto value = TryParseEnum<T>(text);
    if (!value)
        throw ArgumentException(Format("fieldType: \"{0}\" is out of range", text));
    return *value;
}

// Parsed as a double first, so that a number too large for a float, such as 1e39, is refused
// before the cast. Infinity and NaN are refused as well.
std::optional<float> ReadFloat(const std::string& text)
{
    const auto number = Strings::TryParseDouble(text);
    if (!number || !std::isfinite(*number) || std::abs(*number) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(*number);
}

} // namespace

// Weight rows

bool MapBotEnumBalanceItem::HasValue() const
{
    return ReadFloat(m_InputField->Text()).has_value();
}

// Call HasValue first: on text that is not a finite float, value() throws
// std::bad_optional_access.
float MapBotEnumBalanceItem::GetValue() const
{
    return ReadFloat(m_InputField->Text()).value();
}

void MapBotEnumBalanceItem::Init(float weight)
{
    m_InputField->SetText(ToText(weight));
}

MapBotCombinationSelectRuleType MapBotBalanceItemView::Type() const
{
    return ParseFieldType<MapBotCombinationSelectRuleType>(FieldType());
}

std::string MapBotBalanceItemView::GetDescription() const
{
    switch (Type()) {
    case MapBotCombinationSelectRuleType::MaxAvLayerSimple: return "From max av layer, from Simple";
    case MapBotCombinationSelectRuleType::MaxAvLayerHard: return "From max av layer, from Hard";
    case MapBotCombinationSelectRuleType::MinAvLayerSimple: return "From min av layer, from Simple";
    case MapBotCombinationSelectRuleType::MinAvLayerHard: return "From min av layer, from Hard";
    case MapBotCombinationSelectRuleType::MinPathSimple: return "From min path, from Simple";
    case MapBotCombinationSelectRuleType::MinPathHard: return "From min path, from Hard";
    case MapBotCombinationSelectRuleType::SimpleMinPath: return "From Simple, From min path";
    case MapBotCombinationSelectRuleType::HardMinPath: return "From Hard, From min path";
    }
    // Reached only by an enum value without a case above, so a new rule needs its own text there.
    throw ArgumentException("fieldType");
}

MapBotCombinationDestinationType MapBotDestinationItemView::Type() const
{
    return ParseFieldType<MapBotCombinationDestinationType>(FieldType());
}

std::string MapBotDestinationItemView::GetDescription() const
{
    return Type() == MapBotCombinationDestinationType::Field ? "From Field" : "From Hand";
}

MapBotBoosterType MapBotBoosterItemView::Type() const
{
    return ParseFieldType<MapBotBoosterType>(FieldType());
}

// The combination list

void MapBotSettingsCombinationSelectItemView::OnCreate()
{
    // The row only reports the click; the list that subscribed to OnRemove takes it out and
    // destroys it.
    m_RemoveButton->OnClick.Subscribe(this, [this] { OnRemove.SafeInvoke(this); });
}

void MapBotSettingsCombinationSelectItemView::Init(float weight)
{
    // The number itself is kept because GetRules reads it, so the label's formatting cannot change
    // a weight.
    Weight = weight;
    m_Label->SetText(ToText(weight));
}

void MapBotSettingsCombinationSelectView::OnCreate()
{
    m_AddButton->OnClick.Subscribe(this, &MapBotSettingsCombinationSelectView::AddRule);
}

void MapBotSettingsCombinationSelectView::Init(const std::vector<float>& weights)
{
    Clear();
    for (const float weight : weights)
        CreateRuleView(weight);
}

void MapBotSettingsCombinationSelectView::Clear()
{
    // Walks a copy, because MapSettingsRuleItemRemove erases from m_Rules during the loop.
    const auto rows = m_Rules;
    for (const auto& row : rows)
        if (row)
            MapSettingsRuleItemRemove(row.Get());
    // Also drops handles to rows that no longer exist, which the loop skips.
    m_Rules.clear();
}

void MapBotSettingsCombinationSelectView::AddRule()
{
    const auto weight = ReadFloat(m_ValueField->Text());
    // Unreadable text is an error here, as the user asked for this one row, whereas Collect passes
    // over weight rows it cannot read.
    if (!weight)
        throw FormatException(Format("\"{0}\" is not a weight", m_ValueField->Text()));
    CreateRuleView(*weight);
}

void MapBotSettingsCombinationSelectView::CreateRuleView(float weight)
{
    auto row =
        Instantiate(m_MapSettingsRuleItemViewPrefab, m_RulesHolder).Require<MapBotSettingsCombinationSelectItemView>();
    row->Init(weight);
    // The row is not in m_Rules yet, so the first one is named weight0.
    row->Object().SetName(Format("weight{0}", m_Rules.size()));
    row->OnRemove.Subscribe(this, &MapBotSettingsCombinationSelectView::MapSettingsRuleItemRemove);
    m_Rules.push_back(row);
}

void MapBotSettingsCombinationSelectView::MapSettingsRuleItemRemove(MapBotSettingsCombinationSelectItemView* row)
{
    // The row leaves the list before its object is destroyed, so m_Rules keeps no handle to a
    // destroyed row.
    std::erase_if(m_Rules, [row](const auto& held) { return held.Get() == row; });
    row->Object().Destroy();
}

// Weights come out in the order the rows were added, so passing them to Init builds the same list
// again.
std::vector<float> MapBotSettingsCombinationSelectView::GetRules() const
{
    std::vector<float> weights;
    for (const auto& row : m_Rules)
        weights.push_back(row->Weight);
    return weights;
}

// The screen

void MapBotSettingsView::OnCreate()
{
    m_SaveButton->OnClick.Subscribe(this, [this] { Save(); });
    m_CreateButton->OnClick.Subscribe(this, &MapBotSettingsView::CreateSettings);
    m_ClearButton->OnClick.Subscribe(this, &MapBotSettingsView::Clear);
    m_BackButton->OnClick.Subscribe(this, &MapBotSettingsView::Back);
}

Task<> MapBotSettingsView::Enter(ParamMap navigateParams)
{
    // An empty name counts as no selection. If the parameter is absent, the name held so far
    // stays.
    if (navigateParams.Contains("mapBotSettings")) {
        const std::string name = navigateParams.Get<std::string>("mapBotSettings");
        m_CurrentMapBotSettingsName = name.empty() ? std::nullopt : std::optional(name);
    }
    if (const auto from = navigateParams.Find<std::string>("from"))
        m_PreviousPath = *from;
    // For "easy" this suggests "easy_copy", so creating settings does not aim at the loaded
    // document by default. With no name it is just "_copy".
    m_NewNameInputField->SetText(m_CurrentMapBotSettingsName.value_or("") + "_copy");
    m_LoadedMapBotSettings->Init(m_CurrentMapBotSettingsName.value_or(""));
    // Subscribed before UpdateData, so that a change raised while the list is first filled reaches
    // the controls.
    m_LoadedMapBotSettings->OnDropdownChanged.Subscribe(this, &MapBotSettingsView::OnMapBotSettingsChanged);
    co_await m_LoadedMapBotSettings->UpdateData(true);
}

void MapBotSettingsView::OnMapBotSettingsChanged(const std::optional<std::string>& name)
{
    // Taken over before the config is read, so the new name holds even if it has no config and the
    // controls keep their old values.
    m_CurrentMapBotSettingsName = name;
    const auto config = m_LoadedMapBotSettings->GetValueSerialized<MapBotConfig>(MapBotSettingsConstants::FieldKey);
    if (!config)
        return;
    m_GoldDominoesPriorityToggle->SetOn(config->GoldDominoesPriority);
    m_TakeLowestIconsFirstToggle->SetOn(config->TakeLowestIconsFirst);
    m_FillHandCountBeforeBusterInputField->SetText(std::to_string(config->FillHandCountBeforeBuster));
    m_BotWindowHeightInputField->SetText(std::to_string(config->BotWindowHeight));
    // A rule is looked up among the full combination weights first, then among the part ones. A
    // row whose rule is in neither keeps its text.
    for (const auto& row : m_WeightsHolder.GetAllInChildren<MapBotBalanceItemView>()) {
        const auto rule = row->Type();
        if (const auto found = config->MapBotCombinationSelectWeights.find(rule);
            found != config->MapBotCombinationSelectWeights.end())
            row->Init(found->second);
        else if (const auto part = config->MapBotPartCombinationSelectWeights.find(rule);
            part != config->MapBotPartCombinationSelectWeights.end())
            row->Init(part->second);
    }
    for (const auto& row : m_WeightsHolder.GetAllInChildren<MapBotDestinationItemView>())
        if (const auto found = config->MapBotCombinationDestinationWeights.find(row->Type());
            found != config->MapBotCombinationDestinationWeights.end())
            row->Init(found->second);
    for (const auto& row : m_WeightsHolder.GetAllInChildren<MapBotBoosterItemView>())
        if (const auto found = config->MapBotBoosterTypeWeights.find(row->Type());
            found != config->MapBotBoosterTypeWeights.end())
            row->Init(found->second);
    m_MapBotSettingsCombinationSelectView->Init(config->CombinationSelectWeights);
}

MapBotConfig MapBotSettingsView::Collect() const
{
    // Starts from the defaults, so a number or weight that cannot be read keeps its default and
    // does not turn into zero.
    MapBotConfig config;
    const MapBotConfig defaults;
    config.GoldDominoesPriority = m_GoldDominoesPriorityToggle->IsOn();
    config.TakeLowestIconsFirst = m_TakeLowestIconsFirstToggle->IsOn();
    if (const auto fill = Strings::TryParseInt(m_FillHandCountBeforeBusterInputField->Text()))
        config.FillHandCountBeforeBuster = *fill;
    if (const auto height = Strings::TryParseInt(m_BotWindowHeightInputField->Text()))
        config.BotWindowHeight = *height;
    for (const auto& row : m_WeightsHolder.GetAllInChildren<MapBotBalanceItemView>()) {
        if (!row->HasValue())
            continue;
        const auto rule = row->Type();
        // The keys of the defaults decide which of the two maps a rule belongs to; a rule in
        // neither is left out.
        if (defaults.MapBotCombinationSelectWeights.contains(rule))
            config.MapBotCombinationSelectWeights[rule] = row->GetValue();
        else if (defaults.MapBotPartCombinationSelectWeights.contains(rule))
            config.MapBotPartCombinationSelectWeights[rule] = row->GetValue();
    }
    for (const auto& row : m_WeightsHolder.GetAllInChildren<MapBotDestinationItemView>())
        if (row->HasValue())
            config.MapBotCombinationDestinationWeights[row->Type()] = row->GetValue();
    for (const auto& row : m_WeightsHolder.GetAllInChildren<MapBotBoosterItemView>())
        if (row->HasValue())
            config.MapBotBoosterTypeWeights[row->Type()] = row->GetValue();
    // Replaced as a whole, unlike the maps above: an empty list on the screen is stored as empty
    // and not as the default.
    config.CombinationSelectWeights = m_MapBotSettingsCombinationSelectView->GetRules();
    return config;
}

Task<> MapBotSettingsView::Save()
{
    if (m_IsWriting)
        co_return;
    // Set before the first wait, so a second click during a write returns at once. The guard
    // clears it on each exit, also after a refused name or an exception.
    m_IsWriting = true;
    const ScopeGuard written([this] { m_IsWriting = false; });
    const std::string name = m_CurrentMapBotSettingsName.value_or("");
    if (!MahjongEditor::CheckDocumentName(name, m_Logger))
        co_return;
    // The controls are read before the write is awaited, so edits made in the meantime do not get
    // into this document.
    co_await EditorInstance().SetDocument(std::string(MahjongEditor::MapBotSettingsFirebaseDropdown::Key) + "/" + name,
        {{std::string(MapBotSettingsConstants::FieldKey), Engine::Serialize(Collect())}});
    // Still under the flag, so no other save starts until the refresh is done.
    co_await m_LoadedMapBotSettings->UpdateData(true);
}

void MapBotSettingsView::CreateSettings()
{
    // Save writes under the current name, so the new one must be in place first.
    m_CurrentMapBotSettingsName = m_NewNameInputField->Text();
    Save();
}

// Changes the controls only; the stored document stays as it is until Save.
void MapBotSettingsView::Clear()
{
    // The zero is written as text, so Collect stores a weight of 0, where an emptied field would
    // bring back the default.
    for (const auto& row : m_WeightsHolder.GetAllInChildren<MapBotBalanceItemView>())
        row->Init(0);
    for (const auto& row : m_WeightsHolder.GetAllInChildren<MapBotDestinationItemView>())
        row->Init(0);
    m_MapBotSettingsCombinationSelectView->Clear();
}

void MapBotSettingsView::Back()
{
    // The lobby is the way back when no "from" was ever passed to Enter.
    m_Navigator->Navigate(m_PreviousPath.value_or(std::string(MapLobbyName)));
}

} // namespace Features::MapBotSettings
