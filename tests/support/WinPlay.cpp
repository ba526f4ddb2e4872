#include "support/WinPlay.h"

#include "game/features/board/mahjonggameview/MahjongGameViewConstants.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "support/BoardPlay.h"

namespace Testing {
namespace {

constexpr auto WinPopup = "winPopup";
constexpr QPointF BareSpot{30, 300};
/// The coins rush's block waits for the player: its invitation is closed, and a won run's share collected.
constexpr std::string_view CoinsRushCloses[] = {"coinsRushStart > close", "coinsRushWellDone > close"};

void Leave(GameDriver& game, std::string_view button)
{
    SkipWinSequence(game);
    if (game.Sees(WinPopup))
        game.Tap(button);
    game.UntilGone(WinPopup);
}

} // namespace

void SkipWinSequence(GameDriver& game)
{
    game.Until(WinPopup);
    // Frame by frame, so that the wait gives the work of the game's other threads its time as every wait does: a block
    // may show only once its template is compiled and its panel rasterised beside the frames.
    double nextTap = Time::Now();
    game.Until(
        [&] {
            if (!game.Sees(WinPopup) || game.Sees("nextLevel"))
                return true;
            if (Time::Now() < nextTap)
                return false;
            // A block that waits for the player, as an event on offer does, is closed as a player in a hurry would.
            if (game.CanTap("winBlockClose"))
                game.Tap("winBlockClose");
            const auto coinsRush = std::ranges::find_if(CoinsRushCloses, [&](auto name) { return game.CanTap(name); });
            if (coinsRush != std::end(CoinsRushCloses))
                game.Tap(*coinsRush);
            else
                game.TapAt(BareSpot);
            nextTap = Time::Now() + 0.2;
            return false;
        },
        StageDriver::Patience, "the win popup to come to its end");
}

void GoToNextLevel(GameDriver& game)
{
    Leave(game, "nextLevel");

    using Features::MahjongGameView::MahjongGameViewConstants::NavigationName;
    if (game.Resolve<Kestrel::Platform::Navigator::INavigator>().CurrentState()->Name() != NavigationName)
        game.Tap("play");
    game.Until([&] { return !BoardTiles(game).empty(); }, StageDriver::Patience, "the next level");
}

void LeaveWinPopupForLobby(GameDriver& game)
{
    Leave(game, "winLobby");
}

void PlayThroughLevels(GameDriver& game, int count)
{
    for (int played = 0; played < count; ++played) {
        WinLevel(game);
        GoToNextLevel(game);
    }
}

} // namespace Testing
