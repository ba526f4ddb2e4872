/*
 * A small key-value store in one JSON file. Each call reads the whole file, and a change writes it
 * all back, so nothing is cached between calls.
 */
#include "engine/device/DefaultPreferences.h"

#include "engine/core/Json.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"

namespace Engine::DefaultPreferences {
namespace {

std::filesystem::path File()
{
    return DataFolder::Persistent() / "default-preferences.json";
}

/// A damaged file reads as empty, as the platform's store would.
Json ReadAll()
{
    // A file that can't be read counts as an empty object, and so does valid JSON of another kind,
    // such as a list.
    const auto stored = Json::TryParse(Files::Read(File()).value_or("{}"));
    return stored && stored->IsObject() ? *stored : Json::Object();
}

} // namespace

std::optional<std::string> GetString(const std::string& key)
{
    const Json all = ReadAll();
    const Json* value = all.Find(key);
    if (!value || !value->IsString())
        return std::nullopt;
    return value->AsString();
}

void SetString(const std::string& key, const std::string& value)
{
    Json all = ReadAll();
    all[key] = value;
    Files::Write(File(), all.Dump(true));
}

void DeleteKey(const std::string& key)
{
    Json all = ReadAll();
    // Removing an absent key leaves the file untouched.
    if (all.Remove(key))
        Files::Write(File(), all.Dump(true));
}

} // namespace Engine::DefaultPreferences
