#pragma once

#include "engine/core/Core.h"
#include "game/features/events/dailyweeklychallenge/DailyWeeklyChallengeTypes.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/IMahjongGameInterruptionPopupParticipant.h"

namespace Features::DailyWeeklyChallenge {

namespace DailyWeeklyChallengeInterruptionConstants {
inline constexpr const char* GameMode = "ClassicDWC";
inline constexpr const char* ReasonOutOfTime = "OutOfTime";
inline constexpr const char* DataParam = "data";
} // namespace DailyWeeklyChallengeInterruptionConstants

/// What the interruption popup is opened with.
struct DailyWeeklyChallengeInterruptionData {
    std::vector<MahjongGameInterruptionPopup::MahjongGameInterruptionViewData> Data;
    DailyWeeklyChallengeInterruptionReason Reason = DailyWeeklyChallengeInterruptionReason::Exit;
    /// 0 to 100.
    int FieldCompletionPercent = 0;
};

/// Prices and performs the revives of a challenge level: more time after a time-out, a free magnet after a full hand.
/// Prices rise with the revives of the selected day, over the whole week.
class IDailyWeeklyChallengeInterruptionService {
public:
    virtual ~IDailyWeeklyChallengeInterruptionService() = default;

    virtual bool IsCanUseReviveNow() const = 0;
    /// Pays and revives; false when it costs nothing, the coins don't suffice, or there is no revive.
    virtual bool Revive(DailyWeeklyChallengeInterruptionReason reason) = 0;
    /// Coins; 0 means no revive.
    virtual int GetReviveCoinsPrice(DailyWeeklyChallengeInterruptionReason reason) const = 0;
    /// Seconds a time revive adds.
    virtual std::int64_t GetReviveReward(DailyWeeklyChallengeInterruptionReason reason) const = 0;
    virtual int GetFieldCompletionWarningPercent() const = 0;
};

/// Opens the challenge's interruption popup at a time-out, a full hand or the exit button, one at a time.
class IDailyWeeklyChallengeInterruptionSystem {
public:
    virtual ~IDailyWeeklyChallengeInterruptionSystem() = default;

    /// True when the player played on.
    Event<bool> OnInterruptionPopupClosed;

    virtual void Init() = 0;
    virtual void RunInterruptionFlow(DailyWeeklyChallengeInterruptionReason reason) = 0;
    virtual void InterruptionPopupClosed(bool closedWithContinue) = 0;
};

} // namespace Features::DailyWeeklyChallenge
