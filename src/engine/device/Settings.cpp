/*
 * Lets the environment override a built-in value; a variable set to nothing still counts.
 */
#include "engine/device/Settings.h"

#include <cstdlib>

namespace Engine::Settings {

std::string Get(std::string_view name, std::string_view builtIn)
{
    const char* value = std::getenv(("WAYFARER_" + std::string(name)).c_str());
    return std::string(value ? value : builtIn);
}

} // namespace Engine::Settings
