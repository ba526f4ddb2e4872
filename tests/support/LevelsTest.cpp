/*
 * Starts the level features on the test container and plays levels by clicking tiles.
 * `StartLevels` comes before any play, since its commands set up the services that the other
 * methods resolve. Both `PlayLevel` overloads interrupt, bring the displayed level up to date and
 * then start; the clicking methods work on the board that results.
 */
#include "support/LevelsTest.h"

#include "game/features/board/mahjonggame/MahjongGameInitCommand.h"
#include "game/features/board/mahjonggame/graphics/IMahjongGameGraphicsProvider.h"
#include "game/features/board/mahjonggame/unlockicons/MahjongGameGraphicsFactoryUnlockIconsInitCommand.h"
#include "game/features/board/mahjonggamevibration/MahjongGameVibrationInitCommand.h"
#include "game/features/board/mahjongmapgenerator/MahjongMapGeneratorInitCommand.h"
#include "game/features/progress/levels/LevelsInitCommand.h"
#include "game/features/progress/userprogress/UserProgressCommands.h"
#include "game/features/progress/userprogress/UserProgressUserModel.h"
#include "kestrel/template/downloading/DownloadingServiceInitCommand.h"
#include "kestrel/template/rewardsservice/RewardsService.h"
#include "kestrel/template/vibration/VibrationCommands.h"
#include "support/BoardSolver.h"

namespace Testing {

using namespace Features;

LevelsTest::LevelsTest()
{
    using namespace Kestrel::Template::Features::RewardsService;
    m_Container.Bind<Kestrel::Template::Configs::IConfigService>().FromReference(m_Config);
    m_Container.Bind<IRewardsService>().To<RewardsService>(Logger());
}

void LevelsTest::StartLevels(std::optional<int> level)
{
    // The level is stored before the commands run, so that user progress finds it as it loads.
    // Without a level, what is stored already stays.
    if (level)
        Store<UserProgress::UserProgressUserModel>(Json::Object({{"Level", *level}}).Dump());
    Start<Kestrel::Template::Features::Vibration::VibrationInitCommand,
        MahjongGameVibration::MahjongGameVibrationInitCommand>();
    // The vibration commands have ended by now, because each `Start` waits for its own executor.
    Start<Kestrel::Template::Features::Downloading::DownloadingServiceInitCommand,
        UserProgress::UserProgressInitCommand, MahjongGame::MahjongGameInitCommand,
        MahjongMapGenerator::MahjongMapGeneratorInitCommand, Features::Levels::LevelsInitCommand,
        MahjongGameGraphicsFactoryUnlockIcons::MahjongGameGraphicsFactoryUnlockIconsInitCommand>();
    Await(m_Container.Resolve<MahjongGame::IMahjongGameGraphicsProvider>().PreloadInternalGraphicsIfNeeded());
}

void LevelsTest::PlayLevel()
{
    Levels().InterruptLevel();
    Progress().ActualizeDisplayedLevel();
    Await(Levels().StartLevel());
}

void LevelsTest::PlayLevel(const std::vector<MahjongGame::MahjongDominoMap>& boards, int difficultLevel)
{
    Features::Levels::LevelServiceLoadMapsResult level{.DifficultLevel = difficultLevel};
    for (const auto& board : boards)
        level.Levels.push_back({.Map = board});

    Levels().InterruptLevel();
    Progress().ActualizeDisplayedLevel();
    Await(Levels().StartLevel(level));
}

void LevelsTest::ClearBoard()
{
    // One plan covers the whole board, and its picks are clicked in order. An empty plan throws as
    // well, so `WinLevel` cannot loop without a click.
    const auto plan = SolveBoard(Board());
    if (!plan.ClearsBoard || plan.Picks.empty())
        throw InvalidOperationException("There is no way to clear the board");
    for (const auto& tile : plan.Picks) {
        if (!Board().Click(tile))
            throw InvalidOperationException("The board refused a click");
    }
}

void LevelsTest::WinLevel()
{
    // Tiles that are there after a clearing, as with a further board of the level, get a plan of
    // their own in the next round.
    do
        ClearBoard();
    while (!Board().Dominoes().empty());
}

void LevelsTest::OverflowHand()
{
    auto& hand = Board().MahjongHand();
    const auto matches = [&hand](const MahjongGame::DominoPtr& tile) {
        return hand.DominoesByTypeId().GetOr(tile->Key()).size();
    };
    while (hand.Active()) {
        // The tiles are read anew each round, because a click changes which are unlocked. The one
        // with the fewest of its type in the hand is clicked: among counts of 2, 0 and 1 it is the
        // 0, which puts off matches.
        auto free = Board().Dominoes();
        std::erase_if(free, [](const auto& tile) { return !tile->Unlocked; });
        if (free.empty() || !Board().Click(std::ranges::min(free, {}, matches)))
            throw InvalidOperationException("There is no way to fill the hand");
    }
}

} // namespace Testing
