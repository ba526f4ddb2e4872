/*
 * Runs the group service and its tracker with the real conditions service, and with settings and a
 * clock that the tests control. A test sets "UserGroups" or keeps the shipped value, then calls
 * Login, which reloads the storage, rebuilds both objects and fires "login". The checks then read
 * the group, its days and the "user_segment" property. Errors that a test expects are announced to
 * the log before the step that causes them.
 */
#include "kestrel/template/conditions/ConditionsService.h"
#include "kestrel/template/usergroupsanalytics/UserGroupsAnalyticsService.h"
#include "support/FeatureTest.h"
#include "support/TestConfigService.h"

namespace Testing {
namespace {

using namespace Kestrel::Template::Features::UserGroupsAnalytics;
using Kestrel::Template::Conditions::ConditionsService;
using Kestrel::Template::Conditions::ConditionVariable;

class UserGroupsAnalyticsTest : public FeatureTest {
protected:
    // day_in is registered only by the test of the shipped settings; the conditions written out in
    // the other tests read days_since_prev_login alone.
    UserGroupsAnalyticsTest() { m_Conditions.RegisterVariableProvider(m_Days); }

    /// A new start: the service and its tracker as the game starts them, and the login trigger.
    UserGroupsAnalyticsService& Login()
    {
        // The old objects go in this order because the tracker refers to the service and the
        // service to the storage that is replaced next.
        m_Tracker.reset();
        m_Service.reset();
        m_Storage = UserGroupsAnalyticsStorage::LoadModel();
        m_Service = std::make_unique<UserGroupsAnalyticsService>(LoggerCreator::ForChannel(LoggerChannel), *m_Storage,
            m_Conditions, m_AppTime, m_Config,
            m_Container.Resolve<Kestrel::Platform::Reinitialization::IReinitializationService>());
        m_Service->Init();
        m_Tracker = std::make_unique<UserGroupsAnalyticsTracker>(*m_Service, m_Analytics,
            m_Container.Resolve<Kestrel::Platform::Reinitialization::IReinitializationService>());
        // Runs before the trigger, so the tracker is already at work when "login" changes the
        // group.
        m_Tracker->Init();
        m_Service->ProcessTrigger("login");
        return *m_Service;
    }

    std::string Segment() const { return m_Analytics.UserProperties.at("user_segment"); }

    static constexpr auto LoggerChannel = UserGroupsAnalyticsConstants::LoggerChannel;
    // The settings and conditions are declared before the service that refers to them, so they are
    // destroyed after it.
    TestConfigService m_Config;
    ConditionsService m_Conditions{Logger()};
    int m_DaysAway = 0;
    int m_DaysIn = 0;
    // The lambda reads m_DaysAway when a condition asks, so a test can change the number after the
    // registration.
    ConditionVariable m_Days{"days_since_prev_login", [this] { return m_DaysAway; }};
    ConditionVariable m_DayIn{"day_in", [this] { return m_DaysIn; }};
    std::shared_ptr<UserGroupsAnalyticsStorage> m_Storage;
    std::unique_ptr<UserGroupsAnalyticsService> m_Service;
    std::unique_ptr<UserGroupsAnalyticsTracker> m_Tracker;
};

TEST_F(UserGroupsAnalyticsTest, TheShippedGroupsFollowTheDaysAndThePurchases)
{
    m_Conditions.RegisterVariableProvider(m_DayIn);
    EXPECT_EQ(Login().UserGroup(), 1);
    EXPECT_EQ(Segment(), "1");
    EXPECT_EQ(m_Service->DaysInUserGroup(), 0);

    // Two separate sources: conditions see day_in as 3, while the clock moves by 172,800 seconds.
    m_DaysIn = 3;
    Skip(86'400 * 2);
    EXPECT_EQ(Login().UserGroup(), 2);
    m_DaysAway = 8;
    EXPECT_EQ(Login().UserGroup(), 3);
    // Group 3 is not final: a login without days away leads back to 2.
    m_DaysAway = 0;
    EXPECT_EQ(Login().UserGroup(), 2);

    Skip(86'400 * 3);
    m_Service->ProcessTrigger("payment");
    EXPECT_EQ(m_Service->UserGroup(), 4);
    EXPECT_EQ(Segment(), "4");
    EXPECT_EQ(Login().UserGroup(), 4);
    // The clock moved three days after group 2 was entered and has stood still since the payment,
    // so equality shows that the enter time was renewed.
    EXPECT_EQ(m_Storage->UserGroupEnterTimestamp(), static_cast<std::int64_t>(m_AppTime.GetCurrentTime()));
}

TEST_F(UserGroupsAnalyticsTest, TheFirstTransitionWhoseConditionsHoldIsTaken)
{
    m_Log.AllowError("These ids are present in transitions but not in config elements: 6, 7");
    // From 5, "login" skips the first transition because 0 days away is not >= 1, skips the second
    // because of its capital letter, and takes the third to 8.
    m_Config.Set("UserGroups", R"({"DefaultGroupId": 5, "Elements": [
        {"Id": 5, "Transitions": [{"Trigger": "login", "Conditions": ["[days_since_prev_login;>=;1]"], "NextId": 6},
                                  {"Trigger": "Login", "NextId": 7}, {"Trigger": "login", "NextId": 8}]},
        {"Id": 8, "Transitions": [{"Trigger": "login", "NextId": 8}]}]})");
    EXPECT_EQ(Login().UserGroup(), 8);

    // Into the same group again: its days start anew.
    Skip(86'400 * 2);
    // A count other than 0 makes the reset by the next trigger visible.
    m_Service->SetDaysInUserGroup(5);
    EXPECT_EQ(m_Service->DaysInUserGroup(), 5);
    m_Service->ProcessTrigger("login");
    EXPECT_EQ(m_Service->DaysInUserGroup(), 0);

    // A stored group that the settings dropped goes back to the default, with its old enter time.
    m_Log.ExpectError("Stored group (8) is not present in config elements, reset to default group (5)");
    // 8 joins the list because its element is gone while group 5 still leads to it.
    m_Log.ExpectError("These ids are present in transitions but not in config elements: 6, 7, 8");
    m_Config.Set("UserGroups", R"({"DefaultGroupId": 5, "Elements": [{"Id": 5, "Transitions": [
        {"Trigger": "login", "Conditions": ["[days_since_prev_login;>=;1]"], "NextId": 6},
        {"Trigger": "Login", "NextId": 7}, {"Trigger": "login", "NextId": 8}]}]})");
    // Read before the update, to compare with the time after the group was replaced.
    const auto entered = m_Storage->UserGroupEnterTimestamp();
    m_Config.Update();
    EXPECT_EQ(m_Service->UserGroup(), 5);
    EXPECT_EQ(Segment(), "5");
    EXPECT_EQ(m_Storage->UserGroupEnterTimestamp(), entered);
}

TEST_F(UserGroupsAnalyticsTest, WithoutUsableSettingsNobodyHasAGroup)
{
    m_Log.ExpectError("Can't read \"UserGroups\"");
    // The second value is valid JSON with wrong types: text for the number and a number for the
    // list.
    for (const char* value : {"", R"({"DefaultGroupId": "x", "Elements": 3})"}) {
        m_Config.Set("UserGroups", value);
        EXPECT_EQ(Login().UserGroup(), 0);
        m_Service->ProcessTrigger("payment");
        EXPECT_EQ(m_Service->UserGroup(), 0);
        // -1 is the starting value of the day count, so nothing was calculated, not even after a
        // trigger.
        EXPECT_EQ(m_Service->DaysInUserGroup(), -1);
        EXPECT_EQ(Segment(), "0");
    }
    EXPECT_TRUE(m_Log.Contains("Config is null"));
}

TEST_F(UserGroupsAnalyticsTest, TheCheckNamesWhatIsWrongWithTheSettings)
{
    // The transition of the first element 1 has no Trigger at all, which counts as an empty one.
    m_Config.Set("UserGroups", R"({"DefaultGroupId": 9, "Elements": [{"Id": 1, "Transitions": [{"NextId": 1}]},
        {"Id": 1}, {"Id": 2, "Transitions": [{"Trigger": "", "NextId": 4}, {"Trigger": "", "NextId": 4}]}]})");
    // Empty triggers are listed once per transition, hence 2 twice, but the missing target 4 is
    // named once although two transitions lead to it.
    for (const char* error : {"Default group (9) is not present in config elements", "These ids are duplicated: 1",
             "These ids have empty triggers in transitions: 1, 2, 2",
             "These ids are present in transitions but not in config elements: 4"})
        m_Log.ExpectError(error);
    Login();
    // The default is entered all the same.
    EXPECT_EQ(m_Service->UserGroup(), 9);
}

} // namespace
} // namespace Testing
