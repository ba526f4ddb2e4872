/*
 * Checks the way of a push token with the real notifier and storage model. The first test drives
 * the notifier alone and repeats it with a freshly loaded model. The second puts fake messaging
 * and notifications around the service and follows it from the permission answer to the stored
 * token.
 */
#include "kestrel/template/pushtoken/PushToken.h"
#include "kestrel/platform/localnotifications/EmptyLocalNotificationsService.h"
#include "support/FeatureTest.h"

namespace Testing {
namespace {

using namespace Kestrel::Template::Features::PushToken;
using Kestrel::Platform::LocalNotifications::AuthorizationResult;

// Counts the calls, so a double registration shows up as 2.
class TestMessaging : public Hosted::Push::IPushMessaging {
public:
    int Registrations = 0;

    void Register() override { ++Registrations; }
};

class AskedLater : public Kestrel::Platform::LocalNotifications::EmptyLocalNotificationsService {
public:
    // Stays false in the test below, so Init has to take the waiting path.
    bool Requested = false;

    bool IsPermissionsRequested() const override { return Requested; }
};

using PushTokenTest = FeatureTest;

TEST_F(PushTokenTest, TheTokenIsKeptAndHandedToEveryoneWhoAsksNowOrLater)
{
    auto storage = PushTokenNotifierStorage::LoadModel();
    PushTokenNotifier notifier(*storage);
    std::vector<std::string> first;
    notifier.NotifyOnTokenReceive([&](const std::string& token) { first.push_back(token); });
    EXPECT_TRUE(first.empty()) << "nothing stored yet";
    notifier.ReceivePushToken("abc");
    EXPECT_EQ(first, std::vector<std::string>{"abc"});
    // The token is in the store as soon as ReceivePushToken returns; the test makes no separate
    // save.
    EXPECT_EQ(Stored<PushTokenNotifierStorage>(), R"({"PushToken":"abc"})");

    // A second model and notifier play a restart: they share only what was stored, not the
    // subscribers.
    const auto reloaded = PushTokenNotifierStorage::LoadModel();
    PushTokenNotifier restarted(*reloaded);
    std::vector<std::string> second;
    restarted.NotifyOnTokenReceive([&](const std::string& token) { second.push_back(token); });
    EXPECT_EQ(second, std::vector<std::string>{"abc"}) << "called back before returning";
}

TEST_F(PushTokenTest, MessagingRegistersOnceAfterThePermissionWasAnswered)
{
    auto storage = PushTokenNotifierStorage::LoadModel();
    PushTokenNotifier notifier(*storage);
    AskedLater notifications;
    TestMessaging messaging;
    FirebaseNotificationsService service(notifier, notifications, messaging, LoggerCreator::ForChannel("Test"));
    service.Init();
    EXPECT_EQ(messaging.Registrations, 0);
    // The refusal already registers, and the grant after it must change nothing, so the count ends
    // at 1 and not 0 or 2.
    notifications.OnAuthorizationResult.SafeInvoke(AuthorizationResult::Denied);
    notifications.OnAuthorizationResult.SafeInvoke(AuthorizationResult::Granted);
    EXPECT_EQ(messaging.Registrations, 1);
    messaging.TokenReceived.SafeInvoke("secret-token");
    EXPECT_EQ(*storage->PushToken(), "secret-token");
    // The arrival is logged, but without the token's value.
    EXPECT_FALSE(m_Log.Contains("secret-token"));
}

} // namespace
} // namespace Testing
