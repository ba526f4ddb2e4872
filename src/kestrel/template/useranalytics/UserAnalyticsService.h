/*
 * Declares the saved login dates and the service that turns them into day counts. Init registers
 * the service for reinitialisation and counts the first login; Reinitialize counts another one.
 * The getters just return the last results, so time that passes during a session does not change
 * them.
 */
#pragma once

#include "kestrel/platform/analytics/IAnalyticsManager.h"
#include "kestrel/platform/apptime/IAppTimeService.h"
#include "kestrel/platform/reinitialization/IReinitializationService.h"
#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"
#include "kestrel/template/useranalytics/IUserAnalyticsService.h"
#include "kestrel/template/userdata/UserModel.h"

namespace Kestrel::Template::Features::UserAnalytics {

struct UserAnalyticsStorage : BaseSaveModel<UserAnalyticsStorage> {
    /// The last start and its UTC day; the smallest date before the first.
    DateTime LastLoginDate;
    // Kept apart from the time of the login because the days of play go by midnights, not by
    // 24-hour spans.
    DateTime LastLoginDayDate;
    // Stays 0 on the first day and grows by one at most per login, however many days lie between.
    std::int64_t DaysPlaying = 0;

    RECORD(LastLoginDate, LastLoginDayDate, DaysPlaying)
};

/// Counts the player's days and reports them as user properties.
class UserAnalyticsService final : public IUserAnalyticsService,
                                   public Platform::Reinitialization::IReinitializationParticipant {
public:
    // The references are kept, so the arguments must outlive the service.
    UserAnalyticsService(UserAnalyticsStorage& storage, Platform::AppTime::IAppTimeService& appTime,
        Platform::Analytics::IAnalyticsManager& analytics, UserData::IUserModelData& user,
        Platform::Reinitialization::IReinitializationService& reinitialization);

    void Init() override;
    std::int64_t DaysSinceCreation() const override { return m_DaysSinceCreation; }
    std::int64_t DaysSinceLastLogin() const override { return m_DaysSinceLastLogin; }
    std::int64_t DaysPlaying() const override { return m_Storage.DaysPlaying; }

    Task<> Reinitialize(ReinitializationProgress progress) override;

    // For debugging.
    void SetDaysSinceLastLogin(std::int64_t days);
    // Replaces the stored count; later logins go on from this number.
    void SetDaysPlaying(std::int64_t days);

private:
    DateTime Now() const;
    void CountLogin();
    void ReportAndSave();

    UserAnalyticsStorage& m_Storage;
    Platform::AppTime::IAppTimeService& m_AppTime;
    Platform::Analytics::IAnalyticsManager& m_Analytics;
    UserData::IUserModelData& m_User;
    Platform::Reinitialization::IReinitializationService& m_Reinitialization;
    // This and the next count are not saved: they are 0 until Init and follow from the stored
    // dates and the user's creation time.
    std::int64_t m_DaysSinceCreation = 0;
    std::int64_t m_DaysSinceLastLogin = 0;
};

} // namespace Kestrel::Template::Features::UserAnalytics
