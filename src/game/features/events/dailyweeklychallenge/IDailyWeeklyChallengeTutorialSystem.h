#pragma once

#include "engine/core/Core.h"

namespace Features::DailyWeeklyChallenge {

/// Follows the challenge's main popup for the tutorials that lead into it.
class IDailyWeeklyChallengeTutorialSystem {
public:
    virtual ~IDailyWeeklyChallengeTutorialSystem() = default;

    virtual void Init() = 0;
    virtual bool IsChallengePopupOpened() const = 0;
    virtual void SetPopupOpened(bool isOpened) = 0;
    /// Ends once the followed popup has been shown, or at once without one.
    virtual Task<> WaitWhileChallengePopupShown() = 0;
};

/// A challenge that is switched off.
class EmptyDailyWeeklyChallengeTutorialSystem : public IDailyWeeklyChallengeTutorialSystem {
public:
    void Init() override {}
    bool IsChallengePopupOpened() const override { return false; }
    void SetPopupOpened(bool) override {}
    Task<> WaitWhileChallengePopupShown() override { return {}; }
};

} // namespace Features::DailyWeeklyChallenge
