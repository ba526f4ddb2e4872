#pragma once

#include "engine/core/Core.h"
#include "engine/device/Files.h"

#include <filesystem>

namespace Features::Levels {

/// The three places where a level file can be. Versions and names come from remote configuration and downloaded
/// files, so a path that tries to leave its folder is refused: such a file is nowhere.
class LevelFile {
public:
    explicit LevelFile(std::string builtInPath) : m_BuiltInPath(std::move(builtInPath)) {}

    /// An asset key, without extension.
    const std::string& BuiltInPath() const { return m_BuiltInPath; }
    /// Relative to the content server.
    std::string RemotePath() const { return m_BuiltInPath + ".json"; }
    /// None for a refused path.
    std::optional<std::filesystem::path> PersistentPath() const;

    /// The built-in text, on a later frame.
    Task<std::optional<std::string>> ReadBuiltIn() const;

private:
    bool IsRefused() const;

    std::string m_BuiltInPath;
};

namespace LevelsConstants {

inline constexpr const char* LevelsVersionRemoteConfigKey = "LevelsVersion";
/// Where the game's own values of the remote keys are.
inline constexpr const char* BuiltInConfigFolder = "Config/";
inline constexpr const char* LevelsMapsOverrideSettingsConfigKey = "MapsOverrideSettingsConfig";
inline constexpr const char* LevelsVersionRemoteConfigPlatformAndroid = "Android";
inline constexpr const char* LevelsVersionRemoteConfigPlatformIos = "iOS";

LevelFile GetLevelConfigFile(int level, std::string_view levelsVersion);
LevelFile GetLevelMapFile(std::string_view name, std::string_view mapsVersion);
LevelFile GetMapConfigFile(std::string_view name, std::string_view settingsName, std::string_view mapsVersion);
LevelFile GetMapGoldConfigFile(std::string_view name, std::string_view settingsName, std::string_view mapsVersion);

// Each place of each file on its own; a refused path has no persistent place.
inline std::string GetLevelConfigBuiltInPath(int level, std::string_view levelsVersion)
{
    return GetLevelConfigFile(level, levelsVersion).BuiltInPath();
}
inline std::string GetLevelConfigRemotePath(int level, std::string_view levelsVersion)
{
    return GetLevelConfigFile(level, levelsVersion).RemotePath();
}
inline std::optional<std::filesystem::path> GetLevelConfigPersistentPath(int level, std::string_view levelsVersion)
{
    return GetLevelConfigFile(level, levelsVersion).PersistentPath();
}

inline std::string GetLevelMapBuiltInPath(std::string_view name, std::string_view mapsVersion)
{
    return GetLevelMapFile(name, mapsVersion).BuiltInPath();
}
inline std::string GetLevelMapRemotePath(std::string_view name, std::string_view mapsVersion)
{
    return GetLevelMapFile(name, mapsVersion).RemotePath();
}
inline std::optional<std::filesystem::path> GetLevelMapPersistentPath(
    std::string_view name, std::string_view mapsVersion)
{
    return GetLevelMapFile(name, mapsVersion).PersistentPath();
}

inline std::string GetMapConfigBuiltInPath(
    std::string_view name, std::string_view settingsName, std::string_view mapsVersion)
{
    return GetMapConfigFile(name, settingsName, mapsVersion).BuiltInPath();
}
inline std::string GetMapConfigRemotePath(
    std::string_view name, std::string_view settingsName, std::string_view mapsVersion)
{
    return GetMapConfigFile(name, settingsName, mapsVersion).RemotePath();
}
inline std::optional<std::filesystem::path> GetMapConfigPersistentPath(
    std::string_view name, std::string_view settingsName, std::string_view mapsVersion)
{
    return GetMapConfigFile(name, settingsName, mapsVersion).PersistentPath();
}

inline std::string GetMapGoldConfigBuiltInPath(
    std::string_view name, std::string_view settingsName, std::string_view mapsVersion)
{
    return GetMapGoldConfigFile(name, settingsName, mapsVersion).BuiltInPath();
}
inline std::string GetMapGoldConfigRemotePath(
    std::string_view name, std::string_view settingsName, std::string_view mapsVersion)
{
    return GetMapGoldConfigFile(name, settingsName, mapsVersion).RemotePath();
}
inline std::optional<std::filesystem::path> GetMapGoldConfigPersistentPath(
    std::string_view name, std::string_view settingsName, std::string_view mapsVersion)
{
    return GetMapGoldConfigFile(name, settingsName, mapsVersion).PersistentPath();
}

inline std::string GetLevelVersionConfigPath()
{
    return "Levels/LevelsVersion";
}

} // namespace LevelsConstants

/// A built-in file as a record; none when it is not built in. Fails when it is damaged.
template <class T>
Task<std::optional<T>> LoadJsonFromResource(LevelFile file)
{
    const auto text = co_await file.ReadBuiltIn();
    co_return text ? Deserialize<std::optional<T>>(*text) : std::nullopt;
}

/// A level's file as a record: the built-in one, else the stored copy, else what `download` stores. None when there is
/// none, or its path would leave the data folder. Fails when it is damaged, and a damaged stored copy is removed: it is
/// never fetched again, so it would block its level for good.
template <class T>
Task<std::optional<T>> LoadLevelFile(LevelFile file, std::function<Task<bool>()> download)
{
    if (auto builtIn = co_await LoadJsonFromResource<T>(file))
        co_return builtIn;

    const auto path = file.PersistentPath();
    if (!path)
        co_return std::nullopt;

    auto text = Files::Read(*path);
    if (!text && co_await download())
        text = Files::Read(*path);
    if (!text)
        co_return std::nullopt;

    try {
        co_return Deserialize<std::optional<T>>(*text);
    } catch (const JsonException&) {
        std::error_code ignored;
        std::filesystem::remove(*path, ignored);
        throw;
    }
}

} // namespace Features::Levels
