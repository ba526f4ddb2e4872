/*
 * Declares the option container, which works on copies of the debug state and reaches the services
 * through their debugger interfaces.
 */
#pragma once

#include "engine/console/IDebugService.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeDaysService.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeService.h"

namespace Features::DailyWeeklyChallenge {

/// Lets testers change the week's index, play without ads and open every day.
class DailyWeeklyChallengeDebugView final : public IOptionContainer, public Owner {
public:
    DailyWeeklyChallengeDebugView(IDailyWeeklyChallengeService& challenge,
        IDailyWeeklyChallengeDebugger& challengeDebug, IDailyWeeklyChallengeDaysDebugger& daysDebug);

    void Describe(DebugOptions& options) override;

private:
    IDailyWeeklyChallengeDebugger& m_ChallengeDebug;
    IDailyWeeklyChallengeDaysDebugger& m_DaysDebug;
    // The constructor replaces this with the debugger's index at once, while the two switches
    // below start as off without asking the services.
    int m_WeekIndex = 0;
    bool m_PlayWithoutAd = false;
    bool m_AllDaysAvailable = false;
};

} // namespace Features::DailyWeeklyChallenge
