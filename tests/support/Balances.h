#pragma once

#include "support/GameDriver.h"

namespace Testing {

/// The player's level, coins, lives and boosters by name, as far as start-up has come.
std::vector<std::pair<std::string, std::int64_t>> ReadBalances(const GameDriver& game);

/// The same in one line. Throws `DriveException` when one of them is negative.
std::string CheckBalances(const GameDriver& game);

} // namespace Testing
