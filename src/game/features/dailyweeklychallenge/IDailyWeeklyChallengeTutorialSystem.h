/*
 * A single query tells whether the challenge's popup has been opened, and the empty implementation
 * answers no, so callers need no null check.
 */
#pragma once

namespace Features::DailyWeeklyChallenge {

class IDailyWeeklyChallengeTutorialSystem {
public:
    virtual ~IDailyWeeklyChallengeTutorialSystem() = default;

    virtual bool IsChallengePopupOpened() const = 0;
};

class EmptyDailyWeeklyChallengeTutorialSystem : public IDailyWeeklyChallengeTutorialSystem {
public:
    bool IsChallengePopupOpened() const override { return false; }
};

} // namespace Features::DailyWeeklyChallenge
