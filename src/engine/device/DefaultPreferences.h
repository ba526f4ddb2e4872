#pragma once

#include <optional>
#include <string>

/// The platform's own key-value store of the application, apart from the game's preference store: where outside
/// SDKs keep what they are asked to, such as the consent choices under their published keys. It is the file
/// "default-preferences.json" in the persistent data directory, read anew at every call.
namespace Engine::DefaultPreferences {

/// Nothing when the key holds no text.
std::optional<std::string> GetString(const std::string& key);
void SetString(const std::string& key, const std::string& value);
void DeleteKey(const std::string& key);

} // namespace Engine::DefaultPreferences
