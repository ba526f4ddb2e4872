/*
 * Runs a level from its start to the win or the interruption. `StartLevel` raises the attempt,
 * loads the maps and has the board service play them one by one; a cleared board comes back
 * through `CompleteMap`, and after the last one `CompleteLevel` raises the level and the events
 * for the win. `m_State` decides which board events count, and the token from `m_Start` lets
 * `InterruptLevel` stop a start that is still loading.
 */
#include "game/features/progress/levels/LevelsService.h"

#include "engine/device/Preferences.h"
#include "game/features/progress/levels/LevelsUtils.h"

namespace Features::Levels {
namespace {

constexpr std::string_view StartReason = "level_service_start_level";
constexpr std::string_view CompletionReason = "level_service_level_completed";

/// Stops at the largest number instead of overflowing, whatever a save says.
int Successor(int number)
{
    return number == std::numeric_limits<int>::max() ? number : number + 1;
}

} // namespace

LevelsService::LevelsService(MahjongMapGenerator::IMahjongMapGeneratorService& generator, ILevelLoadService& loader,
    UserProgress::IUserProgressService& userProgress, MahjongGame::IMahjongService& board,
    ILevelsRemoteConfigService& remoteConfig, ILevelDownloadService& downloads, LevelsUserModel& model,
    Kestrel::Platform::Reinitialization::IReinitializationService& reinitialization,
    MahjongGame::IMahjongGameGraphicsFactory& graphics)
    : m_Generator(generator),
      m_Loader(loader),
      m_UserProgress(userProgress),
      m_Board(board),
      m_RemoteConfig(remoteConfig),
      m_Downloads(downloads),
      m_Model(model),
      m_Reinitialization(reinitialization),
      m_Graphics(graphics)
{
}

void LevelsService::Init()
{
    m_Reinitialization.AddParticipant(*this);

    const auto config = m_RemoteConfig.RequireConfig();
    // With 0 stored and 2 in the settings the versions are replaced once; the stored 2 then ends
    // this method here on later starts.
    if (m_Model.LastStartedLevelForceUpdateDataIndex >= config.ForceUpdateLastMapsLevelsDataIndex)
        return;
    m_Model.LastMapVersion = config.MapsVersion();
    m_Model.LastConfigVersion = config.LevelsVersion();
    m_Model.LastStartedLevelForceUpdateDataIndex = config.ForceUpdateLastMapsLevelsDataIndex;
    m_Model.Save();
}

Task<> LevelsService::StartLevel(std::optional<LevelServiceLoadMapsResult> customLoadMapResult)
{
    // A level may start without `InterruptLevel` after the last one, so the old subscriptions go
    // first; otherwise an event could arrive twice.
    StopWatchingBoard();
    m_Board.OnMapCompleted.Subscribe(this, &LevelsService::CompleteMap);
    m_Board.OnHandOverflow.Subscribe(this, &LevelsService::ReportHandOverflow);

    // Here and at the level's end, a disk that refuses the save leaves the change in memory for the next one.
    Preferences::SaveTogetherOrLater(
        [this] { m_UserProgress.ChangeAttempt(StartReason, Successor(m_UserProgress.GetAttempt())); });
    m_CurrentSubLevel = 0;
    m_State = State::Loading;
    const auto start = m_Start.Restart();
    const int level = m_UserProgress.GetLevel();
    const int attempt = m_UserProgress.GetAttempt();

    auto loaded = co_await Load(level, attempt, std::move(customLoadMapResult));
    // An interruption during the load ends the start here, before the new maps replace the old
    // ones and before `OnLevelStarted`.
    start.ThrowIfCancellationRequested();
    m_CurrentLoadedLevel = std::move(loaded);

    // Two elements, not a size and a value: level 7 at attempt 2 gives {7, 2}. The next attempt
    // gets other seeds, while the same pair repeats them.
    const std::vector seeds{level, attempt};
    m_Graphics.GenerateLevelGraphics(seeds, m_CurrentLoadedLevel.Levels);
    m_Graphics.MultiShuffle(seeds);
    Preferences::SaveTogetherOrLater([&] {
        RecordStart(level);
        m_State = State::Playing;
        OnLevelStarted.SafeInvoke(m_CurrentLoadedLevel);
    });
    // A handler of `OnLevelStarted` may have interrupted the level.
    if (!start.IsCancellationRequested())
        StartNextSubLevel();
}

Task<LevelServiceLoadMapsResult> LevelsService::Load(
    int level, int attempt, std::optional<LevelServiceLoadMapsResult> custom)
{
    auto config = co_await m_Loader.LoadMapConfig(level);
    // A custom result wins even when the level has no configuration. Its maps are checked here
    // because they skip `GetLoadMapsResult`, which checks the generated ones.
    if (custom) {
        for (const auto& subLevel : custom->Levels)
            MahjongGame::ValidateMap(subLevel.Map);
        co_return std::move(*custom);
    }
    if (!config)
        throw IOException(Format("The configuration of level {0} can't be found", level));
    co_return co_await LevelsUtils::GetLoadMapsResult(
        attempt, std::move(*config), m_RemoteConfig.GetLevelsMapsOverrideSettingsConfig(), &m_Loader, &m_Generator);
}

void LevelsService::RecordStart(int level)
{
    m_Model.LastConfigVersion = m_Downloads.GetConfigVersion();
    m_Model.LastMapVersion = m_Downloads.GetMapsVersion();
    m_Model.LastStartedLevel = level;
    m_Model.Save();
}

void LevelsService::StartNextSubLevel()
{
    if (m_CurrentSubLevel >= std::ssize(m_CurrentLoadedLevel.Levels))
        return CompleteLevel();

    // Counted up before the board starts, so the next completed map moves on: with two sub-levels
    // the first calls start 0 and 1, and the third completes the level.
    const int index = m_CurrentSubLevel++;
    m_Board.StartGame(m_CurrentLoadedLevel.Levels[static_cast<std::size_t>(index)].Map);
    OnSubLevelLoaded.SafeInvoke(index);
}

void LevelsService::CompleteMap()
{
    // The last level's empty board reports itself again on every update, even while the next level loads.
    if (m_State != State::Playing)
        return;
    OnMapCompleted.SafeInvoke();
    // The handlers above may have interrupted the level, and then no further board may start.
    if (m_State == State::Playing)
        StartNextSubLevel();
}

void LevelsService::ReportHandOverflow()
{
    if (m_State != State::Loading)
        OnHandOverflow.SafeInvoke();
}

void LevelsService::CompleteLevel()
{
    // Set before any handler runs, so a repeated report of the empty board can't complete the
    // level a second time.
    m_State = State::Completed;
    // The level, its rewards and the streak reach the disk together or not at all. A disk that refuses them leaves
    // them in memory for the next save, and the win goes on to its popup.
    Preferences::SaveTogetherOrLater([this] {
        // Handlers of this event still see the won level's number and attempt; those of the two
        // later events see the next level with the attempts reset.
        OnWinLevel.SafeInvoke(m_CurrentLoadedLevel);
        m_UserProgress.ChangeLevel(CompletionReason, Successor(m_UserProgress.GetLevel()));
        m_UserProgress.ChangeAttempt(CompletionReason, UserProgress::UserProgressConstants::NoAttempt);
        OnWinLevelPostLevelUp.SafeInvoke(m_CurrentLoadedLevel);
        OnWinLevelDistributeRewards.SafeInvoke(m_CurrentLoadedLevel);
    });
    m_Downloads.UpdateMissions();
}

void LevelsService::InterruptLevel()
{
    m_Start.Cancel();
    StopWatchingBoard();
    // The state is idle before the handlers run. Only a level in play is reported; one that is
    // loading or already won ends silently.
    if (std::exchange(m_State, State::Idle) == State::Playing)
        Preferences::SaveTogetherOrLater([this] { OnLevelInterrupted.SafeInvoke(); });
}

void LevelsService::StopWatchingBoard()
{
    m_Board.OnMapCompleted.Unsubscribe(this);
    m_Board.OnHandOverflow.Unsubscribe(this);
}

Task<std::optional<std::string>> LevelsService::GetDifficultLevelName(int level)
{
    const auto thresholds = m_RemoteConfig.RequireConfig().DifficultLevelName;
    if (!thresholds)
        co_return std::nullopt;
    const auto config = co_await m_Loader.LoadMapConfig(level);
    if (!config)
        co_return std::nullopt;

    std::optional<std::string> name;
    int highest = std::numeric_limits<int>::min();
    for (const auto& [candidate, threshold] : *thresholds) {
        // Keeps the highest threshold not above the level's difficulty, in any order of the names:
        // with thresholds 5 and 8, difficulty 6 gives the first name, 8 the second and 3 none. On
        // equal thresholds the later name wins.
        if (highest <= threshold && threshold <= config->DifficultLevel) {
            highest = threshold;
            name = candidate;
        }
    }
    co_return name;
}

Task<> LevelsService::Reinitialize(ReinitializationProgress)
{
    m_Downloads.UpdateMissions();
    return {};
}

} // namespace Features::Levels
