/*
 * Downloads, loads and plays the levels of the week's challenge. The download service turns the
 * week's versions into files to store; the load service asks for a parsed file and hands over the
 * matching download with it; the levels service takes the loaded level through its boards.
 * StartLevel loads and starts the first board, CompleteMap moves on to the next, and CompleteLevel
 * raises the win signals after the last. The flags for being in a level, loading and completed
 * decide which board events count.
 */
#include "game/features/events/dailyweeklychallenge/DailyWeeklyChallengeLevelsServices.h"

#include "engine/device/Files.h"
#include "game/features/progress/levels/LevelsUtils.h"

namespace Features::DailyWeeklyChallenge {

using namespace Levels;
using namespace Levels::LevelsConstants;
using namespace Kestrel::Template::Features::Downloading;
using namespace MahjongMapGenerator;

namespace {

// There is no fallback to another version: a missing key throws, with the kind and the key in the
// message.
std::string PlatformVersion(const std::map<std::string, std::string>& versions, const char* kind)
{
    // The platform key of the main levels' versions.
    const std::string key = LevelsVersionRemoteConfigPlatformAndroid;
    const auto found = versions.find(key);
    if (found == versions.end())
        throw KeyNotFoundException(Format("This week's challenge has no {0} version for \"{1}\"", kind, key));
    return found->second;
}

// Drops the loaded content and keeps a yes or no, so that loads of different types fit into one
// vector. The task is taken by value and so lives in this coroutine until it is done.
template <class T>
Task<bool> Exists(Task<std::optional<T>> load)
{
    co_return (co_await load).has_value();
}

} // namespace

std::string DailyWeeklyChallengeLevelsDownloadService::GetConfigVersion() const
{
    const auto data = m_Challenge.ChallengeLevelsData();
    if (!data)
        throw InvalidOperationException("This week's challenge has no levels");
    return PlatformVersion(data->LevelsVersionPlatforms, "levels");
}

std::string DailyWeeklyChallengeLevelsDownloadService::GetMapsVersion() const
{
    const auto data = m_Challenge.ChallengeLevelsData();
    if (!data)
        throw InvalidOperationException("This week's challenge has no levels");
    return PlatformVersion(data->MapsConfigVersionPlatforms, "maps");
}

// Missions go by the levels version, while maps and their settings go by the maps version.
Task<bool> DailyWeeklyChallengeLevelsDownloadService::DownloadMission(int level)
{
    return DownloadFile(GetLevelConfigFile(level, GetConfigVersion()));
}

Task<bool> DailyWeeklyChallengeLevelsDownloadService::DownloadMap(std::string mapName)
{
    return DownloadFile(GetLevelMapFile(mapName, GetMapsVersion()));
}

Task<bool> DailyWeeklyChallengeLevelsDownloadService::DownloadMapGoldSettings(
    std::string mapName, std::string mapSettingsName)
{
    return DownloadFile(GetMapGoldConfigFile(mapName, mapSettingsName, GetMapsVersion()));
}

Task<bool> DailyWeeklyChallengeLevelsDownloadService::DownloadMapSettings(
    std::string mapName, std::string mapSettingsName)
{
    return DownloadFile(GetMapConfigFile(mapName, mapSettingsName, GetMapsVersion()));
}

Task<bool> DailyWeeklyChallengeLevelsDownloadService::DownloadFile(LevelFile file)
{
    // Versions and names come from outside: a path that would leave the data folder is nowhere.
    const auto stored = file.PersistentPath();
    if (!stored)
        co_return false;
    std::error_code ignored;
    // This overload reports errors through the code instead of throwing, and a folder that already
    // exists is no error. The result depends on the download alone.
    std::filesystem::create_directories(stored->parent_path(), ignored);
    const DownloadingServiceScheme scheme(m_ServerAddress.AppendToServerAddress(file.RemotePath()), stored->string(), 0,
        DownloadingServiceConstants::ContentTypes::Json);
    co_return (co_await m_Downloading.Download(scheme)).Succeeded();
}

Task<std::optional<MahjongMapGeneratorRules>> DailyWeeklyChallengeLevelsLoadService::LoadMapSettingRules(
    std::string mapName, std::string mapSettingsName)
{
    // The lambda may capture the names by reference because they live in this coroutine's frame,
    // which lasts until the awaited load is done.
    co_return co_await LoadLevelFile<MahjongMapGeneratorRules>(
        GetMapConfigFile(mapName, mapSettingsName, m_Downloads.GetMapsVersion()),
        [&] { return m_Downloads.DownloadMapSettings(mapName, mapSettingsName); });
}

Task<std::optional<MahjongMapGeneratorGoldPlatesRule>> DailyWeeklyChallengeLevelsLoadService::LoadGoldPlatesRule(
    std::string mapName, std::string mapSettingsName)
{
    co_return co_await LoadLevelFile<MahjongMapGeneratorGoldPlatesRule>(
        GetMapGoldConfigFile(mapName, mapSettingsName, m_Downloads.GetMapsVersion()),
        [&] { return m_Downloads.DownloadMapGoldSettings(mapName, mapSettingsName); });
}

Task<std::optional<MahjongGame::MahjongDominoMap>> DailyWeeklyChallengeLevelsLoadService::LoadMap(std::string mapName)
{
    co_return co_await LoadLevelFile<MahjongGame::MahjongDominoMap>(
        GetLevelMapFile(mapName, m_Downloads.GetMapsVersion()), [&] { return m_Downloads.DownloadMap(mapName); });
}

Task<std::optional<LevelsLevelConfig>> DailyWeeklyChallengeLevelsLoadService::LoadMapConfig(int level)
{
    co_return co_await LoadLevelFile<LevelsLevelConfig>(
        GetLevelConfigFile(level, m_Downloads.GetConfigVersion()), [&] { return m_Downloads.DownloadMission(level); });
}

Task<bool> DailyWeeklyChallengeLevelsLoadService::EnsureLevelCanBeLoaded(int level)
{
    // Has to be loaded before the rest, since it names the maps and settings to ask for.
    const auto config = co_await LoadMapConfig(level);
    if (!config)
        co_return false;
    // All files of all boards are asked for at once, so that their downloads run side by side.
    std::vector<Task<bool>> loads;
    const auto subLevels =
        config->LevelConfig ? config->LevelConfig->SubLevels : decltype(config->LevelConfig->SubLevels){};
    for (const auto& subLevel : subLevels) {
        loads.push_back(Exists(LoadMap(subLevel.MapName)));
        loads.push_back(Exists(LoadGoldPlatesRule(subLevel.MapName, subLevel.MapSettingsName)));
        loads.push_back(Exists(LoadMapSettingRules(subLevel.MapName, subLevel.MapSettingsName)));
    }
    bool all = true;
    // The await stands to the left of &&, so each load is waited for even after one has failed.
    // The other way round, the first failure would skip the remaining waits.
    for (auto& load : loads)
        all = co_await load && all;
    co_return all;
}

Task<> DailyWeeklyChallengeLevelsService::StartLevel(std::optional<LevelServiceLoadMapsResult> customLoadMapResult)
{
    // Drops the subscriptions of an earlier start, so that a restart doesn't have each board event
    // handled twice.
    StopWatchingBoard();
    m_Board.OnMapCompleted.Subscribe(this, &DailyWeeklyChallengeLevelsService::CompleteMap);
    m_Board.OnHandOverflow.Subscribe(this, &DailyWeeklyChallengeLevelsService::ReportHandOverflow);

    m_CurrentSubLevel = 0;
    m_LevelCompleted = false;
    m_IsInLevel = true;
    // Makes CompleteMap and ReportHandOverflow ignore the board until the new level is ready.
    m_Loading = true;
    // This call's token is checked after each load, so a start cancelled by InterruptLevel stops
    // before it replaces the current level.
    const auto start = m_Start.Restart();
    // Counted before anything loads, so a start that fails is still an attempt.
    m_Days.IncreaseAttemptsForCurrentLevel();
    const int level = m_Challenge.SelectedDayLevelNumber();
    // Read after the count went up, so it includes this start.
    const int attempt = m_Days.SelectedLevelAttempt();

    auto config = co_await m_Loader.LoadMapConfig(level);
    start.ThrowIfCancellationRequested();
    // A custom result is used even if no configuration was found. All its maps are validated
    // before it is stored, so a bad one leaves the current level untouched.
    if (customLoadMapResult) {
        for (const auto& subLevel : customLoadMapResult->Levels)
            MahjongGame::ValidateMap(subLevel.Map);
        m_CurrentLoadedLevel = std::move(*customLoadMapResult);
    } else {
        if (!config)
            throw IOException(Format("The configuration of challenge level {0} can't be found", level));
        auto loaded = co_await LevelsUtils::GetLoadMapsResult(
            attempt, std::move(*config), m_LevelsConfig.GetLevelsMapsOverrideSettingsConfig(), &m_Loader, &m_Generator);
        start.ThrowIfCancellationRequested();
        m_CurrentLoadedLevel = std::move(loaded);
    }

    // The seeds depend only on level and attempt: level 12 on attempt 2 gives 12 and 2, and the
    // next attempt gives 12 and 3.
    const std::vector seeds{level, attempt};
    m_Graphics.GenerateLevelGraphics(seeds, m_CurrentLoadedLevel.Levels);
    m_Graphics.MultiShuffle(seeds);
    // Cleared before the listeners and the first board run, so that board events count from here
    // on.
    m_Loading = false;
    OnLevelStarted.SafeInvoke(m_CurrentLoadedLevel);
    // A listener may have interrupted the level, which cancels the token; then no board is
    // started.
    if (!start.IsCancellationRequested())
        StartNextSubLevel();
}

void DailyWeeklyChallengeLevelsService::StartNextSubLevel()
{
    // With two boards, the calls start index 0 and then 1, and the third finds 2 and completes the
    // level. A level without boards is completed on the first call.
    if (m_CurrentSubLevel >= std::ssize(m_CurrentLoadedLevel.Levels))
        return CompleteLevel();
    // Moved on before the board starts, so a completion reported from within StartGame or a
    // listener goes to the next board instead of repeating this one.
    const int index = m_CurrentSubLevel++;
    m_Board.StartGame(m_CurrentLoadedLevel.Levels[static_cast<std::size_t>(index)].Map);
    OnSubLevelLoaded.SafeInvoke(index);
}

void DailyWeeklyChallengeLevelsService::CompleteMap()
{
    // The last empty board reports itself again on later updates.
    if (!m_IsInLevel || m_Loading || m_LevelCompleted)
        return;
    OnMapCompleted.SafeInvoke();
    // Checked again because a listener may have interrupted the level in the meantime.
    if (m_IsInLevel && !m_LevelCompleted)
        StartNextSubLevel();
}

void DailyWeeklyChallengeLevelsService::ReportHandOverflow()
{
    if (!m_Loading)
        OnHandOverflow.SafeInvoke();
}

void DailyWeeklyChallengeLevelsService::CompleteLevel()
{
    if (m_LevelCompleted)
        return;
    // Both flags change before the signals, so a repeated report returns early, and a listener
    // that calls InterruptLevel doesn't have a won level reported as interrupted.
    m_LevelCompleted = true;
    m_IsInLevel = false;
    OnWinLevel.SafeInvoke(m_CurrentLoadedLevel);
    OnWinLevelPostLevelUp.SafeInvoke(m_CurrentLoadedLevel);
    OnWinLevelDistributeRewards.SafeInvoke(m_CurrentLoadedLevel);
}

void DailyWeeklyChallengeLevelsService::InterruptLevel()
{
    // Stops a start that is still loading at its next token check.
    m_Start.Cancel();
    // Worked out before the flags are cleared. A level that is still loading or already won ends
    // without the signal.
    const bool wasRunning = m_IsInLevel && !m_LevelCompleted && !m_Loading;
    m_IsInLevel = false;
    m_Loading = false;
    // Unsubscribed before the listeners are told, so whatever they do to the board no longer
    // reaches this level.
    StopWatchingBoard();
    if (wasRunning)
        OnLevelInterrupted.SafeInvoke();
}

void DailyWeeklyChallengeLevelsService::StopWatchingBoard()
{
    m_Board.OnMapCompleted.Unsubscribe(this);
    m_Board.OnHandOverflow.Unsubscribe(this);
}

Task<std::optional<std::string>> DailyWeeklyChallengeLevelsService::GetDifficultLevelName(int)
{
    // The challenge's days have no difficulty names, so there is none to give: a view that asks for one (the win
    // streak's multiplier, the hard-type switch) then changes nothing, as it does for an ordinary level without one.
    co_return std::nullopt;
}

} // namespace Features::DailyWeeklyChallenge
