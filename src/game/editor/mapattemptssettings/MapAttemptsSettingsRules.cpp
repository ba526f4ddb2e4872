/*
 * Edits one sub-level of a run in place. The ordered `Attempts` list is the source and
 * `AttemptsSettings` is derived from it, so both edits change the list first and then rebuild the
 * tables.
 */
#include "game/editor/mapattemptssettings/MapAttemptsSettingsRules.h"

namespace Features::MapAttemptsSettings {

LevelBotSubLevelConfig* FindSubLevel(LevelBotRunConfig& run, std::string_view mapName)
{
    // The result points into the run's own vector, so it holds only while that run lives and its
    // sub-levels are not moved.
    const auto found = std::ranges::find(run.LevelBotSublevelsConfigs, mapName, &LevelBotSubLevelConfig::MapName);
    return found == run.LevelBotSublevelsConfigs.end() ? nullptr : &*found;
}

void RebuildAttemptsSettings(LevelBotSubLevelConfig& subLevel)
{
    subLevel.AttemptsSettings.clear();
    for (std::size_t i = 0; i < subLevel.Attempts.size(); ++i) {
        const std::string& name = subLevel.Attempts[i];
        // The position counts from 0 and the number from 1: A, B, A gives A the numbers 1 and 3,
        // and B the number 2.
        subLevel.AttemptsSettings[name][static_cast<int>(i) + 1] = name;
    }
}

void AddAttempt(LevelBotSubLevelConfig& subLevel, const std::string& difficulty)
{
    subLevel.Attempts.push_back(difficulty);
    RebuildAttemptsSettings(subLevel);
}

void RemoveAttempt(LevelBotSubLevelConfig& subLevel, std::size_t position)
{
    if (position >= subLevel.Attempts.size())
        return;
    subLevel.Attempts.erase(subLevel.Attempts.begin() + static_cast<std::ptrdiff_t>(position));
    RebuildAttemptsSettings(subLevel);
}

} // namespace Features::MapAttemptsSettings
