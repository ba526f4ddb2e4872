#pragma once

#include "Controls.h"
#include "support/GameDriver.h"

namespace Testing {

/// The answer "no" to the game's question whether to delete the account, while that question is up and its answer
/// can be tapped; empty otherwise, as over the game's other dialogs.
std::optional<Controls::Control> RefusalOfDeletion(const GameDriver& game, const Controls& controls);

} // namespace Testing
