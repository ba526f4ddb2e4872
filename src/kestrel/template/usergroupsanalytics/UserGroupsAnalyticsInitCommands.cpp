/*
 * Connects the player's segment to the start of the game. The first command binds the service and
 * its helpers, starts them and offers the segment and its days as variables for conditions. The
 * second command fires "login" and relies on those bindings, so it has to run after the first. A
 * debug view can set both values and fire the triggers by hand.
 */
#include "kestrel/template/usergroupsanalytics/UserGroupsAnalyticsInitCommands.h"

#include "engine/console/IDebugService.h"
#include "kestrel/template/usergroupsanalytics/UserGroupsAnalyticsService.h"

namespace Kestrel::Template::Features::UserGroupsAnalytics {
namespace {

using namespace UserGroupsAnalyticsConstants;

class UserGroupsAnalyticsDebugView final : public IOptionContainer {
public:
    // Takes the service itself, because the two setters are not part of the interface.
    explicit UserGroupsAnalyticsDebugView(UserGroupsAnalyticsService& service) : m_Service(service) {}

    void Describe(DebugOptions& options) override
    {
        options.Category("User Properties");
        options.Number(
            PropUserGroupTrackerName, [this] { return m_Service.UserGroup(); },
            [this](std::int64_t group) {
                // Setting the same group again would still save it and raise UserGroupChanged.
                if (group != m_Service.UserGroup())
                    m_Service.SetUserGroup(group);
            });
        options.Number(
            PropDaysInUserGroupName, [this] { return m_Service.DaysInUserGroup(); },
            [this](std::int64_t days) {
                // Besides saving and raising the event, the same number would move the time of
                // entry to a whole number of days before now.
                if (days != m_Service.DaysInUserGroup())
                    m_Service.SetDaysInUserGroup(days);
            });
        options.Category(DebugGroupName);
        options.Action("Trigger Login", [this] { m_Service.ProcessTrigger(BaseTriggers::Login); });
        options.Action("Trigger Payment", [this] { m_Service.ProcessTrigger(BaseTriggers::Payment); });
    }

private:
    UserGroupsAnalyticsService& m_Service;
};

} // namespace

void UserGroupsAnalyticsInitCommand::BindDependencies()
{
    BindLogger<UserGroupsAnalyticsService>(LoggerChannel);
    BindUserModel<UserGroupsAnalyticsService, UserGroupsAnalyticsStorage>();
    // Makes the interface and the class lead to one service, so the debug view changes the same
    // state that the features read.
    Bind<UserGroupsAnalyticsService, IUserGroupsAnalyticsService>().ToSelf();
    Bind<UserGroupsAnalyticsTracker>().ToSelf();
    Bind<UserGroupsAnalyticsPaymentTrigger>().ToSelf();
    Bind<UserGroupsAnalyticsConditionVariableProviders>().ToSelf();
}

Task<> UserGroupsAnalyticsInitCommand::InitServices()
{
    // The service goes first: its Init settles the group that the tracker reports in its own Init.
    Resolve<IUserGroupsAnalyticsService>().Init();
    Resolve<UserGroupsAnalyticsTracker>().Init();
    Resolve<UserGroupsAnalyticsPaymentTrigger>().Init();
    auto& providers = Resolve<UserGroupsAnalyticsConditionVariableProviders>();
    auto& conditions = Resolve<Conditions::IConditionsService>();
    // The providers are members of a bound object and read the service when they are asked, so
    // they need no update when the group changes.
    conditions.RegisterVariableProvider(providers.UserGroupProvider);
    conditions.RegisterVariableProvider(providers.DaysInGroupProvider);
    return {};
}

void UserGroupsAnalyticsInitCommand::InitDebug(IDebugService& debugService)
{
    debugService.AddOptionContainer(Instantiate<UserGroupsAnalyticsDebugView>());
}

// The first login is fired directly; registering as a participant just covers the later ones.
Task<> UserGroupsAnalyticsLoginTriggerCommand::InitServices()
{
    Resolve<Platform::Reinitialization::IReinitializationService>().AddParticipant(*this);
    Resolve<IUserGroupsAnalyticsService>().ProcessTrigger(BaseTriggers::Login);
    return {};
}

// A loaded state counts as a login of its own and can move the player to another group.
Task<> UserGroupsAnalyticsLoginTriggerCommand::Reinitialize(ReinitializationProgress)
{
    Resolve<IUserGroupsAnalyticsService>().ProcessTrigger(BaseTriggers::Login);
    return {};
}

} // namespace Kestrel::Template::Features::UserGroupsAnalytics
