#pragma once

#include "game/features/events/dailyweeklychallenge/DailyWeeklyChallengeDaysService.h"
#include "game/features/events/dailyweeklychallenge/DailyWeeklyChallengeService.h"
#include "game/features/events/dailyweeklychallenge/DailyWeeklyChallengeSmallServices.h"
#include "game/features/events/dailyweeklychallenge/DailyWeeklyChallengeWeeksService.h"
#include "support/EconomyTest.h"

namespace Testing {

/// The challenge's week, days, week rewards and no-ads currency, made and started as the game does, on the
/// built-in settings. The clock starts on a Monday at 10:00, after the week's restart at midnight.
class DailyWeeklyChallengeTest : public EconomyTest {
protected:
    using Model = Features::DailyWeeklyChallenge::DailyWeeklyChallengeServiceStorage;

    DailyWeeklyChallengeTest();

    /// Makes and starts the services, as the game's start does, once.
    void Boot();
    /// A day's stars as a level reports them.
    void Earn(int dayIndex, int stars);
    std::int64_t CoinsOwned() { return Coins().CoinsAmount(); }

    Features::DailyWeeklyChallenge::IDailyWeeklyChallengeService* m_Challenge = nullptr;
    Features::DailyWeeklyChallenge::IDailyWeeklyChallengeDebugger* m_ChallengeDebug = nullptr;
    Features::DailyWeeklyChallenge::IDailyWeeklyChallengeDaysService* m_Days = nullptr;
    Features::DailyWeeklyChallenge::IDailyWeeklyChallengeWeeksService* m_Weeks = nullptr;
    Features::DailyWeeklyChallenge::IDailyWeeklyChallengeCurrencyService* m_Currency = nullptr;
};

} // namespace Testing
