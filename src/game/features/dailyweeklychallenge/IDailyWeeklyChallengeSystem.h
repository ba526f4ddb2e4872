/*
 * A single query tells whether the challenge's resources are downloaded, and the empty
 * implementation answers no, so callers need no null check.
 */
#pragma once

namespace Features::DailyWeeklyChallenge {

class IDailyWeeklyChallengeSystem {
public:
    virtual ~IDailyWeeklyChallengeSystem() = default;

    virtual bool IsResourcesDownloaded() const = 0;
};

class EmptyDailyWeeklyChallengeSystem : public IDailyWeeklyChallengeSystem {
public:
    bool IsResourcesDownloaded() const override { return false; }
};

} // namespace Features::DailyWeeklyChallenge
