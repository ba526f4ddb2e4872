#pragma once

#include "game/features/board/mahjonggame/IMahjongService.h"
#include "game/features/common/gametutorial/IGameTutorialActiveTutorialProvider.h"
#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::MahjongGameSwapTile {

/// Makes "[SwapTiles]" hold while the board has a swap tile: they may first come on a level's later board.
class SwapTilesTutorialKeys final : public GameTutorial::IGameTutorialActiveTutorialKeysProvider {
public:
    static constexpr char Keyword[] = "[SwapTiles]";

    explicit SwapTilesTutorialKeys(MahjongGame::IMahjongService& board) : m_Board(board) {}

    void AddKeys(int currentLevel, std::vector<std::string>& keywords) override;

private:
    MahjongGame::IMahjongService& m_Board;
};

class SwapTilesTutorialInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
};

} // namespace Features::MahjongGameSwapTile
