/*
 * Turns events of the board, the levels and the boosters into analytics records. A started level
 * is stored, each loaded sub-level resets its own counters and sends a start record, and clicks
 * and boosters then add to counters that the end record takes along. An end record goes out when a
 * map is completed, the hand overflows, a popup is closed without continuing or a game mode
 * interrupts. The level has to be stored before its sub-levels start, because most of a record is
 * looked up in it by the current index.
 */
#include "game/features/board/mahjonggametrackers/MahjongGameTrackersService.h"

#include "game/features/board/mahjonggametrackers/TileCounts.h"

namespace Features::MahjongGameTrackers {
namespace {

using namespace MahjongGame;
using namespace MahjongGameTrackersConstants;
using Boosters = MahjongGameTrackerBoosters;

// Cuts off the fraction: a start of 120 and a clock at 125.7 give 5. With 0 it returns the clock
// itself, which is how the start times are taken.
int SecondsSince(int start)
{
    return static_cast<int>(Time::Now() - start);
}

// Pads month and day to two digits, so month 3 is written as 03 and the texts sort by day.
std::string Today()
{
    const DateTime now = Time::LocalNow();
    return Format("{0}-{1:00}-{2:00}", now.Year(), now.Month(), now.Day());
}

} // namespace

MahjongGameTrackersService::MahjongGameTrackersService(Kestrel::Platform::Analytics::IAnalyticsManager& analytics,
    Kestrel::Template::Analytics::IAnalyticsGameModeManager& gameModes, IMahjongService& board,
    Levels::ILevelsService& levels, UserProgress::IUserProgressService& progress, PlayerStatusReader& status,
    WinStreak::IWinStreakService& streak, GoldDominoesChest::IGoldDominoesChestService& gold,
    MahjongGameTileCounting::IMahjongGameTileCountingService& tileCounting,
    BoosterEightCell::IBoosterEightCellService& eightCell, BoosterMagnet::IBoosterMagnetService& magnet,
    BoosterShuffle::IBoosterShuffleService& shuffle, BoosterUndo::IBoosterUndoService& undo,
    MahjongGameBombTile::IBombTileService& bombs, MahjongGameBombTile::IBombPopupSystem& bombPopup,
    MahjongGameInterruptionPopup::IMahjongGameInterruptionPopupSystem& interruptions,
    DailyWeeklyChallenge::IDailyWeeklyChallengeInterruptionSystem& challengeInterruptions)
    : m_AnalyticsManager(analytics),
      m_MahjongService(board),
      m_UserProgressService(progress),
      m_Status(status),
      m_WinStreakService(streak),
      m_GoldDominoesChestService(gold),
      m_TileCountingService(tileCounting)
{
    // The handlers read the board at the moment of the event. Shuffle, undo and disarm are
    // therefore followed through their "before" events, so the number of collected tiles is the
    // one from before the booster acts.
    eightCell.OnEightCellUsed.Subscribe(this, &MahjongGameTrackersService::EightCellUsed);
    magnet.OnMagnetUsed.Subscribe(this, &MahjongGameTrackersService::MagnetUsed);
    shuffle.OnBeforeShuffle.Subscribe(this, &MahjongGameTrackersService::ShuffleUsed);
    undo.OnBeforeUndo.Subscribe(this, &MahjongGameTrackersService::UndoUsed);
    bombs.OnBeforeDisarm.Subscribe(this, &MahjongGameTrackersService::BombDisarmUsed);

    board.OnAfterClick.Subscribe(this, &MahjongGameTrackersService::TrackGameAction);
    // Has to be the event before the click: the handler adds the tile's weight to that of the hand
    // itself.
    board.OnBeforeClick.Subscribe(this, &MahjongGameTrackersService::TrackHandsStatus);
    for (auto* closed : {&bombPopup.OnBombPopupClosed, &interruptions.OnInterruptionPopupClosed,
             &challengeInterruptions.OnInterruptionPopupClosed})
        closed->Subscribe(this, &MahjongGameTrackersService::TrackSubLevelFailedAfterInterruptionPopup);

    // Bound to the player's own progress, so levels services registered later have no part in the
    // two milestone events.
    progress.OnLevelChanged.Subscribe(this, &MahjongGameTrackersService::LevelChanged);
    RegisterCustomLevelsService(levels);
    gameModes.RegisterProvider(*this);
}

// The handlers and the state behind them are the same for all registered services, so a level
// started by one replaces the stored level of another.
void MahjongGameTrackersService::RegisterCustomLevelsService(Levels::ILevelsService& levelsService)
{
    levelsService.OnMapCompleted.Subscribe(this, [this] { TrackSubLevelCompleted(true); });
    levelsService.OnSubLevelLoaded.Subscribe(this, &MahjongGameTrackersService::StartSubLevelTrack);
    levelsService.OnLevelStarted.Subscribe(this, &MahjongGameTrackersService::StartLevelTrack);
    // Goes straight to `ReportEnd` and so clears nothing: if play goes on, the later completion
    // still contains the boosters and hand weights from before the overflow.
    levelsService.OnHandOverflow.Subscribe(this, [this] { ReportEnd(SubLevelHandOverflowEvent, false); });
}

Json MahjongGameTrackersService::CollectModeParams() const
{
    return ToJson(MahjongGameTrackerGameMode{m_WinStreakService.CurrentStreak()});
}

// Needs a current index that lies within the stored level, as `MapInfo` and `SubLevelInfo` look it
// up. Callers add their own fields before subscribers see the action.
template <class Action>
Action MahjongGameTrackersService::NewAction() const
{
    Action action;
    // With three sub-levels, index 2 gives 1, while 0 and 1 give 0.
    action.IsSubLvlLast = std::ssize(m_Level.Levels) == m_CurrentIndex + 1 ? 1 : 0;
    action.MapInfo = MapInfo();
    action.TilesUniqMech = CountSets(m_MahjongService);
    action.SubLevelInfo = SubLevelInfo();
    action.BoostersStatus = m_Status.Boosters();
    action.CurrenciesStatus = m_Status.Currencies();
    action.ActiveEvents.LocalDateTime = Today();
    return action;
}

// Runs even while paused, so the stored level stays current when tracking resumes. Boosters are
// cleared here and not per loaded sub-level, since an overflow or interruption record leaves them
// counting.
void MahjongGameTrackersService::StartLevelTrack(const Levels::LevelServiceLoadMapsResult& level)
{
    m_Level = level;
    m_BoostersUsed.Clear();
    m_LevelStart = SecondsSince(0);
}

void MahjongGameTrackersService::StartSubLevelTrack(int index)
{
    // Leaves the index and start time as they were, so a sub-level loaded during a pause does not
    // become the current one.
    if (m_Paused)
        return;

    // Has to come before `NewAction`, which describes the sub-level at this index.
    m_CurrentIndex = index;
    m_SubLevelStart = SecondsSince(0);
    m_TilesCollectedBeforeFirstBooster = 0;
    m_IsAlreadySendGameAction = false;

    auto action = NewAction<MahjongGameTrackersSubLevelStartAction>();
    action.TilesCountMech = CountTiles(m_MahjongService.Dominoes());
    action.GoldTilesCount = static_cast<int>(
        std::ranges::count(m_MahjongService.Dominoes(), MahjongConstants::GoldTileIndex, &MahjongDomino::Id));
    // Events fill their parts before the JSON is made; a change to the action after `ToDictionary`
    // would not be sent.
    SubLevelEventsParametersCollected.SafeInvoke(action.ActiveEvents);

    Json parameters = action.ToDictionary();
    SubLevelStartParametersDictionaryCreated.Invoke(parameters);
    m_AnalyticsManager.Send(action.EventName, parameters);
}

// Serves lost sub-levels too: they go out under the same event name, with a result of 0.
void MahjongGameTrackersService::TrackSubLevelCompleted(bool isWon)
{
    // `ReportEnd` checks this as well, but without the check here a pause would still empty the
    // counters below.
    if (!IsTracking())
        return;

    // Has to precede the clearing, because the record copies both counters.
    ReportEnd(SubLevelCompletedEvent, isWon);
    m_BoostersUsed.Clear();
    m_HandsStatus.clear();
}

void MahjongGameTrackersService::TrackSubLevelFailedAfterInterruptionPopup(bool closedWithContinue)
{
    if (!closedWithContinue)
        TrackSubLevelFailed();
}

// Clears nothing itself, so one sub-level can send several end records, each with the totals so
// far.
void MahjongGameTrackersService::ReportEnd(const std::string& eventName, bool isWon)
{
    if (!IsTracking())
        return;

    auto action = NewAction<MahjongGameTrackerSubLevelEndAction>();
    action.TilesLvl = TilesLevel();
    action.TilesCountMech = CountTiles(m_MahjongService.Dominoes(), m_MahjongService.MahjongHand().DominoesHand());
    action.GoldTilesLvl.TotalGoldPlatesCollected = m_GoldDominoesChestService.CurrentGoldProgress();
    action.SubLvlResult = std::make_shared<MahjongGameTrackerSubLevelResult>();
    action.SubLvlResult->Result = isWon ? 1 : 0;
    action.SubLvlResult->TotalProgress = TotalProgress();
    action.TimeSpent = std::make_shared<MahjongGameTrackerTimeSpent>();
    action.TimeSpent->TimeSinceLevelStarted = SecondsSince(m_LevelStart);
    action.TimeSpent->TimeSinceSubLevelStarted = SecondsSince(m_SubLevelStart);
    action.HandStatus = m_HandsStatus;
    // A copy, since the member goes on counting and is cleared after a completion.
    action.BoostersUsed = std::make_shared<Boosters>(m_BoostersUsed);

    // Runs first because a subscriber may replace whole parts of the action here; the next event
    // passes on only its `ActiveEvents`, and the one after that only the finished JSON.
    SubLevelEndParametersCollected.Invoke(action);
    SubLevelEventsParametersCollected.SafeInvoke(action.ActiveEvents);

    Json parameters = action.ToDictionary();
    SubLevelEndParametersDictionaryCreated.Invoke(parameters);
    m_AnalyticsManager.Send(eventName, parameters);
}

void MahjongGameTrackersService::TrackGameAction()
{
    // On level 5 each click is sent. On level 6 the first click sets the flag, and the rest are
    // skipped until the next sub-level resets it.
    if (!IsTracking() || (m_IsAlreadySendGameAction && m_UserProgressService.GetLevel() > MaxLvlForAllGameActionEvents))
        return;

    const MahjongGameTrackersGameAction action{SubLevelInfo()};
    m_AnalyticsManager.Send(action.EventName, action.ToDictionary());
    m_IsAlreadySendGameAction = true;
}

// The clicked tile is not in the hand yet, so its weight is added: a hand of 3 and a tile of 1
// raise the counter for 4. A missing key starts at 0.
void MahjongGameTrackersService::TrackHandsStatus(const DominoPtr& tile)
{
    ++m_HandsStatus[static_cast<int>(m_MahjongService.MahjongHand().Weight() + tile->Weight)];
}

void MahjongGameTrackersService::LevelChanged(int level)
{
    // Reaching level 36 means that 35 is done. The match is exact, so a jump from 35 to 37 sends
    // nothing.
    if (level == 36)
        m_AnalyticsManager.GetNewEvent(Level35Completed)->Send();
    else if (level == 51)
        m_AnalyticsManager.GetNewEvent(Level50Completed)->Send();
}

// Takes a pointer to the counter's field, so one body with one pause check serves several
// boosters.
void MahjongGameTrackersService::BoosterUsed(int Boosters::* counter)
{
    if (m_Paused)
        return;

    ++(m_BoostersUsed.*counter);
    RecordTilesBeforeBooster();
}

// Adds to its counter only and leaves the number of tiles collected before the first booster
// unchanged.
void MahjongGameTrackersService::EightCellUsed()
{
    if (!m_Paused)
        ++m_BoostersUsed.EightCell;
}

// Keeps the first number above 0, as 0 stands for nothing recorded: with 14 tiles collected at one
// booster and 44 at the next, it stays 14.
void MahjongGameTrackersService::RecordTilesBeforeBooster()
{
    if (IsTracking() && m_TilesCollectedBeforeFirstBooster == 0)
        m_TilesCollectedBeforeFirstBooster = TilesLevel().TilesCollected;
}

// `at` checks the index, so a call before a level is stored throws instead of reading past the
// list.
const Levels::LevelServiceLoadMapResult& MahjongGameTrackersService::CurrentSubLevelInfo() const
{
    return m_Level.Levels.at(static_cast<std::size_t>(m_CurrentIndex));
}

MahjongGameTrackerMapInfo MahjongGameTrackersService::MapInfo() const
{
    const auto& subLevel = CurrentSubLevelInfo();
    MahjongGameTrackerMapInfo info{subLevel.MapConfig.MapName, subLevel.MapConfig.MapSettingsName};
    // Goes through the loaded map, not the board, so the result is the same at the start and the
    // end of a sub-level.
    for (const DominoPtr& tile : subLevel.Map.Dominoes)
        info.MaxLayer = std::max(info.MaxLayer, tile->LayerId);
    return info;
}

MahjongGameTrackersSubLevelInfo MahjongGameTrackersService::SubLevelInfo() const
{
    return {.SeedId = CurrentSubLevelInfo().MapTilesIdsConfig.MapSeed,
        .DifficultyType = m_Level.DifficultLevel,
        .QueueIndex = m_Level.CurrentMapIndexes,
        .SubLevelId = m_CurrentIndex};
}

// Relies on the loaded map keeping its full list during play: 144 tiles there and 130 on the board
// make 14 collected.
MahjongGameTrackerTilesLevel MahjongGameTrackersService::TilesLevel() const
{
    const auto atStart = static_cast<int>(CurrentSubLevelInfo().Map.Dominoes.size());
    return {.TilesStartCount = atStart,
        .TilesCollected = atStart - static_cast<int>(m_MahjongService.Dominoes().size()),
        .TilesCollectedBeforeFirstBooster = m_TilesCollectedBeforeFirstBooster};
}

int MahjongGameTrackersService::TotalProgress() const
{
    const int total = m_TileCountingService.TotalTilesCount();
    // Without this, 0 divided by 0 would give a NaN that `clamp` lets through, and its conversion
    // to int is undefined.
    if (total == 0)
        return 0;
    const float share = static_cast<float>(m_TileCountingService.CollectedTilesCount()) / static_cast<float>(total);
    // The fraction is dropped, not rounded: 199 of 200 tiles give 99, so 100 appears only once the
    // level is done.
    return static_cast<int>(std::clamp(share * 100, 0.f, 100.f));
}

} // namespace Features::MahjongGameTrackers
