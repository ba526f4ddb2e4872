#pragma once

#include "game/features/shell/lobby/LobbyConstants.h"
#include "support/GameDriver.h"

/// Getting to the lobby of the running game. These return once its controls are in place; a popup may be over them.
///
///     StartInLobby(*this, 12);
///     Tap("play");
namespace Testing {

/// Starts or restarts the game as a player to whom the lobby is open, whatever the level. It stays open over restarts.
void StartInLobby(GameDriver& game, std::optional<int> level = {});
/// From whatever screen is shown, the lobby included. A level in play is interrupted, with all that this costs.
void GoToLobby(
    GameDriver& game, Features::Lobby::EnterToLobbyReason reason = Features::Lobby::EnterToLobbyReason::AfterVictory);
void UntilLobbyReady(GameDriver& game);
/// Closes what the lobby shows by itself on the way in, as a player who came to play does.
void CloseDuePopups(GameDriver& game);
/// From the settings of the lobby or the board, signs into Facebook as the first sample account, which loads the
/// account's state or saves under it; returns once the account is chosen.
void SignIntoFacebook(GameDriver& game);
/// The same once the settings are open.
void SignIntoFacebookFromSettings(GameDriver& game);
/// Once a sign-in that loads another state has begun: watches the loading and the lobby after it, whose own popups
/// it closes, and tells whether something of that name came on the screen meanwhile.
bool SeenUntilTheLoadedLobby(GameDriver& game, std::string_view name);

} // namespace Testing
