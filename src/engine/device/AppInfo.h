#pragma once

#include <string>
#include <string_view>

/// What this build says about itself.
namespace Engine::AppInfo {

inline constexpr std::string_view ProductName = "Wayfarer";
inline constexpr std::string_view Identifier = "games.wayfarer.app";

/// The key under which settings that differ per platform are looked up. The desktop build plays as the phone does.
inline constexpr std::string_view PlatformKey = "Android";

std::string Version();

/// True in `wayfarer-dev`.
bool IsDevelopment();

/// Set before start-up. Both last until the application ends.
void SetDevelopment(bool isDevelopment);
void SetVersion(std::string version);

} // namespace Engine::AppInfo
