/*
 * Lets a designer choose a map, its rules and bot settings, generate tiles for it, watch the bot
 * play it and open it in the game. The choice of a map loads the list of its settings, and the
 * choice of settings fills the rules, the gold tiles and the value items. GetConfig gathers that
 * state, and generating, testing and playing each run the generator on it anew. The preview zone
 * draws the generated map and also, for the pass viewer, each step of the bot.
 */
#include "game/editor/mapgenerator/views/MapGeneratorViews.h"

#include "engine/scene/Group.h"
#include "game/editor/common/MapEditorConstants.h"
#include "game/editor/mapbotsettings/MapBotSettingsInitCommand.h"
#include "game/editor/mapeditor/MapEditorBoard.h"
#include "game/editor/mapsettings/MapSettingsRules.h"
#include "game/features/progress/levels/LevelServiceLoadMapsResult.h"
#include "kestrel/platform/localization/views/Texts.h"

#include <QQuickItem>

namespace Features::MapGenerator {

REGISTER_QML_TYPE(MapGeneratorUniqValueItem)
REGISTER_QML_TYPE(MapGeneratorPreviewZone)
REGISTER_QML_TYPE(MapGeneratorView)
REGISTER_QML_TYPE(MapGeneratorDebugPassMap)
REGISTER_QML_TYPE(MapGeneratorDebugPassHand)

using MahjongEditor::MapEditorConstants;
using MahjongMapGenerator::MahjongMapGeneratorConfig;
using MahjongMapGenerator::MahjongMapGeneratorGoldPlatesRule;
using MahjongMapGenerator::MahjongMapGeneratorRules;

// A type's distinct faces

void MapGeneratorUniqValueItem::OnCreate()
{
    m_InputField->OnValueChanged.Subscribe(this, &MapGeneratorUniqValueItem::ValueChanged);
}

// The range is 1 to maximum, or just 0 when maximum is 0. Init(5) starts at 1 and accepts 1 to 5;
// Init(0) holds 0.
void MapGeneratorUniqValueItem::Init(int maximum)
{
    m_MaxValue = maximum;
    m_CurrentValue = std::min(maximum, 1);
    m_InputField->SetTextWithoutNotify(std::to_string(m_CurrentValue));
    m_Label->SetText(Texts::Get("editorUniqIdsFor", m_Type, std::min(maximum, 1), maximum));
}

void MapGeneratorUniqValueItem::ValueChanged(const std::string& text)
{
    // An emptied field is let be, so that a new number can be typed; the last value stays in
    // force.
    if (text.empty())
        return;
    const auto value = Strings::TryParseInt(text);
    // Text that is no number is replaced by the last good value.
    if (!value) {
        m_InputField->SetTextWithoutNotify(std::to_string(m_CurrentValue));
        return;
    }
    m_CurrentValue = *value;
    // With a maximum of 5, 9 becomes 5 and 0 becomes 1; with a maximum of 0, 3 becomes 0. The
    // field is rewritten just when the number was out of range, and without a notification, which
    // would call this method again.
    if (m_CurrentValue > m_MaxValue) {
        m_CurrentValue = m_MaxValue;
        m_InputField->SetTextWithoutNotify(std::to_string(m_CurrentValue));
    }
    if (m_CurrentValue < std::min(m_MaxValue, 1)) {
        m_CurrentValue = std::min(m_MaxValue, 1);
        m_InputField->SetTextWithoutNotify(std::to_string(m_CurrentValue));
    }
}

// The preview

void MapGeneratorPreviewZone::OnCreate()
{
    m_LayerSlider->OnValueChanged.Subscribe(this, &MapGeneratorPreviewZone::OnLayerChanged);
}

// The buttons are children of the layers and go with them, so their list is emptied too and keeps
// no reference to a destroyed tile.
void MapGeneratorPreviewZone::ClearMap()
{
    for (const auto& layer : m_LayerParents)
        layer.Destroy();
    m_LayerParents.clear();
    m_DominoButtons.clear();
}

// Rebuilds the whole preview. No map, or one without tiles, leaves the zone empty with all counts
// at 0.
void MapGeneratorPreviewZone::LoadAndShowMap(const std::optional<MahjongDominoMap>& map)
{
    ClearMap();
    m_Map = map;
    if (!map || map->Dominoes.empty()) {
        m_InfoField->SetText(InfoText());
        return;
    }
    m_Grid->SetSize(map->Size);
    int top = 0;
    for (const auto& tile : map->Dominoes)
        top = std::max(top, tile->LayerId);
    // A layer is made for every number up to the top, even one without tiles, so that a tile's
    // LayerId is its index in m_LayerParents. Tiles on layers 0 and 2 give three layers.
    for (int i = 0; i <= top; ++i) {
        SceneObject layer = SceneObject::Create(Format("layer {0}", i), m_DominoHolder);
        layer.Item()->setSize(m_DominoHolder.Size());
        layer.Add<Group>();
        m_LayerParents.push_back(layer);
    }
    m_LayerSlider->SetMaximum(top);
    for (const auto& tile : map->Dominoes) {
        // A negative layer would turn into a huge index in the cast below. Such a tile isn't
        // drawn, yet InfoText counts it.
        if (tile->LayerId < 0)
            continue;
        auto button = Instantiate(m_Domino, m_LayerParents[static_cast<std::size_t>(tile->LayerId)])
                          .Require<MapEditor::MapEditorDominoButton>();
        button->UpdateModel(tile);
        m_Grid->Place(button->Object(), tile->Position, tile->Size);
        m_DominoButtons.push_back(button);
    }
    // The top layer shows, whether or not the slider stood there already.
    m_LayerSlider->SetValue(top);
    OnLayerChanged(top);
    m_InfoField->SetText(InfoText());
}

// With four layers and the slider at 2, layers 0 and 1 are seen, 2 can be reached and 3 is hidden.
void MapGeneratorPreviewZone::OnLayerChanged(int layer)
{
    for (std::size_t i = 0; i < m_LayerParents.size(); ++i) {
        const int index = static_cast<int>(i);
        // Below the layer its tiles are seen but not reached; above it they are hidden.
        m_LayerParents[i].SetActive(index <= layer);
        m_LayerParents[i].Require<Group>()->Set(1, index == layer, index == layer);
    }
}

// Counts the tiles of m_Map, so m_Map has to be set before the call. A tile of neither size adds
// to the total alone, and a type that the service doesn't list gets no line.
std::string MapGeneratorPreviewZone::InfoText() const
{
    const MahjongGame::DominoList tiles = m_Map ? m_Map->Dominoes : MahjongGame::DominoList{};
    const auto count = [&](const auto& predicate) { return std::ranges::count_if(tiles, predicate); };
    std::string text = Format("Total: {0}\n1x1: {1}\n2x1 : {2}\n", tiles.size(),
        count([](const auto& tile) { return tile->Size == MapEditor::MapEditorBoard::NormalTileSize; }),
        count([](const auto& tile) { return tile->Size == MapEditor::MapEditorBoard::WideTileSize; }));
    for (const std::string& type : m_Mahjong->GetAllDominoTypes())
        text += Format("{0}: {1}\n", type, count([&](const auto& tile) { return tile->Type == type; }));
    return text;
}

// The pass viewers

void MapGeneratorDebugPassMap::OnCreate()
{
    m_StepSlider->OnValueChanged.Subscribe(this, &MapGeneratorDebugPassMap::OnStepChanged);
}

void MapGeneratorDebugPassMap::LoadAndShow(std::vector<MahjongDominoMap> maps)
{
    m_Maps = std::move(maps);
    // Steps count from 0: ten maps give a slider from 0 to 9. An empty list gives 0 and not -1.
    m_StepSlider->SetMaximum(std::max(StepCount() - 1, 0));
    m_StepSlider->SetValue(0);
    OnStepChanged(0);
}

void MapGeneratorDebugPassMap::OnStepChanged(int step)
{
    // With no maps the upper bound below would be -1, under the lower one, which std::clamp
    // doesn't allow.
    if (m_Maps.empty())
        return;
    m_PreviewZone->LoadAndShowMap(m_Maps[static_cast<std::size_t>(std::clamp(step, 0, StepCount() - 1))]);
}

void MapGeneratorDebugPassHand::OnCreate()
{
    m_StepSlider->OnValueChanged.Subscribe(this, &MapGeneratorDebugPassHand::OnStepChanged);
}

void MapGeneratorDebugPassHand::LoadAndShow(std::vector<MahjongGame::DominoList> hands)
{
    m_Hands = std::move(hands);
    OnStepChanged(0);
}

// Replaces the shown tiles by those of one step; a step beyond the last shows the last.
void MapGeneratorDebugPassHand::OnStepChanged(int step)
{
    if (m_Hands.empty())
        return;
    m_DominoHolder.DestroyChildren();
    const auto& hand = m_Hands[static_cast<std::size_t>(std::clamp(step, 0, static_cast<int>(m_Hands.size()) - 1))];
    for (const auto& tile : hand) {
        auto button = Instantiate(m_Domino, m_DominoHolder).Require<MapEditor::MapEditorDominoButton>();
        // Two units of size make one tile side: a tile of 4 by 2 is two sides wide and one high.
        button->Object().Item()->setSize({m_TileSide * tile->Size.x / 2, m_TileSide * tile->Size.y / 2});
        button->UpdateModel(tile);
    }
}

// The screen

void MapGeneratorView::Construct(MahjongMapGenerator::IMahjongMapGeneratorService& generator,
    Kestrel::Platform::Navigator::INavigator& navigator, MapGeneratorUserModel& model, MapBot::IMapBotService& bot,
    MahjongGame::IMahjongService& mahjong, DailyWeeklyChallenge::IDailyWeeklyChallengeService& challenge,
    DailyWeeklyChallenge::IDailyWeeklyChallengeDaysService& challengeDays,
    DailyWeeklyChallenge::IDailyWeeklyChallengeSystem& challengeSystem)
{
    // Plain pointers, so the view owns none of the services and they must outlive it. The button
    // handlers and Enter use them unchecked, so this has to run before either.
    m_Generator = &generator;
    m_Navigator = &navigator;
    m_Model = &model;
    m_Bot = &bot;
    m_Mahjong = &mahjong;
    m_Challenge = &challenge;
    m_ChallengeDays = &challengeDays;
    m_ChallengeSystem = &challengeSystem;
}

void MapGeneratorView::OnCreate()
{
    m_GenerateButton->OnClick.Subscribe(this, [this] { GenerateMap(); });
    m_TestButton->OnClick.Subscribe(this, [this] { TestMap(); });
    m_PlayButton->OnClick.Subscribe(this, [this] { PlayCurrentMap("GameView"); });
    m_PlayDwcButton->OnClick.Subscribe(this, &MapGeneratorView::PlayDwcMap);
    // The names are read at the click, not when subscribing, so the editor opens what is chosen by
    // then. "from" tells it which screen it was opened from.
    m_EditMapButton->OnClick.Subscribe(this, [this] {
        m_Navigator->Navigate(std::string(MapEditorConstants::Navigation::Name),
            {{"map", m_CurrentMapName}, {"from", std::string(MapGeneratorConstants::Navigation::Name)}});
    });
    m_EditMapSettingsButton->OnClick.Subscribe(this, [this] {
        // The layout travels along with its name; an empty map stands in when none could be read.
        m_Navigator->Navigate(MapSettings::MapSettingsConstants::Navigation::Name,
            {{"map", m_CurrentMapName}, {"mapModel", m_CurrentMap.value_or(MahjongDominoMap{})},
                {"mapSettings", m_CurrentMapSettingsName},
                {"from", std::string(MapGeneratorConstants::Navigation::Name)}});
    });
    m_EditMapBotSettingsButton->OnClick.Subscribe(this, [this] {
        m_Navigator->Navigate(MapBotSettings::MapBotSettingsConstants::Navigation::Name,
            {{"mapBotSettings", m_CurrentMapBotSettingsName},
                {"from", std::string(MapGeneratorConstants::Navigation::Name)}});
    });
}

std::vector<Ref<MapGeneratorUniqValueItem>> MapGeneratorView::Items() const
{
    return m_UniqValuesHolder.GetAllInChildren<MapGeneratorUniqValueItem>();
}

// Starts from the names saved on the device, then lets the navigation parameters override them. An
// override is saved at once, so the next entry without parameters starts from it.
Task<> MapGeneratorView::Enter(ParamMap navigateParams)
{
    m_CurrentMapName = m_Model->LastMap();
    m_CurrentMapSettingsName = m_Model->LastMapSettings();
    m_CurrentMapBotSettingsName = m_Model->LastMapBotSettings();
    if (const auto map = navigateParams.Find<std::string>("map")) {
        m_CurrentMapName = *map;
        m_Model->SetLastMap(*map);
    }
    if (const auto settings = navigateParams.Find<std::string>("mapSettings")) {
        m_CurrentMapSettingsName = *settings;
        m_Model->SetLastMapSettings(*settings);
    }
    // The wanted name is set and the handler subscribed before the list loads, so that a selection
    // made during loading reaches OnMapChanged.
    m_LoadedMaps->Init(m_CurrentMapName);
    m_LoadedMaps->OnDropdownChanged.Subscribe(this, [this](const std::optional<std::string>& id) { OnMapChanged(id); });
    co_await m_LoadedMaps->UpdateData(true);
    m_LoadedMapsSettings->OnDropdownChanged.Subscribe(this, &MapGeneratorView::OnMapSettingsChanged);
    m_LoadedMapBotSettings->OnDropdownChanged.Subscribe(this, &MapGeneratorView::OnMapBotSettingsChanged);
    m_LoadedMapBotSettings->Init(m_CurrentMapBotSettingsName);
    co_await m_LoadedMapBotSettings->UpdateData(true);
    m_SeedInputField->OnValueChanged.Subscribe(this, &MapGeneratorView::OnSeedChanged);
    m_SeedInputField->SetTextWithoutNotify("1");
    m_BotSeedInputField->SetTextWithoutNotify("1");
    // Setting the text without a notification bypasses OnSeedChanged, so the seed is set by hand
    // to match the "1" in the field.
    m_CurrentSeed = 1;
}

// The id is taken by value, as the coroutine may still run when the caller's copy is gone. No id
// becomes an empty name.
Task<> MapGeneratorView::OnMapChanged(std::optional<std::string> id)
{
    m_CurrentMapName = id.value_or("");
    m_Model->SetLastMap(m_CurrentMapName);
    try {
        m_CurrentMap = m_LoadedMaps->GetValueSerialized<MahjongDominoMap>(MapEditorConstants::MapKey);
    } catch (const std::exception& error) {
        m_Logger.Error("The map {0} can't be read: {1}", m_CurrentMapName, std::string(error.what()));
        // Without a layout the preview is emptied and GenerateMap and TestMap refuse to run, so
        // the previous map can't be generated under the new name.
        m_CurrentMap.reset();
    }
    m_PreviewZone->LoadAndShowMap(m_CurrentMap);
    if (!MahjongEditor::CheckDocumentName(m_CurrentMapName, m_Logger))
        co_return;
    m_LoadedMapsSettings->Init(m_CurrentMapSettingsName);
    // Loads the settings that belong to this map; the choice among them arrives in
    // OnMapSettingsChanged.
    co_await m_LoadedMapsSettings->UpdateMapName(m_CurrentMapName);
}

// Brings the rules, the value items and the gold tiles in line with the chosen settings.
// Unreadable rules count as none, which keeps GenerateMap and TestMap from running.
void MapGeneratorView::OnMapSettingsChanged(const std::optional<std::string>& id)
{
    m_CurrentMapSettingsName = id.value_or("");
    m_Model->SetLastMapSettings(m_CurrentMapSettingsName);
    try {
        m_CurrentMahjongMapGeneratorRules = m_LoadedMapsSettings->GetValueSerialized<MahjongMapGeneratorRules>(
            MapSettings::MapSettingsConstants::RulesField);
    } catch (const std::exception&) {
        m_CurrentMahjongMapGeneratorRules.reset();
    }
    if (!m_CurrentMahjongMapGeneratorRules) {
        // Gold counts belong to the rules they came with, so they don't stay behind without them.
        m_CurrentMapGeneratorGoldPlatesRules.clear();
        return;
    }
    for (const auto& item : Items()) {
        const auto rule = m_CurrentMahjongMapGeneratorRules->Rules.find(item->Type());
        const bool has = rule != m_CurrentMahjongMapGeneratorRules->Rules.end();
        item->Object().SetActive(has);
        // The combination count of a type is its upper limit: 5 lets the designer choose 1 to 5
        // distinct values. A type without a rule is switched off and holds 0.
        item->Init(has ? rule->second.CombinationCount : 0);
    }
    // Cleared before reading, so that missing or unreadable gold settings mean no gold tiles and
    // not those of the previous choice. The rules stay usable either way.
    m_CurrentMapGeneratorGoldPlatesRules.clear();
    try {
        if (const auto gold = m_LoadedMapsSettings->GetValueSerialized<MahjongMapGeneratorGoldPlatesRule>(
                MapSettings::MapSettingsConstants::GoldPlatesField))
            m_CurrentMapGeneratorGoldPlatesRules = gold->LayerCount;
    } catch (const std::exception& error) {
        m_Logger.Warning(
            "The gold tiles of {0} can't be read: {1}", m_CurrentMapSettingsName, std::string(error.what()));
    }
}

void MapGeneratorView::OnMapBotSettingsChanged(const std::optional<std::string>& id)
{
    m_CurrentMapBotSettingsName = id.value_or("");
    try {
        m_CurrentMapBotSettings = m_LoadedMapBotSettings->GetValueSerialized<MapBot::MapBotConfig>(
            MapBotSettings::MapBotSettingsConstants::FieldKey);
    } catch (const std::exception& error) {
        m_Logger.Error(
            "The bot settings {0} can't be read: {1}", m_CurrentMapBotSettingsName, std::string(error.what()));
        // Stops TestMap, and with it PlayCurrentMap; GenerateMap works without bot settings.
        m_CurrentMapBotSettings.reset();
    }
}

// While the field is empty the last seed stays in force, and text that is no number is replaced by
// it.
void MapGeneratorView::OnSeedChanged(const std::string& text)
{
    if (text.empty())
        return;
    if (const auto seed = Strings::TryParseInt(text))
        m_CurrentSeed = *seed;
    else
        m_SeedInputField->SetTextWithoutNotify(std::to_string(m_CurrentSeed));
}

// A type at 0 is left out unless its item allows zeros in the config. If two items share a type,
// the later one counts.
OrderedMap<std::string, int> MapGeneratorView::GetUniqIds() const
{
    OrderedMap<std::string, int> ids;
    for (const auto& item : Items())
        if (item->GetValue() >= 1 || item->CanAddZeroToConfig())
            ids.insert_or_assign(item->Type(), item->GetValue());
    return ids;
}

// Builds a fresh snapshot of the screen at each call. The empty map is just a fallback:
// GenerateMap and TestMap check for a layout and rules before they call this, and PlayCurrentMap
// runs after both.
MahjongMapGeneratorConfig MapGeneratorView::GetConfig() const
{
    return {.Map = m_CurrentMap.value_or(MahjongDominoMap{}),
        .GoldPlatesRule = MahjongMapGeneratorGoldPlatesRule{m_CurrentMapGeneratorGoldPlatesRules},
        .Rules = m_CurrentMahjongMapGeneratorRules,
        .UniqIdsMapGenerator = GetUniqIds(),
        .Seed = m_CurrentSeed};
}

// The result goes to the preview and isn't kept, so m_CurrentMap stays the bare layout that the
// next run starts from. An Exception from the generator is logged and becomes false, which
// PlayCurrentMap relies on.
bool MapGeneratorView::GenerateMap()
{
    if (!m_CurrentMap || !m_CurrentMahjongMapGeneratorRules) {
        m_Logger.Error("Nothing to generate: the map {0} needs a layout and rules", m_CurrentMapName);
        return false;
    }
    try {
        m_PreviewZone->LoadAndShowMap(m_Generator->Generate(GetConfig()));
        return true;
    } catch (const Exception& error) {
        m_Logger.Error("The map {0} could not be generated: {1}", m_CurrentMapName, std::string(error.what()));
        return false;
    }
}

namespace {

template <class Key>
void Count(OrderedMap<Key, int>& counts, const Key& key)
{
    // Counts on operator[] adding a missing key at 0, so the first tile of a layer makes 1.
    ++counts[key];
}

} // namespace

// Generates a map of its own, has the bot play it and fills both viewers with the steps. The
// checks come first, so that nothing is generated when the bot couldn't run. False means that it
// didn't run, whatever the bot's result.
bool MapGeneratorView::TestMap()
{
    if (!m_CurrentMapBotSettings) {
        m_Logger.Error("Nothing to test with: the bot settings {0} hold none", m_CurrentMapBotSettingsName);
        return false;
    }
    // No handler follows this field, so its text is parsed here and may be empty or no number.
    const auto botSeed = Strings::TryParseInt(m_BotSeedInputField->Text());
    if (!botSeed) {
        m_Logger.Error("The bot's seed \"{0}\" is no whole number", m_BotSeedInputField->Text());
        return false;
    }
    if (!m_CurrentMap || !m_CurrentMahjongMapGeneratorRules) {
        m_Logger.Error("Nothing to test: the map {0} needs a layout and rules", m_CurrentMapName);
        return false;
    }
    MahjongDominoMap map;
    try {
        map = m_Generator->Generate(GetConfig());
    } catch (const Exception& error) {
        m_Logger.Error("The map {0} could not be generated: {1}", m_CurrentMapName, std::string(error.what()));
        return false;
    }
    // The chosen settings supply the weights alone; the debug flag, seed and gold priority are set
    // here, whatever the settings hold for them.
    MapBot::MapBotConfig config{.Debug = true,
        .Seed = *botSeed,
        .GoldDominoesPriority = m_GoldPriorityToggle->IsOn(),
        .MapBotCombinationSelectWeights = m_CurrentMapBotSettings->MapBotCombinationSelectWeights,
        .MapBotPartCombinationSelectWeights = m_CurrentMapBotSettings->MapBotPartCombinationSelectWeights,
        .MapBotCombinationDestinationWeights = m_CurrentMapBotSettings->MapBotCombinationDestinationWeights,
        .MapBotBoosterTypeWeights = m_CurrentMapBotSettings->MapBotBoosterTypeWeights,
        .CombinationSelectWeights = m_CurrentMapBotSettings->CombinationSelectWeights};
    MapBot::MapBotInfo info{.MapName = m_CurrentMapName,
        .MapSettingsName = m_CurrentMapSettingsName,
        .MapBotConfigName = m_CurrentMapBotSettingsName,
        .MapSeed = m_CurrentSeed,
        .TotalMapDominoesCount = static_cast<int>(map.Dominoes.size()),
        .TotalGoldDominoesCount =
            static_cast<int>(std::ranges::count_if(map.Dominoes, [](const auto& tile) { return tile->Id == 99; })),
        .UniqIdsMapGenerator = GetUniqIds()};
    // Types without tiles are left out of the report, so a missing type means 0.
    for (const std::string& type : m_Mahjong->GetAllDominoTypes()) {
        const auto tiles =
            static_cast<int>(std::ranges::count_if(map.Dominoes, [&](const auto& tile) { return tile->Type == type; }));
        if (tiles > 0)
            info.DominoesCountByType.insert_or_assign(type, tiles);
    }
    // Tiles on layers 0, 0 and 2 give 2 for layer 0 and 1 for layer 2; layer 1 gets no entry.
    for (const auto& tile : map.Dominoes)
        Count(info.DominoesCountByLayer, tile->LayerId);
    const auto result = m_Bot->PassMap(map, config, info);
    // The viewers copy nothing back: the steps and hands of this run replace those of the last
    // one.
    m_DebugPassMap->LoadAndShow(result.DebugSteps);
    m_DebugPassHand->LoadAndShow(result.DebugHands);
    return true;
}

// Opens the game once the map has been generated and the bot has run on it, so playing needs bot
// settings and a valid bot seed too. A failed generation skips the test, and either failure stays
// on this screen.
void MapGeneratorView::PlayCurrentMap(const std::string& sceneName)
{
    if (!GenerateMap() || !TestMap())
        return;
    Levels::LevelServiceLoadMapsResult level;
    // Generates once more, from the same config and seed. The played map matches the tested one as
    // long as the generator gives equal results for equal input. The config, names and seed travel
    // along with it.
    level.Levels.push_back({.Map = m_Generator->Generate(GetConfig()),
        .GeneratorConfig = GetConfig(),
        .MapConfig = {.MapName = m_CurrentMapName, .MapSettingsName = m_CurrentMapSettingsName},
        .MapTilesIdsConfig = {.MapSeed = m_CurrentSeed, .UniqIdsMapGenerator = GetUniqIds()}});
    m_Navigator->Navigate(sceneName, {{"EnterNavigationParams", level}});
}

namespace {

/// Raises the challenge's signal once its screen is up, however long it took to load; the generator's screen is gone
/// by then.
Task<> EnterChallengeOnceShown(
    Kestrel::Platform::Navigator::INavigator* navigator, DailyWeeklyChallenge::IDailyWeeklyChallengeSystem* system)
{
    using Kestrel::Platform::Navigator::NavigateProgress;
    // 3600 frames, about a minute at 60 frames a second. After that the wait ends without the
    // signal.
    constexpr int PatienceFrames = 60 * 60;
    // The subscription hangs on this owner and not on the view, which is gone before the challenge
    // is up. The handler writes to a local of this coroutine, so the owner lives here as well.
    const auto watcher = std::make_shared<Owner>();
    bool isShown = false;
    navigator->OnNavigationProgressUpdated.Subscribe(watcher.get(),
        [&isShown](const Kestrel::Platform::Navigator::INavigateState& state, NavigateProgress progress) {
            // Other scenes and earlier stages of the loading report here too, so both the name and
            // the stage must match.
            if (state.Name() == "GameDailyWeekly" && progress == NavigateProgress::NavigationLoaderCompleted)
                isShown = true;
        });
    for (int frame = 0; !isShown && frame < PatienceFrames; ++frame)
        co_await Wait::NextFrame();
    if (isShown)
        system->EnterGameLevel();
}

} // namespace

void MapGeneratorView::PlayDwcMap()
{
    // The free game and the selected level are set before the navigation, so that the challenge's
    // scene finds them in place when it opens.
    m_ChallengeDays->UseFreeGame(1);
    m_Challenge->SetSelectedLevel(1);
    PlayCurrentMap("GameDailyWeekly");
    // Not awaited: it runs on after this method returns and takes the two service pointers,
    // nothing of the view itself.
    EnterChallengeOnceShown(m_Navigator, m_ChallengeSystem);
}

} // namespace Features::MapGenerator
