/*
 * Starts local notifications from the remote configuration, reports on them to analytics and
 * offers debug options for them. The command first binds the phone's side, the service and its
 * analytics, then loads the configuration, settings and saved data and passes them to the service.
 * From then on analytics works from events: a scheduled notification, an answer about the
 * permission, or the app regaining focus.
 */
#include "kestrel/template/notifications/NotificationsInitCommand.h"

#include "engine/device/AppState.h"
#include "hosted/notifications/LocalPhoneNotifications.h"
#include "hosted/notifications/views/PhonePermissionDialog.h"
#include "kestrel/platform/localnotifications/AndroidNotificationSender.h"
#include "kestrel/platform/localnotifications/LocalNotificationsService.h"

namespace Kestrel::Template::Features::Notifications {

using namespace LocalNotifications;

void NotificationsAnalyticsService::Init()
{
    m_Notifications.OnNotificationScheduled.Subscribe(
        this, [this](int id) { m_Analytics.Send(NotificationsAnalyticsScheduledAction{.NotificationId = id}); });
    // An answer that is already known is reported at once, on every Init. Otherwise the report
    // waits for the event.
    if (m_Notifications.GetAuthorizationResult() != AuthorizationResult::NotDetermined)
        SendAuthorization(m_Notifications.GetAuthorizationResult());
    else
        m_Notifications.OnAuthorizationResult.Subscribe(this, &NotificationsAnalyticsService::SendAuthorization);
    // A notification can also bring back an app that is already running, so each return of focus
    // looks again. The direct call below covers an app that was launched by one.
    AppState::Current().FocusChanged.Subscribe(this, [this](bool hasFocus) {
        if (hasFocus)
            TrackOpening();
    });
    TrackOpening();
}

void NotificationsAnalyticsService::SendAuthorization(AuthorizationResult result)
{
    // Every result other than Granted is reported as not enabled.
    m_Analytics.Send(
        NotificationsAnalyticsAuthorizationAction{.NotificationsEnabled = result == AuthorizationResult::Granted});
}

void NotificationsAnalyticsService::TrackOpening()
{
    // Until the permission is granted, the data of an opened notification is not even asked for.
    if (m_Notifications.GetAuthorizationResult() != AuthorizationResult::Granted)
        return;
    // No data means no notification to report, so an ordinary return to the app sends nothing.
    if (const auto opened = m_Notifications.DataFromOpenedNotification())
        m_Analytics.Send(NotificationsAnalyticsAppOpenAction{.NotificationId = opened->Id,
            .NotificationTitle = opened->Title,
            .NotificationBody = opened->Body,
            .NotificationData = opened->Data});
}

void NotificationsInitCommand::BindDependencies()
{
    Bind<Hosted::Notifications::IPermissionDialog>().To<Hosted::Notifications::PhonePermissionDialog>();
    // Bound as its own class too, because NotificationsDebugView's constructor asks for
    // LocalPhoneNotifications and not for the interface.
    Bind<Hosted::Notifications::IPhoneNotifications, Hosted::Notifications::LocalPhoneNotifications>()
        .To<Hosted::Notifications::LocalPhoneNotifications>();
    Bind<INotificationSenderFactory>().To<AndroidNotificationSenderFactory>();
    BindLogger<LocalNotificationsService>("LocalNotificationsService");
    BindLogger<AndroidNotificationSenderFactory>("AndroidNotificationSender");
    Bind<ILocalNotificationsService>().To<LocalNotificationsService>();
    Bind<INotificationsAnalyticsService>().To<NotificationsAnalyticsService>();
}

Task<> NotificationsInitCommand::InitServices()
{
    // A missing key gives an empty optional. The bindings then remain, but neither Init below is
    // called.
    m_RemoteConfig = m_Config.GetDataOrDefault<std::optional<NotificationsRemoteConfig>>(NotificationsRemoteConfigKey);
    if (!m_RemoteConfig)
        co_return;
    m_Settings = NotificationsSettingsAsset::Load().ToSettings();
    m_UserModel = NotificationsUserModel::LoadModel();
    // Analytics goes first: it subscribes to OnNotificationScheduled here and so also hears of
    // what the service schedules during its own Init.
    Resolve<INotificationsAnalyticsService>().Init();
    // The permission's dialog may still be open as start-up goes on.
    Resolve<ILocalNotificationsService>().Init(*m_Settings, *m_RemoteConfig, *m_UserModel);
}

void NotificationsInitCommand::InitDebug(IDebugService& debug)
{
    debug.AddOptionContainer(Instantiate<NotificationsDebugView>());
}

void NotificationsDebugView::Describe(DebugOptions& options)
{
    options.Category("Notifications");
    // The lambda copies the pointer, not the text. That holds after the loop because string
    // literals live as long as the program.
    for (const char* event : {"lives-used", "reward-restored"})
        options.Action(Format("Invoke {0}", event), [this, event] { m_Notifications.InvokeEvent(event); });
    options.Action("Request permissions", [this] { ManualRequestPermissions(); });
    // The phone's side: what it holds, and showing all of it now.
    options.Value("Scheduled notifications", [this] {
        // Built anew on each call. FireTime is in Unix seconds and is turned into local time for
        // reading.
        std::vector<std::string> lines;
        for (const auto& notification : m_Phone.Scheduled())
            lines.push_back(Format("{0} {1} at {2:yyyy-MM-dd HH:mm}", notification.Id, notification.Title,
                DateTime::FromUnixSeconds(notification.FireTime).ToLocalTime()));
        return lines.empty() ? std::string("none") : Strings::Join("; ", lines);
    });
    options.Action("Fire notifications now", [this] { m_Phone.ShowDue(true); });
    options.Choice(
        "Phone's answer", [] { return std::vector<std::string>{"Ask", "Allowed", "Denied", "RequestPending"}; },
        [] { return Hosted::Notifications::PhoneState::Read().Answer; },
        [](const std::string& answer) {
            // Reads the stored state afresh and changes two fields, so the rest is written back as
            // it was. With the permission back at NotRequested, the outcome of an earlier request
            // does not stand beside the new answer.
            auto phone = Hosted::Notifications::PhoneState::Read();
            phone.Answer = answer;
            phone.Permission = Hosted::Notifications::PermissionStatus::NotRequested;
            phone.Write();
        });
}

Task<> NotificationsDebugView::ManualRequestPermissions()
{
    // A permission that was already requested ends the task here, before the service is asked
    // again.
    if (m_Notifications.IsPermissionsRequested()) {
        EngineLog::Information("NotificationsDebugView: Permissions already requested");
        co_return;
    }
    co_await m_Notifications.ManualRequestPermissions();
    // Reached once the request is over; what the player answered is not looked at here.
    EngineLog::Information("NotificationsDebugView: Permissions successfully requested");
}

} // namespace Kestrel::Template::Features::Notifications
