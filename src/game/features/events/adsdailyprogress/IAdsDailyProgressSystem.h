#pragma once

namespace Features::AdsDailyProgress {

/// Shows the daily ad progress: its lobby icon and its popup, which also opens by itself.
class IAdsDailyProgressSystem {
public:
    virtual ~IAdsDailyProgressSystem() = default;

    virtual void Init() = 0;
};

} // namespace Features::AdsDailyProgress
