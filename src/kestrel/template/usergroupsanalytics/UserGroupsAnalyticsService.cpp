/*
 * Keeps the player in one group of a remote config and moves the player along that group's
 * transitions when a trigger fires. The config is read at the start, on each config update and
 * after a reinitialisation, then checked, and the stored group is reset if the config no longer
 * has it. Changes of an existing group go through SetGroup, which saves, recounts the days and
 * then raises UserGroupChanged. The tracker listens to that event to report the group, the payment
 * trigger feeds purchases in, and the variable providers let conditions read the results.
 */
#include "kestrel/template/usergroupsanalytics/UserGroupsAnalyticsService.h"

#include "kestrel/platform/apptime/AppTimeUtils.h"
#include "kestrel/template/payments/guarantor/IPaymentEventGuarantor.h"

#include <map>
#include <set>

namespace Kestrel::Template::Features::UserGroupsAnalytics {
namespace {

using Platform::AppTime::AppTimeUtils::TimestampToUtcTime;
using namespace UserGroupsAnalyticsConstants;

std::string Joined(const std::vector<std::int64_t>& ids)
{
    std::vector<std::string> texts;
    for (const auto id : ids)
        texts.push_back(ToText(id));
    return Strings::Join(", ", texts);
}

} // namespace

// The flag tells a group with the id 0 from no group at all. The time is in seconds and marks the
// entry into the group.
void UserGroupsAnalyticsStorage::SetUserGroup(std::int64_t group, std::int64_t timestamp)
{
    m_UserGroup = group;
    m_UserGroupEnterTimestamp = timestamp;
    m_IsUserGroupSet = true;
    Save();
}

UserGroupsAnalyticsService::UserGroupsAnalyticsService(Logger logger, UserGroupsAnalyticsStorage& storage,
    Conditions::IConditionsService& conditions, Platform::AppTime::IAppTimeService& appTime,
    Configs::IConfigService& config, Platform::Reinitialization::IReinitializationService& reinitialization)
    : m_Logger(std::move(logger)),
      m_Storage(storage),
      m_ConditionsService(conditions),
      m_AppTimeService(appTime),
      m_ConfigService(config),
      m_ReinitializationService(reinitialization)
{
}

void UserGroupsAnalyticsService::Init()
{
    // Reading comes first, since both checks work on m_Config.
    m_ConfigService.ConfigurationDataUpdated.Subscribe(this, [this] {
        ReadConfig();
        CheckConfig();
        CheckStoredGroup();
    });
    m_ReinitializationService.AddParticipant(*this);
    ReadConfig();
    CheckConfig();
    CheckStoredGroup();
    // A new player gets the default group here. This writes to the storage directly, so
    // UserGroupChanged is not raised; the tracker reports the group in its own Init.
    if (IsConfigured() && !m_Storage.IsUserGroupSet())
        m_Storage.SetUserGroup(m_Config->DefaultGroupId, Now());
    // Needed although SetGroup counts too, because a stored group that is still valid never passes
    // through it.
    ComputeDaysInGroup();
}

Task<> UserGroupsAnalyticsService::Reinitialize(ReinitializationProgress)
{
    ReadConfig();
    CheckConfig();
    CheckStoredGroup();
    // The loaded state can hold another time of entry even if its group needs no reset.
    ComputeDaysInGroup();
    return {};
}

// Takes one step at most. The transitions are tried in the order of the config, and the first one
// with this trigger and a met condition wins; those of the new group wait for the next trigger.
// With "login" to 2 and "login" to 3, the player reaches 3 only if the conditions for 2 fail.
void UserGroupsAnalyticsService::ProcessTrigger(const std::string& triggerName)
{
    if (!IsConfigured())
        return;
    const auto* element = Element(m_Storage.UserGroup());
    if (!element || !element->Transitions)
        return;
    for (const auto& transition : *element->Transitions) {
        if (transition.Trigger == triggerName && m_ConditionsService.IsAnyConditionMet(transition.Conditions)) {
            // The time of entry starts anew, even when the transition leads back to the same
            // group.
            SetGroup(transition.NextId, Now());
            return;
        }
    }
}

void UserGroupsAnalyticsService::SetUserGroup(std::int64_t id)
{
    // Keeps the time of entry, so the days in the group do not start over.
    SetGroup(id, m_Storage.UserGroupEnterTimestamp());
}

void UserGroupsAnalyticsService::SetDaysInUserGroup(std::int64_t days)
{
    // Moves the entry back by whole days of 86400 seconds: 3 days give now - 259200, which is then
    // counted as 3.
    SetGroup(m_Storage.UserGroup(), Now() - days * 86'400);
}

std::int64_t UserGroupsAnalyticsService::Now() const
{
    return static_cast<std::int64_t>(m_AppTimeService.GetCurrentTime());
}

void UserGroupsAnalyticsService::ReadConfig()
{
    try {
        m_Config = m_ConfigService.GetDataAndConvert<UserGroupsAnalyticsRemoteConfig>(RemoteConfigKey);
    } catch (const JsonException& error) {
        // A damaged value counts as none, and the player keeps the group.
        m_Logger.Error("Can't read \"{0}\": {1}", RemoteConfigKey, error);
        // The failed read assigned nothing, so without this the config read before would stay in
        // use.
        m_Config.reset();
    }
}

// Reports problems to the log and changes nothing: a config with faulty entries is still used. It
// stops early without elements, as the other checks need them.
void UserGroupsAnalyticsService::CheckConfig() const
{
    if (!m_Config) {
        m_Logger.Warning("Config is null");
        return;
    }
    if (!m_Config->Elements) {
        m_Logger.Error("There are no config elements present");
        return;
    }
    const auto& elements = *m_Config->Elements;
    if (!Element(m_Config->DefaultGroupId))
        m_Logger.Error("Default group ({0}) is not present in config elements", m_Config->DefaultGroupId);

    // Serves two checks: a count above 1 is a duplicate, and an id without an entry is unknown.
    // The map is sorted, so duplicates are listed in rising order and once each.
    std::map<std::int64_t, int> uses;
    for (const auto& element : elements)
        ++uses[element.Id];
    std::vector<std::int64_t> duplicated;
    for (const auto& [id, count] : uses) {
        if (count > 1)
            duplicated.push_back(id);
    }
    if (!duplicated.empty())
        m_Logger.Error("These ids are duplicated: {0}", Joined(duplicated));

    std::vector<std::int64_t> emptyTriggers;
    std::vector<std::int64_t> unknown;
    for (const auto& element : elements) {
        // An element without transitions counts as having an empty list.
        for (const auto& transition :
            element.Transitions.value_or(std::vector<UserGroupsAnalyticsRemoteConfigTransition>{})) {
            // Adds the id once per empty trigger, so a group with two of them is listed twice.
            if (transition.Trigger.empty())
                emptyTriggers.push_back(element.Id);
            // Several transitions can lead to the same unknown group; it is listed once, in the
            // order of the config.
            if (!uses.contains(transition.NextId) && std::ranges::count(unknown, transition.NextId) == 0)
                unknown.push_back(transition.NextId);
        }
    }
    if (!emptyTriggers.empty())
        m_Logger.Error("These ids have empty triggers in transitions: {0}", Joined(emptyTriggers));
    if (!unknown.empty())
        m_Logger.Error("These ids are present in transitions but not in config elements: {0}", Joined(unknown));
}

void UserGroupsAnalyticsService::CheckStoredGroup()
{
    // Without a usable config there is nothing to compare with, and the player keeps the stored
    // group. A player without a group is left alone too.
    if (!IsConfigured() || !m_Storage.IsUserGroupSet() || Element(m_Storage.UserGroup()))
        return;
    m_Logger.Error("Stored group ({0}) is not present in config elements, reset to default group ({1})",
        m_Storage.UserGroup(), m_Config->DefaultGroupId);
    // The old time of entry is kept, so the reset does not set the days back to zero.
    SetGroup(m_Config->DefaultGroupId, m_Storage.UserGroupEnterTimestamp());
}

// The order matters: listeners of the event read the group and the days, so both must be up to
// date before it is raised.
void UserGroupsAnalyticsService::SetGroup(std::int64_t group, std::int64_t timestamp)
{
    m_Storage.SetUserGroup(group, timestamp);
    ComputeDaysInGroup();
    UserGroupChanged.SafeInvoke();
}

void UserGroupsAnalyticsService::ComputeDaysInGroup()
{
    // Without a config the last number stays as it is. Parts of a day are dropped: 200000 seconds
    // after the entry are 2 days.
    if (IsConfigured())
        m_DaysInUserGroup =
            (TimestampToUtcTime(Now()) - TimestampToUtcTime(m_Storage.UserGroupEnterTimestamp())).Days();
}

// Null if there is no usable config or no such id; among duplicates the first one counts. The
// pointer leads into m_Config and must not be kept beyond the next ReadConfig.
const UserGroupsAnalyticsRemoteConfigElement* UserGroupsAnalyticsService::Element(std::int64_t id) const
{
    if (!IsConfigured())
        return nullptr;
    const auto& elements = *m_Config->Elements;
    const auto found = std::ranges::find(elements, id, &UserGroupsAnalyticsRemoteConfigElement::Id);
    return found == elements.end() ? nullptr : &*found;
}

UserGroupsAnalyticsTracker::UserGroupsAnalyticsTracker(IUserGroupsAnalyticsService& groups,
    Platform::Analytics::IAnalyticsManager& analytics,
    Platform::Reinitialization::IReinitializationService& reinitialization)
    : m_Groups(groups), m_Analytics(analytics), m_Reinitialization(reinitialization)
{
}

// The first report is made by hand, because the group was settled before this subscription.
void UserGroupsAnalyticsTracker::Init()
{
    Report();
    m_Reinitialization.AddParticipant(*this);
    m_Groups.UserGroupChanged.Subscribe(this, &UserGroupsAnalyticsTracker::Report);
}

// A loaded state can bring another group without UserGroupChanged being raised, so the group is
// sent again.
Task<> UserGroupsAnalyticsTracker::Reinitialize(ReinitializationProgress)
{
    Report();
    return {};
}

void UserGroupsAnalyticsTracker::Report()
{
    m_Analytics.SetUserProperty(PropUserGroupTrackerName, m_Groups.UserGroup());
}

UserGroupsAnalyticsPaymentTrigger::UserGroupsAnalyticsPaymentTrigger(
    IUserGroupsAnalyticsService& groups, Payments::Guarantor::IPaymentEventGuarantor& guarantor)
    : m_Groups(groups), m_Guarantor(guarantor)
{
}

void UserGroupsAnalyticsPaymentTrigger::Init()
{
    // What was bought makes no difference: each reported purchase fires the same trigger.
    m_Guarantor.RegisterProductPurchasedListener(
        ListenerId, [this](const auto&) { m_Groups.ProcessTrigger(BaseTriggers::Payment); });
}

// The providers hold a reference to the service, which must outlive them, and ask it for the
// current value at each call.
UserGroupsAnalyticsConditionVariableProviders::UserGroupsAnalyticsConditionVariableProviders(
    IUserGroupsAnalyticsService& groups)
    : UserGroupProvider(PropUserGroupTrackerName, [&groups] { return groups.UserGroup(); }),
      DaysInGroupProvider(PropDaysInUserGroupName, [&groups] { return groups.DaysInUserGroup(); })
{
}

} // namespace Kestrel::Template::Features::UserGroupsAnalytics
