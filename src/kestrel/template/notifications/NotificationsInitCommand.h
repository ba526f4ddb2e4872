/*
 * Declares the start-up command for notifications, the analytics that listens to the service and
 * the debug options. The command is where control enters: it binds the others, keeps the loaded
 * data as members and initialises analytics and then the service. The other two own neither the
 * service nor what else they are given and work through references.
 */
#pragma once

#include "engine/console/IDebugService.h"
#include "hosted/notifications/LocalPhoneNotifications.h"
#include "kestrel/platform/analytics/IAnalyticsManager.h"
#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"
#include "kestrel/platform/localnotifications/ILocalNotificationsService.h"
#include "kestrel/template/configs/IConfigService.h"
#include "kestrel/template/notifications/NotificationsModels.h"

namespace Kestrel::Template::Features::Notifications {

class INotificationsAnalyticsService {
public:
    virtual ~INotificationsAnalyticsService() = default;

    virtual void Init() = 0;
};

// Passes itself along with each subscription it makes. They are made in Init, so nothing is sent
// before that.
class NotificationsAnalyticsService final : public INotificationsAnalyticsService, public Owner {
public:
    NotificationsAnalyticsService(LocalNotifications::ILocalNotificationsService& notifications,
        Kestrel::Platform::Analytics::IAnalyticsManager& analytics)
        : m_Notifications(notifications), m_Analytics(analytics)
    {
    }

    void Init() override;

private:
    // Called directly for a known answer and also used as the handler of OnAuthorizationResult, so
    // its parameter has to fit that event.
    void SendAuthorization(LocalNotifications::AuthorizationResult result);
    // Runs once in Init and then each time the app gains focus.
    void TrackOpening();

    // Both references are used by handlers long after Init, so the two objects have to outlive
    // this one.
    LocalNotifications::ILocalNotificationsService& m_Notifications;
    Kestrel::Platform::Analytics::IAnalyticsManager& m_Analytics;
};

/// Reads the notifications from "Notifications" and starts the service; without the key the service stays off.
class NotificationsInitCommand final : public BaseFeatureInitCommand {
public:
    // Only keeps the reference; the configuration is read in InitServices.
    explicit NotificationsInitCommand(Configs::IConfigService& config) : m_Config(config) {}

private:
    void BindDependencies() override;
    Task<> InitServices() override;
    void InitDebug(IDebugService& debug) override;

    Configs::IConfigService& m_Config;
    /// The service keeps references to these for the run.
    std::optional<NotificationsRemoteConfig> m_RemoteConfig;
    // Empty until InitServices has found a configuration, and for the whole run when there is
    // none.
    std::optional<LocalNotifications::NotificationsSettings> m_Settings;
    // Null in the same case as the settings, so check it before any use outside InitServices.
    std::shared_ptr<NotificationsUserModel> m_UserModel;
};

class NotificationsDebugView final : public IOptionContainer, public Owner {
public:
    NotificationsDebugView(LocalNotifications::ILocalNotificationsService& notifications,
        Hosted::Notifications::LocalPhoneNotifications& phone)
        : m_Notifications(notifications), m_Phone(phone)
    {
    }

    void Describe(DebugOptions& options) override;

private:
    // The option that calls this does not wait for the task; its end shows only in the log.
    Task<> ManualRequestPermissions();

    LocalNotifications::ILocalNotificationsService& m_Notifications;
    Hosted::Notifications::LocalPhoneNotifications& m_Phone;
};

} // namespace Kestrel::Template::Features::Notifications
