#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

// The figures of a real window of the software renderer, on a display of its own, and on the real clock: the game's
// own frame loop runs them, and a player in its frames taps as a person would.
namespace Testing::WindowBench {

using Step = void (*)(const std::filesystem::path& folder);

/// Each runs in a process of its own, with DISPLAY set.
const std::map<std::string, Step>& Steps();

/// Runs them and prints a `name value` line for each figure. `only`, if not empty, names the figures, or for
/// those that come in a group the group ("board_idle", "idle", "countdowns_idle", "play"), to measure.
void PrintAll(const std::set<std::string>& only);

} // namespace Testing::WindowBench
