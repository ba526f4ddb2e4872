/*
 * Declares the pair that deals with a level stopped by elapsed time, a full hand or an exit. The
 * service works out prices and carries out paid revives, while the system listens to the level and
 * time signals, waits for the board to settle and shows the popup. The system keeps an
 * interruption that arrives while a popup is still open and takes it up afterwards. The two are
 * joined by the service's interface, from which the system takes the warning percentage.
 */
#pragma once

#include "game/features/board/mahjonggame/IMahjongGameSystem.h"
#include "game/features/board/mahjonggame/IMahjongService.h"
#include "game/features/board/mahjonggametilecounting/IMahjongGameTileCountingService.h"
#include "game/features/boosters/boostermagnet/IBoosterMagnetService.h"
#include "game/features/economy/currencycoins/ICurrencyCoinsService.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeDaysService.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeInterruptionSystem.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeLevelsService.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"

namespace Features::DailyWeeklyChallenge {

class DailyWeeklyChallengeInterruptionService final : public IDailyWeeklyChallengeInterruptionService {
public:
    DailyWeeklyChallengeInterruptionService(MahjongGame::IMahjongService& board,
        BoosterMagnet::IBoosterMagnetService& magnet, CurrencyCoins::ICurrencyCoinsService& coins,
        IDailyWeeklyChallengeDaysService& days, IDailyWeeklyChallengeGameTimeService& time)
        : m_Board(board), m_Magnet(magnet), m_Coins(coins), m_Days(days), m_Time(time)
    {
    }

    // Revive doesn't check this itself, so a caller has to ask here first.
    bool IsCanUseReviveNow() const override { return !m_Board.IsBusy(); }
    bool Revive(DailyWeeklyChallengeInterruptionReason reason) override;
    int GetReviveCoinsPrice(DailyWeeklyChallengeInterruptionReason reason) const override;
    std::int64_t GetReviveReward(DailyWeeklyChallengeInterruptionReason reason) const override;
    int GetFieldCompletionWarningPercent() const override { return m_Days.ChallengeContinueDataProgressWarning(); }

private:
    // Gives the number of the revive about to be bought, counted from 1, not of the last one made.
    int ReviveAttempt(DailyWeeklyChallengeInterruptionReason reason) const;

    MahjongGame::IMahjongService& m_Board;
    BoosterMagnet::IBoosterMagnetService& m_Magnet;
    CurrencyCoins::ICurrencyCoinsService& m_Coins;
    IDailyWeeklyChallengeDaysService& m_Days;
    IDailyWeeklyChallengeGameTimeService& m_Time;
};

class DailyWeeklyChallengeInterruptionSystem final : public IDailyWeeklyChallengeInterruptionSystem, public Owner {
public:
    DailyWeeklyChallengeInterruptionSystem(Kestrel::Platform::PopupManager::IPopupManager& popups,
        IDailyWeeklyChallengeLevelsService& levels, IDailyWeeklyChallengeInterruptionService& service,
        MahjongGame::IMahjongGameSystem& gameSystem, MahjongGameTileCounting::IMahjongGameTileCountingService& counting,
        IDailyWeeklyChallengeGameTimeService& time, MahjongGame::IMahjongService& board,
        IDailyWeeklyChallengeGraphicsOverrideService& graphics)
        : m_Popups(popups),
          m_Levels(levels),
          m_Service(service),
          m_GameSystem(gameSystem),
          m_Counting(counting),
          m_Time(time),
          m_Board(board),
          m_Graphics(graphics)
    {
    }

    void Init() override;
    // Starts the flow without waiting for it, so the popup may appear well after this returns.
    void RunInterruptionFlow(DailyWeeklyChallengeInterruptionReason reason) override;
    void InterruptionPopupClosed(bool closedWithContinue) override;

    int FieldCompletionPercent() const;

private:
    // levelEnded ends the wait for the board, so that no popup comes up for a level that is
    // already over.
    Task<> RunFlow(DailyWeeklyChallengeInterruptionReason reason, CancellationToken levelEnded);
    Task<> ShowPopup(DailyWeeklyChallengeInterruptionReason reason, CancellationToken levelEnded);
    bool HasPopup() const;
    void EndFlows();

    Kestrel::Platform::PopupManager::IPopupManager& m_Popups;
    IDailyWeeklyChallengeLevelsService& m_Levels;
    IDailyWeeklyChallengeInterruptionService& m_Service;
    MahjongGame::IMahjongGameSystem& m_GameSystem;
    MahjongGameTileCounting::IMahjongGameTileCountingService& m_Counting;
    IDailyWeeklyChallengeGameTimeService& m_Time;
    MahjongGame::IMahjongService& m_Board;
    IDailyWeeklyChallengeGraphicsOverrideService& m_Graphics;

    // Kept until the popup is disposed, which is how a second interruption finds out that it has
    // to wait.
    Kestrel::Platform::PopupManager::PopupPtr m_InterruptionPopup;
    // Holds a single reason: if several arrive while a popup is open, the latest replaces the one
    // before.
    std::optional<DailyWeeklyChallengeInterruptionReason> m_PendingInterruption;
    // Gives each flow its token. It is restarted when a level is won or interrupted, so that the
    // flows end with their level.
    CancellationTokenSource m_Flows;
};

} // namespace Features::DailyWeeklyChallenge
