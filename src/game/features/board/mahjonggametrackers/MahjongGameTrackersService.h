/*
 * Declares the service that follows a level and reports its sub-levels, and that also adds the win
 * streak to analytics as a game mode provider. Its handlers are private and reached through
 * subscriptions made in the constructor, so control comes in by events and by the few public calls
 * for game modes. They share one stored level, one current index and a set of counters with
 * different lifetimes: some restart with each sub-level, others live until a completion is
 * reported. `IsTracking` guards the code that needs a current sub-level.
 */
#pragma once

#include "game/features/board/golddominoeschest/IGoldDominoesChestService.h"
#include "game/features/board/mahjonggame/IMahjongService.h"
#include "game/features/board/mahjonggamebombtile/IBombPopupSystem.h"
#include "game/features/board/mahjonggamebombtile/IBombTileService.h"
#include "game/features/board/mahjonggametilecounting/IMahjongGameTileCountingService.h"
#include "game/features/board/mahjonggametrackers/IMahjongGameTrackersService.h"
#include "game/features/board/mahjonggametrackers/PlayerStatusReader.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeInterruptionSystem.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/IMahjongGameInterruptionPopupSystem.h"
#include "game/features/levelend/winstreak/IWinStreakService.h"
#include "game/features/progress/levels/ILevelsService.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/platform/analytics/IAnalyticsManager.h"
#include "kestrel/template/analytics/IAnalyticsGameModeManager.h"

namespace Features::MahjongGameTrackers {

class MahjongGameTrackersService final : public IMahjongGameTrackersService,
                                         public Kestrel::Template::Analytics::IAnalyticsGameModeProvider,
                                         public Owner {
public:
    // The first seven services after the game modes and levels are either kept or subscribed to;
    // the booster, bomb and popup ones are needed only here, for their events.
    MahjongGameTrackersService(Kestrel::Platform::Analytics::IAnalyticsManager& analytics,
        Kestrel::Template::Analytics::IAnalyticsGameModeManager& gameModes, MahjongGame::IMahjongService& board,
        Levels::ILevelsService& levels, UserProgress::IUserProgressService& progress, PlayerStatusReader& status,
        WinStreak::IWinStreakService& streak, GoldDominoesChest::IGoldDominoesChestService& gold,
        MahjongGameTileCounting::IMahjongGameTileCountingService& tileCounting,
        BoosterEightCell::IBoosterEightCellService& eightCell, BoosterMagnet::IBoosterMagnetService& magnet,
        BoosterShuffle::IBoosterShuffleService& shuffle, BoosterUndo::IBoosterUndoService& undo,
        MahjongGameBombTile::IBombTileService& bombs, MahjongGameBombTile::IBombPopupSystem& bombPopup,
        MahjongGameInterruptionPopup::IMahjongGameInterruptionPopupSystem& interruptions,
        DailyWeeklyChallenge::IDailyWeeklyChallengeInterruptionSystem& challengeInterruptions);

    bool Paused() const override { return m_Paused; }
    // Changes the flag and nothing else: counters keep their values, and nothing skipped during
    // the pause is sent afterwards.
    void SetPaused(bool paused) override { m_Paused = paused; }
    void RegisterCustomLevelsService(Levels::ILevelsService& levelsService) override;
    // Notes the tiles collected so far, as a booster would, but adds nothing to the `Revive`
    // counter; a mode with its own revive has to report that number itself.
    void CustomReviveUsed() override { RecordTilesBeforeBooster(); }
    // Passes through the same check as other end records, so it sends nothing while paused or
    // before a level is stored.
    void CustomLevelInterruptionHappened(const std::string& eventName) override { ReportEnd(eventName, false); }

    // Always takes part, so the streak is offered whichever levels service is being played.
    bool Active() const override { return true; }
    std::string ModeName() const override { return MahjongGameTrackersConstants::DefaultGameModeName; }
    Json CollectModeParams() const override;
    int Priority() const override { return 100; }

private:
    void StartLevelTrack(const Levels::LevelServiceLoadMapsResult& level);
    void StartSubLevelTrack(int index);
    void TrackSubLevelCompleted(bool isWon);
    void TrackSubLevelFailed() { TrackSubLevelCompleted(false); }
    // A popup closed with "continue" means that play goes on, so only the other case counts as a
    // loss.
    void TrackSubLevelFailedAfterInterruptionPopup(bool closedWithContinue);
    void ReportEnd(const std::string& eventName, bool isWon);
    void TrackGameAction();
    void TrackHandsStatus(const MahjongGame::DominoPtr& tile);
    void LevelChanged(int level);
    void BoosterUsed(int MahjongGameTrackerBoosters::* counter);
    // The magnet's event also covers revives, and the flag decides the counter: a revive raises
    // `Revive` and leaves `Magnet` as it was. The two tile lists are not used.
    void MagnetUsed(const MahjongGame::DominoList&, const MahjongGame::DominoList&, bool isRevive)
    {
        BoosterUsed(isRevive ? &MahjongGameTrackerBoosters::Revive : &MahjongGameTrackerBoosters::Magnet);
    }
    void ShuffleUsed() { BoosterUsed(&MahjongGameTrackerBoosters::Shuffle); }
    void UndoUsed() { BoosterUsed(&MahjongGameTrackerBoosters::Undo); }
    void BombDisarmUsed() { BoosterUsed(&MahjongGameTrackerBoosters::BombDisarm); }
    void EightCellUsed();
    void RecordTilesBeforeBooster();

    /// Not paused, and a sub-level is known.
    bool IsTracking() const { return !m_Paused && m_CurrentIndex < std::ssize(m_Level.Levels); }
    // The reference points into `m_Level` and is void once `StartLevelTrack` stores another level,
    // so use it at once and do not keep it.
    const Levels::LevelServiceLoadMapResult& CurrentSubLevelInfo() const;
    /// Fills what the start and the end record have in common.
    template <class Action>
    Action NewAction() const;
    MahjongGameTrackerMapInfo MapInfo() const;
    MahjongGameTrackersSubLevelInfo SubLevelInfo() const;
    MahjongGameTrackerTilesLevel TilesLevel() const;
    int TotalProgress() const;

    // The services are held by reference and have to outlive this object.
    Kestrel::Platform::Analytics::IAnalyticsManager& m_AnalyticsManager;
    MahjongGame::IMahjongService& m_MahjongService;
    UserProgress::IUserProgressService& m_UserProgressService;
    PlayerStatusReader& m_Status;
    WinStreak::IWinStreakService& m_WinStreakService;
    GoldDominoesChest::IGoldDominoesChestService& m_GoldDominoesChestService;
    MahjongGameTileCounting::IMahjongGameTileCountingService& m_TileCountingService;

    bool m_Paused = false;
    // A copy, so the sub-levels can still be looked up after the event that brought them. Empty
    // until the first level starts, which makes `IsTracking` false.
    Levels::LevelServiceLoadMapsResult m_Level;
    // Moves only when a sub-level is loaded; a new level alone leaves it at its old value until
    // then.
    int m_CurrentIndex = 0;
    // Whole seconds of game time.
    int m_LevelStart = 0;
    int m_SubLevelStart = 0;
    // Reset per sub-level, while `m_BoostersUsed` can run across several reports.
    int m_TilesCollectedBeforeFirstBooster = 0;
    // Set after any click that was sent, but it holds back later ones only above
    // `MaxLvlForAllGameActionEvents`.
    bool m_IsAlreadySendGameAction = false;
    // Cleared when a level starts and after a completed or failed sub-level is reported, but not
    // by an overflow or interruption record.
    MahjongGameTrackerBoosters m_BoostersUsed;
    /// Emptied only by a "sublevel_completed": a level that is left without one passes it on.
    OrderedMap<int, int> m_HandsStatus;
};

} // namespace Features::MahjongGameTrackers
