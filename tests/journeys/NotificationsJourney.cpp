/*
 * Follows notifications from the phone's permission question to the click that brings the game
 * back. The answer decides what happens next: an allowed phone gets its reminders scheduled and
 * registers for push, a refused one shows nothing. Time is skipped instead of waited for, and
 * PhoneState is read to see what is scheduled. Reports stay countable across a quit and a new
 * start, so the tests tell the runs apart by their index.
 */
#include "engine/device/SystemNotifications.h"
#include "hosted/notifications/LocalPhoneNotifications.h"
#include "hosted/push/LocalPushMessaging.h"
#include "kestrel/platform/localnotifications/ILocalNotificationsService.h"
#include "kestrel/template/pushtoken/PushToken.h"
#include "support/BoardPlay.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"
#include "support/LosePlay.h"
#include "support/StorePlay.h"

namespace Testing {
namespace {

using namespace Hosted::Notifications;

class NotificationsJourney : public Journey {
protected:
    // Set in the constructor, so it holds before a test starts the game.
    NotificationsJourney() { AsksForNotifications = true; }

    // Reads the phone's state anew on each call, so it can be polled inside Until. Sorted, so that
    // a comparison does not depend on the order of scheduling.
    std::vector<int> ScheduledIds() const
    {
        std::vector<int> ids;
        for (const auto& notification : PhoneState::Read().Scheduled)
            ids.push_back(notification.Id);
        std::ranges::sort(ids);
        return ids;
    }
};

TEST_F(NotificationsJourney, LevelTwoAsksAndAnAllowedPhoneGetsTheReminderAndTheLostLives)
{
    Start();
    UntilBoardReady(*this);
    EXPECT_FALSE(Sees("notificationsPermission")) << "not before level 2";
    // The first run has to end here because StartAtLevel starts the game itself.
    Quit();
    StartAtLevel(*this, 2);
    Until("notificationsPermission");
    EXPECT_TRUE(Sees("Don't allow"));
    Tap("phoneAllow");
    UntilGone("notificationsPermission");
    // The report may come later than the question's closing, so it is waited for on its own.
    Until([&] { return !Analytics("notifications_authorization").empty(); }, Patience, "the answer's report");
    EXPECT_EQ(Analytics("notifications_authorization")[0].at("notifications_enabled"), "True");
    EXPECT_EQ(ScheduledIds(), std::vector{3}) << "the daily reminder";
    ASSERT_EQ(Analytics("notifications_scheduled").size(), 1u);
    EXPECT_EQ(Analytics("notifications_scheduled")[0].at("notification_id"), "3");
    const auto reminder = PhoneState::Read().Scheduled[0];
    EXPECT_EQ(reminder.Title, "A quiet moment?");
    EXPECT_EQ(reminder.RepeatInterval, 24 * 3600);
    // The time is stored in Unix seconds; read as local time it must be seven in the evening in
    // whatever zone the test runs.
    EXPECT_EQ(DateTime::FromUnixSeconds(reminder.FireTime).ToLocalTime().ToString("HH:mm"), "19:00");

    LoseLevel(*this);
    GiveUp(*this);
    TryAgain(*this);
    // Trying again costs a life, which adds notification 1 beside the daily 3.
    Until([&] { return ScheduledIds() == std::vector{1, 3}; }, Patience, "the lost life's notification");
    EXPECT_EQ(Analytics("notifications_scheduled").back().at("notification_id"), "1");

    // The push service registers once the permission was answered, and the token reaches the notifier.
    auto& push = dynamic_cast<Hosted::Push::LocalPushMessaging&>(Resolve<Hosted::Push::IPushMessaging>());
    EXPECT_TRUE(push.IsRegistered());
    Frames(5);
    const std::string token = Hosted::Push::PushSettings::Read().Token;
    ASSERT_EQ(token.size(), 32u);
    std::string received;
    Resolve<Kestrel::Template::Features::PushToken::IPushTokenNotifier>().NotifyOnTokenReceive(
        [&](const std::string& value) { received = value; });
    // Nothing is waited for between the call and this check, so the notifier has to call back
    // before it returns.
    EXPECT_EQ(received, token) << "the stored token is handed on at once";
    EXPECT_FALSE(m_Log.Contains(token)) << "no log line holds the token";
    push.Deliver("hello");
    EXPECT_TRUE(m_Log.Contains("OnMessageReceived hello"));

    // What falls due while the game runs, in the background too, is shown, and a click brings the game up with it.
    Background();
    // Long enough for the lost life's notification to fall due.
    Skip(901);
    Until([&] { return !SystemNotifications::Current().History().empty(); }, Patience, "the notification shown");
    const auto& shown = SystemNotifications::Current().History().back();
    EXPECT_EQ(shown.Title, "Your lives are back!");
    SystemNotifications::Current().Click(shown.Key);
    Until([&] { return !Analytics("notifications_app_open").empty(); }, Patience, "the opening's report");
    EXPECT_EQ(Analytics("notifications_app_open")[0].at("notification_id"), "1");

    // Once answered, the phone answers from what it keeps at every start, and asks no more.
    Quit();
    StartAtLevel(*this, 3);
    // The second report comes from the second start, without a question on the screen.
    Until([&] { return Analytics("notifications_authorization").size() == 2; }, Patience, "the kept answer");
    EXPECT_EQ(Analytics("notifications_authorization")[1].at("notifications_enabled"), "True");
    EXPECT_FALSE(Sees("notificationsPermission"));
}

TEST_F(NotificationsJourney, AQuestionLeftOpenByAKillIsAskedOnceAtTheNextStart)
{
    StartAtLevel(*this, 2);
    Until("notificationsPermission");
    // The question is cut off without an answer, so no report is written, and the single one at
    // the end comes from the next run.
    Kill();
    // The start asks, and so does the board that comes up while the player answers: the phone asks once.
    Start();
    Until("notificationsPermission");
    // Gives the board time to come up and ask as well, which must not put a second question on the
    // screen.
    Wait(3);
    EXPECT_EQ(FindAll("notificationsPermission").size(), 1u);
    Tap("phoneAllow");
    UntilGone("notificationsPermission");
    Wait(1);
    EXPECT_FALSE(Sees("notificationsPermission"));
    EXPECT_EQ(Analytics("notifications_authorization").size(), 1u);
}

TEST_F(NotificationsJourney, ARefusedPermissionShowsNothing)
{
    StartAtLevel(*this, 2);
    Until("notificationsPermission");
    Tap("phoneDeny");
    Until([&] { return !Analytics("notifications_authorization").empty(); });
    EXPECT_EQ(Analytics("notifications_authorization")[0].at("notifications_enabled"), "False");
    // A whole day passes the reminder's hour once whatever time the test starts, so a reminder
    // scheduled despite the refusal would be in the history.
    Skip(24 * 3600);
    Frames(5);
    EXPECT_TRUE(SystemNotifications::Current().History().empty());
}

} // namespace
} // namespace Testing
