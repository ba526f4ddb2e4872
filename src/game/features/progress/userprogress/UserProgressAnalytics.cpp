/*
 * Adds the attempt to analytics events and keeps the level as a user property, reported at the
 * start, on each change and after a reinitialization.
 */
#include "game/features/progress/userprogress/UserProgressAnalytics.h"

namespace Features::UserProgress {

void UserProgressAnalyticsPreprocessor::Process(IAnalyticsEvent& event)
{
    // Counts attempts from 1 for a first try: the stored -1 becomes 0 and 0 becomes 1.
    event.AddObjectParameters(
        UserProgressAnalyticsUserParams{.Attempt = std::int64_t{m_UserProgress.GetAttempt()} + 1});
}

UserProgressAnalyticsService::UserProgressAnalyticsService(IUserProgressService& userProgress,
    Kestrel::Platform::Analytics::IAnalyticsManager& analytics,
    Kestrel::Platform::Reinitialization::IReinitializationService& reinitialization)
    : m_UserProgress(userProgress), m_Analytics(analytics), m_Reinitialization(reinitialization)
{
}

void UserProgressAnalyticsService::Init()
{
    m_UserProgress.OnLevelChanged.Subscribe(this, &UserProgressAnalyticsService::ReportLevel);
    m_Reinitialization.AddParticipant(*this);
    // The subscription covers later changes only, so the present level is reported here.
    ReportLevel(m_UserProgress.GetLevel());
}

Task<> UserProgressAnalyticsService::Reinitialize(ReinitializationProgress)
{
    ReportLevel(m_UserProgress.GetLevel());
    return {};
}

void UserProgressAnalyticsService::ReportLevel(int level)
{
    m_Analytics.SetUserProperty(UserProgressAnalyticsConstants::UserLevelProperty, level);
}

} // namespace Features::UserProgress
