#pragma once

#include <string>
#include <vector>

namespace Game {

enum class Build { Player, Development };

/// The whole of `main`: reads the options, plays the game in a window and returns the exit code.
int Launch(const std::vector<std::string>& arguments, Build build);

} // namespace Game
