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
    const double end = Time::Now() + StageDriver::Patience;
    while (game.Sees(WinPopup) && !game.Sees("nextLevel")) {
        if (Time::Now() > end)
            throw DriveException("The win popup does not come to its end:\n" + game.Tree());
        // A block that waits for the player, as an event on offer does, is closed as a player in a hurry would.
        if (game.CanTap("winBlockClose"))
            game.Tap("winBlockClose");
        const auto coinsRush = std::ranges::find_if(CoinsRushCloses, [&](auto name) { return game.CanTap(name); });
        if (coinsRush != std::end(CoinsRushCloses))
            game.Tap(*coinsRush);
        else
            game.TapAt(BareSpot);
        game.Wait(0.2);
    }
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
