#pragma once

#include <string>
#include <string_view>

namespace Engine::Settings {

/// An address or a credential: the environment variable "WAYFARER_" + `name` when it is set, else `builtIn`.
///
///     Settings::Get("TIME_SERVER", asset.Address)
std::string Get(std::string_view name, std::string_view builtIn = {});

} // namespace Engine::Settings
