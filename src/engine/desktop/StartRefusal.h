#pragma once

#include <string>

namespace Engine {

/// Tells the player in a small window why the game can't start, and returns when they have closed it. A player who
/// starts the game from a launcher sees no standard error.
void ShowStartRefusal(const std::string& message);

} // namespace Engine
