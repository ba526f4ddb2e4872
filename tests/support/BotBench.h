#pragma once

#include "game/editor/mapbot/IMapBotService.h"
#include "game/features/board/mahjongmapgenerator/MahjongMapGeneratorConfig.h"
#include "game/features/progress/levels/ILevelLoadService.h"
#include "support/GameDriver.h"

namespace Testing {

/// The bot at work in the running game, with every service attached and no board on the screen.
class BotBench {
public:
    using BoardConfig = Features::MahjongMapGenerator::MahjongMapGeneratorConfig;

    /// One variant of one board of a shipped level.
    struct Variant {
        std::string MapName;
        std::string Difficulty;
        BoardConfig Board;
    };

    /// How many plays, with the seeds from 1 on, the shipped variants were judged by.
    static constexpr int StandardPlays = 20;

    /// Starts the game, which must not be running, as a development build, and opens the bot's screen.
    explicit BotBench(GameDriver& game);

    Features::MapBot::MapBotConfig Settings;

    Features::MahjongGame::MahjongDominoMap Generate(const BoardConfig& board) const;
    /// Generates the board afresh each time, because swap tiles go on drawing from the generator's chance.
    Features::MapBot::MapBotResult Play(const BoardConfig& board, int seed) const;
    /// Of the main levels, or of those that `files` reads, such as the challenge's.
    std::vector<Variant> VariantsOf(int level, Features::Levels::ILevelLoadService* files = nullptr) const;

private:
    GameDriver& m_Game;
};

} // namespace Testing
