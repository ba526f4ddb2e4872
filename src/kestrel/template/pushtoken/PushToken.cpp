/*
 * Carries a push token from the messaging service to the storage and to the subscribers. The
 * service registers with messaging at once when the permission was already requested, otherwise on
 * the first answer. From then on each token goes to the notifier, which stores it and then calls
 * the subscribers. A debug option delivers a message by hand.
 */
#include "kestrel/template/pushtoken/PushToken.h"

#include "engine/console/IDebugService.h"
#include "hosted/push/LocalPushMessaging.h"

namespace Kestrel::Template::Features::PushToken {

void PushTokenNotifier::NotifyOnTokenReceive(OnTokenReceivedDelegate callback)
{
    // Nothing here removes a subscriber, so whatever a callback captures must live as long as the
    // notifier.
    m_Subscribers.push_back(callback);
    if (const auto& token = m_Storage.PushToken(); token && !token->empty())
        callback(*token);
}

void PushTokenNotifier::ReceivePushToken(const std::string& pushToken)
{
    // Stored before the delivery, so a failing subscriber can't lose the token. The loop runs over
    // a copy, so a callback may subscribe another; the newcomer isn't in this round but gets the
    // stored token as it subscribes.
    m_Storage.SetPushToken(pushToken);
    // Not guarded: a subscriber that fails stops the delivery, and the caller hears of it.
    for (const auto& subscriber : std::vector(m_Subscribers))
        subscriber(pushToken);
}

void FirebaseNotificationsService::Init()
{
    if (m_Notifications.IsPermissionsRequested()) {
        Register();
        return;
    }
    m_Logger.Information("Register for ILocalNotificationsService permissions request");
    // The answer itself is ignored: a refusal registers too. Unsubscribing first keeps later
    // answers from coming here.
    m_Notifications.OnAuthorizationResult.Subscribe(this, [this](auto) {
        m_Notifications.OnAuthorizationResult.Unsubscribe(this);
        Register();
    });
}

void FirebaseNotificationsService::Register()
{
    // Set before anything is subscribed, so a second call can't attach the handlers twice.
    if (std::exchange(m_IsRegistered, true))
        return;
    m_Logger.Information("Register for Firebase Messaging");
    // The token's value is never written to the log.
    m_Messaging.TokenReceived.Subscribe(this, [this](const std::string& token) {
        m_Logger.Information("A push token arrived");
        m_Notifier.ReceivePushToken(token);
    });
    m_Messaging.MessageReceived.Subscribe(
        this, [this](const std::string& message) { m_Logger.Information(Format("OnMessageReceived {0}", message)); });
    // Comes last, so that a token arriving during the call already finds its handler.
    m_Messaging.Register();
}

class PushDebugOptions final : public IOptionContainer {
public:
    explicit PushDebugOptions(Hosted::Push::LocalPushMessaging& messaging) : m_Messaging(messaging) {}

    void Describe(DebugOptions& options) override
    {
        options.Category("Notifications");
        options.Action("Send a push message", [this] { m_Messaging.Deliver("Hello from the push service"); });
    }

private:
    Hosted::Push::LocalPushMessaging& m_Messaging;
};

void FirebaseNotificationsInitCommand::BindDependencies()
{
    // The concrete class is bound beside the interface because the debug options ask for it by
    // that type.
    Bind<Hosted::Push::IPushMessaging, Hosted::Push::LocalPushMessaging>().To<Hosted::Push::LocalPushMessaging>();
    BindLogger<FirebaseNotificationsService>("FirebaseNotifications");
    Bind<IFirebaseNotificationsService>().To<FirebaseNotificationsService>();
}

void FirebaseNotificationsInitCommand::InitDebug(IDebugService& debug)
{
    debug.AddOptionContainer(Instantiate<PushDebugOptions>());
}

} // namespace Kestrel::Template::Features::PushToken
