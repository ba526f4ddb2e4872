#pragma once

#include "game/features/levelend/winstreak/IWinStreakService.h"
#include "kestrel/platform/analytics/IAnalyticsManager.h"

namespace Features::WinStreak {

/// Adds the multiplier to the report of a level's reward.
class WinStreakAnalyticsEventPreprocessor final : public Kestrel::Platform::Analytics::IAnalyticsEventPreprocessor {
public:
    explicit WinStreakAnalyticsEventPreprocessor(IWinStreakService& streak) : m_Streak(streak) {}

    void Process(IAnalyticsEvent& event) override;

private:
    IWinStreakService& m_Streak;
};

} // namespace Features::WinStreak
