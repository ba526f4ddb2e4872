/*
 * Runs the map bot on boards of shipped levels inside a started game. The constructor brings the
 * game to the bot's screen and loads the standard settings; VariantsOf then lists the boards of a
 * level, and Play generates one and lets the bot pass it. The services come from the running game,
 * so the driver must outlive the bench.
 */
#include "support/BotBench.h"

#include "engine/core/Resources.h"
#include "game/features/board/mahjongmapgenerator/IMahjongMapGeneratorService.h"
#include "game/features/progress/levels/ILevelLoadService.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "support/LobbyPlay.h"

namespace Testing {

using namespace Features;
using namespace Features::MapBot;

BotBench::BotBench(GameDriver& game) : m_Game(game)
{
    // At this level every feature is switched on.
    constexpr int Level = 30;
    game.Options.Device.IsDevelopment = true;
    StartInLobby(game, Level);
    game.Resolve<Kestrel::Platform::Navigator::INavigator>().Navigate(MapBotConstants::Navigation::Name);
    game.Until("mapBot");
    Settings = Resources::Load<MapBotConfig>(MapBotConstants::StandardConfigPath).value();
}

MahjongGame::MahjongDominoMap BotBench::Generate(const BoardConfig& board) const
{
    return m_Game.Resolve<MahjongMapGenerator::IMahjongMapGeneratorService>().Generate(board);
}

MapBotResult BotBench::Play(const BoardConfig& board, int seed) const
{
    // A copy takes the seed, so the shared Settings stay as the test left them and plays don't
    // affect each other.
    MapBotConfig settings = Settings;
    settings.Seed = seed;
    return m_Game.Resolve<IMapBotService>().PassMap(Generate(board), settings);
}

std::vector<BotBench::Variant> BotBench::VariantsOf(int level, Levels::ILevelLoadService* chosenFiles) const
{
    // The reference binds either to the caller's loader or to the game's own, and all the files
    // below are read through it.
    auto& files = chosenFiles ? *chosenFiles : m_Game.Resolve<Levels::ILevelLoadService>();
    const auto settings = m_Game.Await(files.LoadMapConfig(level)).value().LevelConfig.value();

    std::vector<Variant> variants;
    for (const auto& subLevel : settings.SubLevels) {
        // Map and rules are loaded once per sublevel. The loops below change only the seed and the
        // unique ids, and each variant takes its own copy of the board.
        BoardConfig board{
            .Map = m_Game.Await(files.LoadMap(subLevel.MapName)).value(),
            .GoldPlatesRule = m_Game.Await(files.LoadGoldPlatesRule(subLevel.MapName, subLevel.MapSettingsName)),
            .Rules = m_Game.Await(files.LoadMapSettingRules(subLevel.MapName, subLevel.MapSettingsName)),
        };
        for (const auto& [difficulty, choices] : settings.AttemptsSettings.at(subLevel.MapName)) {
            for (const auto& [number, choice] : choices) {
                board.Seed = choice.MapSeed;
                board.UniqIdsMapGenerator = choice.UniqIdsMapGenerator;
                variants.push_back({subLevel.MapName, difficulty, board});
            }
        }
    }
    return variants;
}

} // namespace Testing
