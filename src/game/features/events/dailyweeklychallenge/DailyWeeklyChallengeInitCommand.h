#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::DailyWeeklyChallenge {

/// The whole challenge: its week, days, rewards, levels, screen, interruptions and automatic display.
class DailyWeeklyChallengeInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
    Task<> InitSystems() override;
    void InitDebug(IDebugService& debug) override;
};

} // namespace Features::DailyWeeklyChallenge
