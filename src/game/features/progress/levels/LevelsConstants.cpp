/*
 * Builds the one relative path behind a level file's places and guards it. The functions at the
 * end put versions and names into fixed patterns; the stored place and the built-in read both ask
 * IsRefused first.
 */
#include "game/features/progress/levels/LevelsConstants.h"

#include "engine/core/Resources.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"

namespace Features::Levels {
namespace {

Task<std::optional<std::string>> OnNextFrame(std::optional<std::string> text)
{
    // The text was already read when the task was made; only the answer waits, and a missing or
    // refused file takes this frame too.
    co_await Wait::NextFrame();
    co_return text;
}

} // namespace

std::optional<std::filesystem::path> LevelFile::PersistentPath() const
{
    if (IsRefused())
        return std::nullopt;
    return Files::Inside(DataFolder::Persistent(), RemotePath());
}

Task<std::optional<std::string>> LevelFile::ReadBuiltIn() const
{
    return OnNextFrame(IsRefused() ? std::nullopt : Resources::ReadText(RemotePath()));
}

bool LevelFile::IsRefused() const
{
    // The added slash lets a final ".." match as well: "Maps/1/a/Configs/.." is refused, as is
    // "Levels/../5", while "a..b" passes. A null character would cut the path short in system
    // calls.
    return Strings::Contains(m_BuiltInPath + "/", "/../") || m_BuiltInPath.find('\0') != std::string::npos;
}

LevelFile LevelsConstants::GetLevelConfigFile(int level, std::string_view levelsVersion)
{
    return LevelFile(Format("Levels/{0}/{1}", levelsVersion, level));
}

LevelFile LevelsConstants::GetLevelMapFile(std::string_view name, std::string_view mapsVersion)
{
    return LevelFile(Format("Maps/{0}/{1}/map", mapsVersion, name));
}

LevelFile LevelsConstants::GetMapConfigFile(
    std::string_view name, std::string_view settingsName, std::string_view mapsVersion)
{
    return LevelFile(Format("Maps/{0}/{1}/Configs/{2}", mapsVersion, name, settingsName));
}

LevelFile LevelsConstants::GetMapGoldConfigFile(
    std::string_view name, std::string_view settingsName, std::string_view mapsVersion)
{
    return LevelFile(Format("Maps/{0}/{1}/GoldConfigs/{2}", mapsVersion, name, settingsName));
}

} // namespace Features::Levels
