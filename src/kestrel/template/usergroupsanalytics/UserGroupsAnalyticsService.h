/*
 * Puts the player into one numbered group chosen by remote settings and passes that group on to
 * analytics and remote conditions. The settings name a default group and, for each group, the
 * transitions that a trigger such as "login" or "payment" can fire. UserGroupsAnalyticsService
 * moves the stored group along them, and the classes around it reach it through
 * IUserGroupsAnalyticsService, either to feed it triggers or to read the result. The group and its
 * enter time live in UserGroupsAnalyticsStorage, while the day count is kept in memory. The tests
 * run Init on the service, then on the tracker, before the first trigger.
 */
#pragma once

#include "kestrel/platform/analytics/IAnalyticsManager.h"
#include "kestrel/platform/apptime/IAppTimeService.h"
#include "kestrel/platform/reinitialization/IReinitializationService.h"
#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"
#include "kestrel/template/conditions/ConditionVariable.h"
#include "kestrel/template/conditions/IConditionsService.h"
#include "kestrel/template/configs/IConfigService.h"
#include "kestrel/template/usergroupsanalytics/IUserGroupsAnalyticsService.h"

namespace Kestrel::Template::Features::Payments::Guarantor {
class IPaymentEventGuarantor;
}

namespace Kestrel::Template::Features::UserGroupsAnalytics {

struct UserGroupsAnalyticsRemoteConfigTransition {
    // Compared exactly, letter case included: in the tests "Login" does not answer the trigger
    // "login".
    std::string Trigger;
    // When the settings leave this out, the trigger alone is enough for the transition.
    Conditions::ConditionsList Conditions;
    // May be the group that the transition starts from; taking it then restarts the days in that
    // group.
    std::int64_t NextId = 0;

    // These names are also the JSON keys of the settings, so a field renamed here is no longer
    // found there.
    RECORD(Trigger, Conditions, NextId)
};

struct UserGroupsAnalyticsRemoteConfigElement {
    std::int64_t Id = 0;
    /// In the order they are tried.
    std::optional<std::vector<UserGroupsAnalyticsRemoteConfigTransition>> Transitions;

    RECORD(Id, Transitions)
};

struct UserGroupsAnalyticsRemoteConfig {
    std::int64_t DefaultGroupId = 0;
    // An absent list makes IsConfigured false; an empty one does not.
    std::optional<std::vector<UserGroupsAnalyticsRemoteConfigElement>> Elements;

    RECORD(DefaultGroupId, Elements)
};

class UserGroupsAnalyticsStorage : public BaseSaveModel<UserGroupsAnalyticsStorage> {
public:
    std::int64_t UserGroup() const { return m_UserGroup; }
    /// Seconds of the application clock.
    std::int64_t UserGroupEnterTimestamp() const { return m_UserGroupEnterTimestamp; }
    bool IsUserGroupSet() const { return m_IsUserGroupSet; }
    void SetUserGroup(std::int64_t group, std::int64_t timestamp);

    RECORD(m_UserGroup, m_UserGroupEnterTimestamp, m_IsUserGroupSet)

private:
    std::int64_t m_UserGroup = 0;
    std::int64_t m_UserGroupEnterTimestamp = 0;
    // Tells a player who was never put into a group from one in group 0, since m_UserGroup starts
    // at 0 as well.
    bool m_IsUserGroupSet = false;
};

class UserGroupsAnalyticsService final : public IUserGroupsAnalyticsService,
                                         public Platform::Reinitialization::IReinitializationParticipant,
                                         public Owner {
public:
    UserGroupsAnalyticsService(Logger logger, UserGroupsAnalyticsStorage& storage,
        Conditions::IConditionsService& conditions, Platform::AppTime::IAppTimeService& appTime,
        Configs::IConfigService& config, Platform::Reinitialization::IReinitializationService& reinitialization);

    std::int64_t UserGroup() const override { return m_Storage.UserGroup(); }
    // A kept number that does not grow with the clock by itself; it is -1 until it is first
    // calculated.
    std::int64_t DaysInUserGroup() const override { return m_DaysInUserGroup; }
    void Init() override;
    void ProcessTrigger(const std::string& triggerName) override;
    Task<> Reinitialize(ReinitializationProgress progress) override;

    // For debugging.
    void SetUserGroup(std::int64_t id);
    void SetDaysInUserGroup(std::int64_t days);

private:
    bool IsConfigured() const { return m_Config && m_Config->Elements; }
    std::int64_t Now() const;
    void ReadConfig();
    // Settings with errors stay in use: in the tests a default group 9 without an element is
    // reported and still entered.
    void CheckConfig() const;
    // Settings can drop the group that a player is in. With 8 stored, 8 dropped and a default of
    // 5, the group becomes 5 and the enter time stays that of 8.
    void CheckStoredGroup();
    // The caller gives the time because a transition starts the days anew, while a replaced group
    // keeps its old enter time.
    void SetGroup(std::int64_t group, std::int64_t timestamp);
    void ComputeDaysInGroup();
    const UserGroupsAnalyticsRemoteConfigElement* Element(std::int64_t id) const;

    Logger m_Logger;
    // Held by reference, so the storage must outlive the service.
    UserGroupsAnalyticsStorage& m_Storage;
    Conditions::IConditionsService& m_ConditionsService;
    Platform::AppTime::IAppTimeService& m_AppTimeService;
    Configs::IConfigService& m_ConfigService;
    Platform::Reinitialization::IReinitializationService& m_ReinitializationService;
    std::optional<UserGroupsAnalyticsRemoteConfig> m_Config;
    std::int64_t m_DaysInUserGroup = -1;
};

/// Keeps "user_segment" up to date.
class UserGroupsAnalyticsTracker final : public Platform::Reinitialization::IReinitializationParticipant, public Owner {
public:
    UserGroupsAnalyticsTracker(IUserGroupsAnalyticsService& groups, Platform::Analytics::IAnalyticsManager& analytics,
        Platform::Reinitialization::IReinitializationService& reinitialization);

    void Init();
    Task<> Reinitialize(ReinitializationProgress progress) override;

private:
    void Report();

    // Must outlive the tracker, so the tracker is destroyed before the service.
    IUserGroupsAnalyticsService& m_Groups;
    Platform::Analytics::IAnalyticsManager& m_Analytics;
    Platform::Reinitialization::IReinitializationService& m_Reinitialization;
};

/// Fires "payment" for every purchase, once each, also for those finished while the game was not running.
class UserGroupsAnalyticsPaymentTrigger final : public Owner {
public:
    static constexpr char ListenerId[] = "UserGroupAnalytics";

    UserGroupsAnalyticsPaymentTrigger(
        IUserGroupsAnalyticsService& groups, Payments::Guarantor::IPaymentEventGuarantor& guarantor);

    void Init();

private:
    IUserGroupsAnalyticsService& m_Groups;
    Payments::Guarantor::IPaymentEventGuarantor& m_Guarantor;
};

/// "user_segment" and "days_in_user_segment" for remote conditions.
struct UserGroupsAnalyticsConditionVariableProviders {
    explicit UserGroupsAnalyticsConditionVariableProviders(IUserGroupsAnalyticsService& groups);

    Conditions::ConditionVariable UserGroupProvider;
    Conditions::ConditionVariable DaysInGroupProvider;
};

} // namespace Kestrel::Template::Features::UserGroupsAnalytics
