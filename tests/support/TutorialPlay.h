#pragma once

#include "support/GameDriver.h"

/// Tutorials in the running game. Journeys have none unless they set `ShowsTutorials`.
namespace Testing {

/// Waits until that stage is on the screen and takes taps.
void UntilTutorialStage(GameDriver& game, std::string_view tutorialId, std::string_view stageId);

/// Does by real taps what the tutorial on the screen asks, until it is over or leaves the player to play on.
/// False when there was nothing to do.
bool FollowTutorial(GameDriver& game);

} // namespace Testing
