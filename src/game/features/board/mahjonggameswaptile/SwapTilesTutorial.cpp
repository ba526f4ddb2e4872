/*
 * Offers the swap tiles' keyword to the tutorial provider whenever the current board holds such a
 * tile, and registers that key source at start-up.
 */
#include "game/features/board/mahjonggameswaptile/SwapTilesTutorial.h"

#include "game/features/board/mahjonggameswaptile/SwapTilesConstants.h"

#include <algorithm>

namespace Features::MahjongGameSwapTile {

// The level number is ignored: the board is searched at each call, so the answer follows the tiles
// present then.
void SwapTilesTutorialKeys::AddKeys(int, std::vector<std::string>& keywords)
{
    const auto isSwapTile = [](const MahjongGame::DominoPtr& tile) {
        return tile->Type == SwapTilesConstants::SwapTileName;
    };
    if (std::ranges::any_of(m_Board.Dominoes(), isSwapTile))
        keywords.emplace_back(Keyword);
}

void SwapTilesTutorialInitCommand::BindDependencies()
{
    Bind<SwapTilesTutorialKeys>().ToSelf();
}

Task<> SwapTilesTutorialInitCommand::InitServices()
{
    Resolve<GameTutorial::IGameTutorialActiveTutorialProvider>().AddKeysProvider(Resolve<SwapTilesTutorialKeys>());
    return {};
}

} // namespace Features::MahjongGameSwapTile
