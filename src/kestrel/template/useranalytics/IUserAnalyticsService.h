#pragma once

#include <cstdint>

namespace Kestrel::Template::Features::UserAnalytics {

/// Whole days, counted at start-up and after a reinitialisation.
class IUserAnalyticsService {
public:
    virtual ~IUserAnalyticsService() = default;

    virtual void Init() = 0;
    virtual std::int64_t DaysSinceCreation() const = 0;
    virtual std::int64_t DaysSinceLastLogin() const = 0;
    /// The calendar days, after the first, on which the game was started.
    virtual std::int64_t DaysPlaying() const = 0;
};

} // namespace Kestrel::Template::Features::UserAnalytics
