#pragma once

#include <cstdint>

namespace Kestrel::Template::Features::UserAnalytics {

/// Whole days, counted at start-up and after a reinitialisation.
class IUserAnalyticsService {
public:
    virtual ~IUserAnalyticsService() = default;

    virtual std::int64_t DaysSinceCreation() const = 0;
    virtual std::int64_t DaysSinceLastLogin() const = 0;
    /// The calendar days, after the first, on which the game was started.
    virtual std::int64_t DaysPlaying() const = 0;
};

class EmptyUserAnalyticsService final : public IUserAnalyticsService {
public:
    std::int64_t DaysSinceCreation() const override { return 0; }
    std::int64_t DaysSinceLastLogin() const override { return 0; }
    std::int64_t DaysPlaying() const override { return 0; }
};

} // namespace Kestrel::Template::Features::UserAnalytics
