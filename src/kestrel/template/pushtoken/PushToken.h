#pragma once

#include "engine/core/Log.h"
#include "hosted/push/IPushMessaging.h"
#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"
#include "kestrel/platform/localnotifications/ILocalNotificationsService.h"
#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"

namespace Kestrel::Template::Features::PushToken {

class PushTokenNotifierStorage : public BaseSaveModel<PushTokenNotifierStorage> {
public:
    /// The log masks it, as every member named a token.
    SAVED_PROPERTY(std::optional<std::string>, PushToken)

    RECORD(As("PushToken", m_PushToken))
};

/// The device's push token, for whoever needs it now or when it comes.
class IPushTokenNotifier {
public:
    virtual ~IPushTokenNotifier() = default;

    using OnTokenReceivedDelegate = std::function<void(const std::string&)>;

    /// Calls back at once with the stored token, if there is one, and with every new one.
    virtual void NotifyOnTokenReceive(OnTokenReceivedDelegate callback) = 0;
    virtual void ReceivePushToken(const std::string& pushToken) = 0;
};

class PushTokenNotifier final : public IPushTokenNotifier {
public:
    explicit PushTokenNotifier(PushTokenNotifierStorage& storage) : m_Storage(storage) {}

    void NotifyOnTokenReceive(OnTokenReceivedDelegate callback) override;
    void ReceivePushToken(const std::string& pushToken) override;

private:
    PushTokenNotifierStorage& m_Storage;
    std::vector<OnTokenReceivedDelegate> m_Subscribers;
};

class PushTokenNotifierInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override
    {
        BindUserModel<PushTokenNotifier, PushTokenNotifierStorage>();
        Bind<IPushTokenNotifier>().To<PushTokenNotifier>();
    }
};

class IFirebaseNotificationsService {
public:
    virtual ~IFirebaseNotificationsService() = default;

    virtual void Init() = 0;
};

/// Registers for push messages once the notification permission has been asked, and hands tokens on.
class FirebaseNotificationsService final : public IFirebaseNotificationsService, public Owner {
public:
    FirebaseNotificationsService(IPushTokenNotifier& notifier,
        Kestrel::Platform::LocalNotifications::ILocalNotificationsService& notifications,
        Hosted::Push::IPushMessaging& messaging, Logger logger)
        : m_Notifier(notifier), m_Notifications(notifications), m_Messaging(messaging), m_Logger(std::move(logger))
    {
    }

    void Init() override;

private:
    void Register();

    IPushTokenNotifier& m_Notifier;
    Kestrel::Platform::LocalNotifications::ILocalNotificationsService& m_Notifications;
    Hosted::Push::IPushMessaging& m_Messaging;
    Logger m_Logger;
    bool m_IsRegistered = false;
};

class FirebaseNotificationsInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override
    {
        Resolve<IFirebaseNotificationsService>().Init();
        return {};
    }
    void InitDebug(IDebugService& debug) override;
};

} // namespace Kestrel::Template::Features::PushToken
