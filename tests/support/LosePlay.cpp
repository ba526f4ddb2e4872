/*
 * Drives the running game through losing a level and what can follow, by taps and by waits for
 * what is on the screen.
 */
#include "support/LosePlay.h"

#include "game/features/progress/levels/ILevelsService.h"
#include "support/AdPlay.h"
#include "support/BoardPlay.h"
#include "support/LobbyPlay.h"

namespace Testing {

void LoseLevel(GameDriver& game)
{
    FillHand(game);
    game.Until([&] { return game.Sees("HandOverflowPopup") || game.Sees("tutorialHint"); });
    // A tutorial hint that came instead is tapped on, once a round, until the popup shows.
    if (!game.Sees("HandOverflowPopup"))
        game.Until([&] {
            game.TapAt({540, 960});
            return game.Sees("HandOverflowPopup");
        });
    game.Until([&] { return game.CanTap("revive"); });
}

void Revive(GameDriver& game)
{
    game.Until("revive");
    // Looked up before the tap, as the popup may change with it.
    const bool isForAd = game.Sees("reviveAd");
    game.Tap("revive");
    if (isForAd)
        WatchAd(game);
    game.UntilGone("HandOverflowPopup");
    UntilBoardReady(game);
}

void GiveUp(GameDriver& game)
{
    const SceneObject button = game.Until("giveUp");
    // Holds on to one object, so the loop ends when that button is destroyed and never taps a
    // later one of the same name.
    while (button && !SeesAd(game)) {
        game.Tap(button);
        game.Wait(0.4);
    }
}

void TryAgain(GameDriver& game)
{
    const auto listener = std::make_unique<Owner>();
    bool hasStarted = false;
    // Subscribed before the tap, so that a start within the tap's own frames is not missed.
    game.Resolve<Features::Levels::ILevelsService>().OnLevelStarted.Subscribe(
        listener.get(), [&] { hasStarted = true; });

    game.Tap("RestartPopup > restart");
    game.Until([&] { return hasStarted && !game.Sees("RestartPopup"); });
    UntilBoardReady(game);
}

void ExitLevel(GameDriver& game)
{
    game.Tap("exitLevel");
    game.Until([&] { return game.Sees("ExitPopup") || !game.Sees("gameView"); });
    if (game.Sees("ExitPopup"))
        GiveUp(game);
    UntilLobbyReady(game);
}

} // namespace Testing
