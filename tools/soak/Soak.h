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
};

/// Plays one run in this process, and prints its totals. False when it failed, as standard error explains.
/// An action that does not return is ended, with the process, by SIGALRM.
bool Soak(const SoakOptions& options);

} // namespace Testing
