// The level designers' documents, as the editor's tools read them from the cloud.
#include "Targets.h"
#include "game/editor/botresultssync/BotResultsSyncRules.h"
#include "game/editor/mapbot/MapBotPlay.h"
#include "game/editor/mapdifficultysettings/MapDifficultySettingData.h"
#include "game/editor/mapeditor/MapEditorBoard.h"
#include "game/editor/mapsettings/MapSettingsRules.h"
#include "game/features/board/mahjongmapgenerator/MahjongMapGeneratorService.h"

namespace Fuzzing {
namespace {

using namespace Features;
using Hosted::DocumentDatabase::TextFields;

std::optional<std::string> Field(const TextFields& fields, std::string_view name)
{
    const auto found = fields.find(std::string(name));
    return found == fields.end() ? std::nullopt : std::optional(found->second);
}

/// A results folder: its rows, each accepted and deleted, and the folder written and read back.
void ReadResults(const TextFields& fields)
{
    using namespace BotResultsSync;
    auto [temp, final] = ReadFolder(fields);
    const auto rows = ResultRows(temp);
    // A gap has no file to download.
    for (const auto& row : rows) {
        if (!row.IsGap())
            ResultText(row);
    }
    AcceptAll(temp, final);
    for (const auto& row : ResultRows(final))
        DeleteRow(final, row);
    const auto written = WriteFolder(temp, final);
    const auto [tempAgain, finalAgain] = ReadFolder(written);
    if (Serialize(tempAgain) != Serialize(temp) || Serialize(finalAgain) != Serialize(final))
        throw Finding("A results folder reads back otherwise than it was written");
}

/// A layout as the map editor opens it: edited, undone and redone.
void EditLayout(const MahjongGame::MahjongDominoMap& map)
{
    MapEditor::MapEditorBoard board(
        {"Normal", "Box", "Secret"}, [](const std::string& type) { return type == "Normal" ? 3 : -1; });
    board.OpenMap(map);
    board.SelectAllLayer();
    board.MoveSelected({1, 0});
    board.DuplicateSelected({0, 2});
    board.MirrorSelected({1, 0});
    board.SaveHistory();
    board.Undo();
    board.Redo();
    const auto edited = board.GetCurrentMap();
    MapEditor::MapEditorBoard reopened({"Normal", "Box", "Secret"}, [](const std::string&) { return 3; });
    reopened.OpenMap(Deserialize<MahjongGame::MahjongDominoMap>(Serialize(edited)));
}

} // namespace

/// One document of the designers' cloud, its fields texts: a layout ("map") with its generator rules, gold tiles and
/// the bot's settings, which deal a board that the bot plays; a difficulty table; or a results folder.
void FuzzEditor(std::string_view text)
{
    const Json document = Json::Parse(text);
    if (!document.IsObject())
        return;
    TextFields fields;
    for (const auto& [name, value] : document.Members())
        fields.insert_or_assign(name, value.IsString() ? value.AsString() : value.Dump());

    if (Field(fields, "Temp") || Field(fields, "Final"))
        ReadResults(fields);
    if (const auto table = Field(fields, MapDifficultySettings::MapDifficultySettingsConstants::FieldKey))
        Serialize(Deserialize<MapDifficultySettings::MapDifficultySettingData>(*table));

    const auto layout = Field(fields, "map");
    if (!layout)
        return;
    const auto map = Deserialize<MahjongGame::MahjongDominoMap>(*layout);
    MapSettings::BoxCapacity(map);
    MapSettings::FreePlaces(map);
    EditLayout(map);

    MahjongMapGenerator::MahjongMapGeneratorConfig config{
        .Map = map, .UniqIdsMapGenerator = {{"Normal", 6}}, .Seed = 3};
    if (const auto rules = Field(fields, MapSettings::MapSettingsConstants::RulesField)) {
        config.Rules = Deserialize<MahjongMapGenerator::MahjongMapGeneratorRules>(*rules);
        MapSettings::ByPriority(config.Rules->Rules);
    }
    if (const auto gold = Field(fields, MapSettings::MapSettingsConstants::GoldPlatesField))
        config.GoldPlatesRule = Deserialize<MahjongMapGenerator::MahjongMapGeneratorGoldPlatesRule>(*gold);
    MahjongGame::ValidateMap(map);
    MahjongGame::MahjongService rules;
    rules.Init(MahjongGame::MahjongDominoDefaultConstants::BaseDominoesDestructionRules);
    MahjongMapGenerator::MahjongMapGeneratorService generator(rules);
    const auto board = generator.Generate(config);

    const auto botSettings = Field(fields, "map_bot_settings");
    if (!botSettings) {
        rules.StartGame(board);
        PlayOut(rules);
        return;
    }
    const auto bot = Deserialize<MapBot::MapBotConfig>(*botSettings);
    const std::vector<std::string> priority{"Normal"};
    MapBot::MapBotPlay play(rules, bot, priority, [](MapBot::MapBotBoosterType, Random&) {});
    play.Run(board);
}

} // namespace Fuzzing
