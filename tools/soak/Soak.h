#pragma once

#include <filesystem>

namespace Testing {

struct SoakOptions {
    int Seed = 1;
    int Actions = 10'000;
    bool Restarts = true;
    /// An unexpected error fails the run only at its end.
    bool KeepsGoing = false;
    std::filesystem::path ScriptFile;
    /// When more than 0: that many rounds of play on one player, each ended by SIGKILL at a moment of chance.
    int Kills = 0;
};

/// Plays one run in this process, and prints its totals. False when it failed, as standard error explains.
/// An action that does not return is ended, with the process, by SIGALRM.
bool Soak(const SoakOptions& options);

/// One round of `SoakOptions::Kills`, on the player kept in `folder`: starts the game, checks that what an earlier
/// round saw done is still there, and plays until it is killed. False when the check failed, as standard error
/// explains.
bool PlayUntilKilled(const SoakOptions& options, const std::filesystem::path& folder, int round);

} // namespace Testing
