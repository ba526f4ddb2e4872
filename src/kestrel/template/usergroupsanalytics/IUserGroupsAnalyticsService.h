#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Template::Features::UserGroupsAnalytics {

namespace UserGroupsAnalyticsConstants {
inline constexpr char RemoteConfigKey[] = "UserGroups";
inline constexpr char PropUserGroupTrackerName[] = "user_segment";
inline constexpr char PropDaysInUserGroupName[] = "days_in_user_segment";
inline constexpr char DebugGroupName[] = "User Groups";
inline constexpr char LoggerChannel[] = "IUserGroupsAnalyticsService";

namespace BaseTriggers {
inline constexpr char Login[] = "login";
inline constexpr char Payment[] = "payment";
} // namespace BaseTriggers
} // namespace UserGroupsAnalyticsConstants

/// The player's segment: one group of the remote value "UserGroups", which named triggers move along its
/// transitions.
class IUserGroupsAnalyticsService {
public:
    virtual ~IUserGroupsAnalyticsService() = default;

    Event<> UserGroupChanged;

    /// 0 while none was ever given.
    virtual std::int64_t UserGroup() const = 0;
    /// -1 until known.
    virtual std::int64_t DaysInUserGroup() const = 0;
    virtual void Init() = 0;
    virtual void ProcessTrigger(const std::string& triggerName) = 0;
};

} // namespace Kestrel::Template::Features::UserGroupsAnalytics
