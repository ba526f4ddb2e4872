#pragma once

namespace Features::StartBalanceAnalytics {

/// Reports the player's boosters and currencies as the game starts ("balance_started"), so that the changes reported
/// later have a start.
class IStartBalanceAnalyticsService {
public:
    virtual ~IStartBalanceAnalyticsService() = default;

    virtual void Init() = 0;
};

} // namespace Features::StartBalanceAnalytics
