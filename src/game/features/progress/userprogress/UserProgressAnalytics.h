/*
 * Feeds the player's progress into analytics along two paths: the attempt is added to events as
 * they pass through a preprocessor, and the level is kept as a user property. Both halves read
 * from the shared `IUserProgressService` and hold no copy of their own.
 */
#pragma once

#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/platform/analytics/IAnalyticsManager.h"
#include "kestrel/platform/reinitialization/IReinitializationService.h"

namespace Features::UserProgress {

namespace UserProgressAnalyticsConstants {
inline constexpr const char* UserLevelProperty = "level";
inline constexpr const char* UserAttemptProperty = "attempt";
} // namespace UserProgressAnalyticsConstants

struct UserProgressAnalyticsUserParams {
    /// Counted from 1, and 0 before the level's first start.
    std::int64_t Attempt = 0;

    RECORD(As(UserProgressAnalyticsConstants::UserAttemptProperty, Attempt))
};

/// Adds the attempt to every event.
class UserProgressAnalyticsPreprocessor final : public Kestrel::Platform::Analytics::IAnalyticsEventPreprocessor {
public:
    explicit UserProgressAnalyticsPreprocessor(IUserProgressService& userProgress) : m_UserProgress(userProgress) {}

    // The stored attempt counts from 0, with -1 for none, so the value sent is one higher: a
    // stored 0 goes out as 1.
    void Process(IAnalyticsEvent& event) override;

private:
    IUserProgressService& m_UserProgress;
};

/// Keeps the level up to date as a user property.
class UserProgressAnalyticsService final : public Kestrel::Platform::Reinitialization::IReinitializationParticipant,
                                           public Owner {
public:
    UserProgressAnalyticsService(IUserProgressService& userProgress,
        Kestrel::Platform::Analytics::IAnalyticsManager& analytics,
        Kestrel::Platform::Reinitialization::IReinitializationService& reinitialization);

    void Init();
    // The progress service raises no level event from its own `Reinitialize`, so a level that
    // arrives with a replaced save has to be reported from here.
    Task<> Reinitialize(ReinitializationProgress progress) override;

private:
    void ReportLevel(int level);

    IUserProgressService& m_UserProgress;
    Kestrel::Platform::Analytics::IAnalyticsManager& m_Analytics;
    Kestrel::Platform::Reinitialization::IReinitializationService& m_Reinitialization;
};

} // namespace Features::UserProgress
