#pragma once

#include "support/GameDriver.h"

namespace Testing {

/// The player's level, coins, lives and boosters in one line, as far as start-up has come.
/// Throws `DriveException` when one of them is negative.
std::string CheckBalances(const GameDriver& game);

} // namespace Testing
