/*
 * Edits the generator settings of one map. The screen loads the documents of the map's collection,
 * spreads the picked one over the type rows, the gold list and the secret tile fields, and on save
 * gathers those fields into one document again. A change to a count, a box toggle or the gold list
 * raises an event that ends in CombinationCountUpdated, which reads the rows' cached uses and the
 * gold total and tells each row what still fits. Enter subscribes to these events before it loads,
 * and Leave takes the subscriptions away.
 */
#include "game/editor/mapsettings/views/MapSettingsViews.h"

#include "game/editor/common/MapEditorConstants.h"

namespace Features::MapSettings {

REGISTER_QML_TYPE(MapSettingsTypeConfig)
REGISTER_QML_TYPE(MapSettingsGoldPlatesItemView)
REGISTER_QML_TYPE(MapSettingsGoldPlatesConfig)
REGISTER_QML_TYPE(MapSettingsSecretTilesConfig)
REGISTER_QML_TYPE(MapSettingsView)

using Hosted::DocumentDatabase::EditorInstance;
using MahjongEditor::MapEditorConstants;

namespace {

std::string Text(int value)
{
    return std::to_string(value);
}

} // namespace

// A tile type's row

void MapSettingsTypeConfig::OnCreate()
{
    m_Title->SetText("Type: " + m_Type);
    m_Count->OnValueChanged.Subscribe(this, &MapSettingsTypeConfig::CountChanged);
    // The box toggle changes what the row uses, so the use is worked out again before listeners
    // hear of the toggle and read it. If the count can't be parsed, the earlier use stays.
    m_InBox->OnValueChanged.Subscribe(this, [this](bool inBox) {
        CountChanged(m_Count->Text());
        OnInBoxPossibilityUpdated.SafeInvoke(inBox);
    });
}

// Fills the fields without raising their events, so m_Use has to be set here by hand. That comes
// last because IsInBox() reads the toggle filled just above.
void MapSettingsTypeConfig::Init(MahjongMapGeneratorRule rule, int boxCapacity)
{
    m_BoxCapacity = boxCapacity;
    m_Count->SetTextWithoutNotify(Text(rule.CombinationCount));
    m_InBox->SetOnWithoutNotify(rule.IsCanBeInBox);
    m_FromLayer->SetTextWithoutNotify(Text(rule.LayersRule.FromLayer));
    m_ToLayer->SetTextWithoutNotify(Text(rule.LayersRule.ToLayer));
    m_Priority->SetTextWithoutNotify(Text(rule.Priority));
    m_Use = TypeUse::Of(rule.CombinationCount, ClearCount(), IsInBox(), m_BoxCapacity);
}

// Text that is no number, such as a half-typed one, keeps the last use and raises nothing, so the
// free counts stay as they were.
void MapSettingsTypeConfig::CountChanged(const std::string& text)
{
    const auto sets = Strings::TryParseInt(text);
    if (!sets)
        return;
    m_Use = TypeUse::Of(*sets, ClearCount(), IsInBox(), m_BoxCapacity);
    OnCombinationCountUpdated.SafeInvoke();
}

void MapSettingsTypeConfig::ShowAvailable(const Available& available)
{
    m_Available->SetText(Format("Available combinations: {0}, {1} dominoes left", available.Sets, available.TilesLeft));
}

// The count is judged first, so a row that is left out never has its priority or layers read and
// can't throw for them. A count of "3" gives a rule with 3 sets; "0" and "-2" give none.
std::optional<MahjongMapGeneratorRule> MapSettingsTypeConfig::GetRule() const
{
    const std::string count = m_Count->Text();
    if (count.empty())
        return std::nullopt;
    const int sets = ReadWholeNumber(count, 0);
    if (sets <= 0)
        return std::nullopt;
    return MahjongMapGeneratorRule{.CombinationCount = sets,
        .Priority = ReadWholeNumber(m_Priority->Text(), 0),
        .IsCanBeInBox = IsInBox(),
        .LayersRule = {ReadWholeNumber(m_FromLayer->Text(), -1), ReadWholeNumber(m_ToLayer->Text(), -1)}};
}

// Gold tiles

void MapSettingsGoldPlatesItemView::OnCreate()
{
    // The row passes itself along, which is how the list knows the one to drop.
    m_RemoveButton->OnClick.Subscribe(this, [this] { OnRemove.SafeInvoke(this); });
}

void MapSettingsGoldPlatesItemView::Init(std::pair<int, int> rule)
{
    m_Rule = rule;
    m_Label->SetText(Format("Layer: {0} -- {1}", rule.first, rule.second));
    Object().SetName(Format("goldLayer{0}", rule.first));
}

void MapSettingsGoldPlatesConfig::OnCreate()
{
    m_AddButton->OnClick.Subscribe(this, &MapSettingsGoldPlatesConfig::AddRule);
}

// Both fields must parse, or the row is refused with a log entry and the list stays unchanged.
void MapSettingsGoldPlatesConfig::AddRule()
{
    const auto layer = Strings::TryParseInt(m_Layer->Text());
    const auto count = Strings::TryParseInt(m_Count->Text());
    if (!layer || !count) {
        LoggerCreator::ForChannel("MapSettings").Error("A gold row needs a whole number of layer and of tiles");
        return;
    }
    Add({*layer, *count});
    OnRulesUpdated.SafeInvoke();
}

// Raises no event itself; the callers do so when they are done, so that Init with ten rows causes
// one recalculation and not ten.
void MapSettingsGoldPlatesConfig::Add(std::pair<int, int> rule)
{
    auto row = Instantiate(m_RowTemplate, m_Holder).Require<MapSettingsGoldPlatesItemView>();
    row->Init(rule);
    row->OnRemove.Subscribe(this, &MapSettingsGoldPlatesConfig::Remove);
    m_Rules.push_back(row);
}

// The row leaves the list before its object is destroyed, and the event comes last, so listeners
// that sum the gold no longer count it.
void MapSettingsGoldPlatesConfig::Remove(MapSettingsGoldPlatesItemView* row)
{
    std::erase_if(m_Rules, [row](const auto& held) { return held.Get() == row; });
    row->Object().Destroy();
    OnRulesUpdated.SafeInvoke();
}

void MapSettingsGoldPlatesConfig::Clear()
{
    for (const auto& row : m_Rules)
        if (row)
            row->Object().Destroy();
    m_Rules.clear();
    OnRulesUpdated.SafeInvoke();
}

// Appends to the rows already held, so a caller that wants to replace them has to call Clear
// first.
void MapSettingsGoldPlatesConfig::Init(const OrderedMap<int, int>& rules)
{
    for (const auto& rule : rules)
        Add(rule);
    OnRulesUpdated.SafeInvoke();
}

// Two rows may name the same layer. The result is keyed by layer, so it holds one entry for it.
OrderedMap<int, int> MapSettingsGoldPlatesConfig::GetRules() const
{
    std::vector<std::pair<int, int>> rows;
    for (const auto& row : m_Rules)
        rows.push_back(row->Rule());
    return MergeGoldRows(rows);
}

// Sums the merged rules and not the raw rows, so the total agrees with what Save writes. Layers 0
// and 1 with 2 and 3 tiles give 5.
int MapSettingsGoldPlatesConfig::GoldTiles() const
{
    int tiles = 0;
    for (const auto& [layer, count] : GetRules())
        tiles += count;
    return tiles;
}

// Secret tiles

void MapSettingsSecretTilesConfig::Show(const std::optional<MahjongMapGeneratorSecretTilesRule>& rule)
{
    // Without a rule the three fields are emptied, which GetRule reads back as no rule.
    m_Count->SetText(rule ? Text(rule->Count) : "");
    m_FromLayer->SetText(rule ? Text(rule->FromLayer) : "");
    m_ToLayer->SetText(rule ? Text(rule->ToLayer) : "");
}

// An empty count or 0 means no rule. The view has no box toggle, so the rule says false there
// whatever the loaded one said.
std::optional<MahjongMapGeneratorSecretTilesRule> MapSettingsSecretTilesConfig::GetRule() const
{
    const std::string count = m_Count->Text();
    if (count.empty())
        return std::nullopt;
    const int secret = ReadWholeNumber(count, 0);
    if (secret == 0)
        return std::nullopt;
    return MahjongMapGeneratorSecretTilesRule{.Count = secret,
        .FromLayer = ReadWholeNumber(m_FromLayer->Text(), -1),
        .ToLayer = ReadWholeNumber(m_ToLayer->Text(), -1),
        .IsCanBeInBox = false};
}

// The screen

void MapSettingsView::OnCreate()
{
    m_SaveButton->OnClick.Subscribe(this, [this] { Save(); });
    m_CreateButton->OnClick.Subscribe(this, &MapSettingsView::CreateSettings);
    m_BackButton->OnClick.Subscribe(this, &MapSettingsView::BackToLevelEditor);
}

// Looked up among the holder's children at each call; no list of rows is kept that could go stale.
std::vector<Ref<MapSettingsTypeConfig>> MapSettingsView::Rows() const
{
    return m_TypeConfigsHolder.GetAllInChildren<MapSettingsTypeConfig>();
}

std::string MapSettingsView::SettingsCollection() const
{
    return MapEditorConstants::MapSettingsCollection(m_MapName);
}

// A missing "map" or "mapSettings" keeps the name from before, while a missing model becomes an
// empty map and a missing "from" an empty path.
Task<> MapSettingsView::Enter(ParamMap navigateParams)
{
    m_MapName = navigateParams.Find<std::string>("map").value_or(m_MapName);
    m_CurrentMapModel = navigateParams.Find<MahjongDominoMap>("mapModel").value_or(MahjongDominoMap{});
    m_PreviousPath = navigateParams.Find<std::string>("from").value_or("");
    if (const auto settings = navigateParams.Find<std::string>("mapSettings"))
        m_MapSettingsName = *settings;
    m_Label->SetText(m_MapName);
    m_NewNameInputField->SetText(m_MapSettingsName + "_copy");
    m_MapSettingsGoldPlatesConfig->OnRulesUpdated.Subscribe(this, &MapSettingsView::CombinationCountUpdated);
    for (const auto& row : Rows()) {
        row->OnCombinationCountUpdated.Subscribe(this, &MapSettingsView::CombinationCountUpdated);
        row->OnInBoxPossibilityUpdated.Subscribe(this, [this](bool) { CombinationCountUpdated(); });
    }
    // Has to be known before the load, which hands it to the rows through ShowSettings.
    m_BoxDominoCount = BoxCapacity(m_CurrentMapModel);
    co_await LoadSettings();
}

// Removes what Enter and LoadSettings subscribed, since the next Enter subscribes anew. The button
// handlers from OnCreate stay.
Task<> MapSettingsView::Leave()
{
    m_MapSettingsGoldPlatesConfig->OnRulesUpdated.Unsubscribe(this);
    m_LoadedMapsSettings->OnValueChanged.Unsubscribe(this);
    for (const auto& row : Rows()) {
        row->OnCombinationCountUpdated.Unsubscribe(this);
        row->OnInBoxPossibilityUpdated.Unsubscribe(this);
    }
    return {};
}

// Runs on entry and again after a save. The map name becomes part of the collection's path, so a
// name that fails the check loads nothing.
Task<> MapSettingsView::LoadSettings()
{
    if (!MahjongEditor::CheckDocumentName(m_MapName, m_Logger))
        co_return;
    m_MapsSettingsSnapshot = co_await EditorInstance().GetCollection(SettingsCollection());
    std::vector<std::string> ids;
    for (const auto& document : m_MapsSettingsSnapshot)
        ids.push_back(document.Id);
    m_LoadedMapsSettings->SetOptions(ids);
    // Taken off first because a reload would otherwise subscribe a second time.
    m_LoadedMapsSettings->OnValueChanged.Unsubscribe(this);
    m_LoadedMapsSettings->OnValueChanged.Subscribe(this, &MapSettingsView::OnMapSettingsChanged);
    const auto found = std::ranges::find(ids, m_MapSettingsName);
    // With the ids A, B and C, the name B selects 1; an unknown name selects 0. The selection is
    // made silently and the handler called by hand, so the settings are shown even when the index
    // stays the same.
    m_LoadedMapsSettings->SetValueWithoutNotify(found == ids.end() ? 0 : static_cast<int>(found - ids.begin()));
    OnMapSettingsChanged(m_LoadedMapsSettings->Value());
}

// The options were built in the snapshot's order, so the index fits both. An index outside it, as
// with an empty collection, leaves the document null. The pointer leads into the snapshot and
// holds only until the next load.
void MapSettingsView::OnMapSettingsChanged(int index)
{
    const MahjongEditor::TextDocument* document = index >= 0 && index < static_cast<int>(m_MapsSettingsSnapshot.size())
        ? &m_MapsSettingsSnapshot[static_cast<std::size_t>(index)]
        : nullptr;
    std::optional<MahjongMapGeneratorRules> rules;
    try {
        rules = MahjongEditor::MahjongEditorUtils::GetValueSerialized<MahjongMapGeneratorRules>(
            document, MapSettingsConstants::RulesField);
    } catch (const std::exception& error) {
        m_Logger.Warning(
            "The settings {0} can't be read, so they show as new: {1}", document->Id, std::string(error.what()));
    }
    ShowSettings(rules, document);
}

void MapSettingsView::ShowSettings(
    const std::optional<MahjongMapGeneratorRules>& rules, const MahjongEditor::TextDocument* document)
{
    m_MapSettingsSecretTilesConfig->Show(rules ? rules->SecretTilesRule : std::nullopt);
    // A type without a stored rule gets a default one, so that no values of the set shown before
    // remain in its row.
    for (const auto& row : Rows()) {
        MahjongMapGeneratorRule rule;
        if (rules)
            if (const auto stored = rules->Rules.find(row->Type()); stored != rules->Rules.end())
                rule = stored->second;
        row->Init(rule, m_BoxDominoCount);
    }
    m_MapSettingsGoldPlatesConfig->Clear();
    // Gold tiles are read apart from the rules: if they fail, the list stays empty but the rules
    // are still shown.
    if (rules && document) {
        try {
            if (const auto gold = MahjongEditor::MahjongEditorUtils::GetValueSerialized<
                    MahjongMapGenerator::MahjongMapGeneratorGoldPlatesRule>(
                    document, MapSettingsConstants::GoldPlatesField))
                m_MapSettingsGoldPlatesConfig->Init(gold->LayerCount);
        } catch (const std::exception& error) {
            m_Logger.Warning("The gold tiles of {0} can't be read: {1}", document->Id, std::string(error.what()));
        }
    }
    // A document that was picked names the set, readable or not, so that a save never writes over another.
    if (document)
        m_MapSettingsName = document->Id;
    m_NewNameInputField->SetText(m_MapSettingsName + "_copy");
    CombinationCountUpdated();
}

// Works in two passes, because what is free for one row depends on the uses of all of them. Free
// places and gold are the same for the rows; the clear count and the box toggle differ.
void MapSettingsView::CombinationCountUpdated()
{
    const auto rows = Rows();
    std::vector<TypeUse> uses;
    for (const auto& row : rows)
        uses.push_back(row->Use());
    const int free = FreePlaces(m_CurrentMapModel);
    const int gold = m_MapSettingsGoldPlatesConfig->GoldTiles();
    for (const auto& row : rows)
        row->ShowAvailable(AvailableFor(free, m_BoxDominoCount, uses, gold, row->ClearCount(), row->IsInBox()));
}

// A click during a running save returns at once. The guard lowers the flag on every way out, also
// when a row's GetRule throws, and otherwise no later save could start.
Task<> MapSettingsView::Save()
{
    if (m_IsWriting)
        co_return;
    m_IsWriting = true;
    const ScopeGuard written([this] { m_IsWriting = false; });
    const std::string name = m_MapSettingsName;
    if (!MahjongEditor::CheckDocumentName(name, m_Logger) || !MahjongEditor::CheckDocumentName(m_MapName, m_Logger))
        co_return;
    MahjongMapGeneratorRules rules;
    // Rows left out add nothing. If two rows share a type, the later one's rule stands.
    for (const auto& row : Rows())
        if (const auto rule = row->GetRule())
            rules.Rules.insert_or_assign(row->Type(), *rule);
    rules.Rules = ByPriority(rules.Rules);
    rules.SecretTilesRule = m_MapSettingsSecretTilesConfig->GetRule();
    const MahjongMapGenerator::MahjongMapGeneratorGoldPlatesRule gold{m_MapSettingsGoldPlatesConfig->GetRules()};
    co_await EditorInstance().SetDocument(SettingsCollection() + "/" + name,
        {{std::string(MapSettingsConstants::RulesField), Engine::Serialize(rules)},
            {std::string(MapSettingsConstants::GoldPlatesField), Engine::Serialize(gold)}});
    co_await LoadSettings();
}

// The typed name becomes the current one before Save reads it, so the values on screen are written
// under that name.
void MapSettingsView::CreateSettings()
{
    m_MapSettingsName = m_NewNameInputField->Text();
    Save();
}

// Hands back the map and the current set's name, so the target screen can pick up the same set.
// Without a previous path it goes to the editor's default one.
void MapSettingsView::BackToLevelEditor()
{
    m_Navigator->Navigate(m_PreviousPath.empty() ? std::string(MapEditorConstants::Navigation::Name) : m_PreviousPath,
        {{"map", m_MapName}, {"mapSettings", m_MapSettingsName}});
}

} // namespace Features::MapSettings
