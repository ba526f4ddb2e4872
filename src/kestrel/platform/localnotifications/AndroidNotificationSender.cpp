/*
 * Turns content and a schedule into a phone notification with a fire time in UTC seconds and a
 * repeat interval in seconds. Init asks for the permission, waits for the answer and reports it.
 * AddNotification then replaces what the id had before, makes sure of the channel, translates the
 * texts and works out the time from the schedule's concrete type.
 */
#include "kestrel/platform/localnotifications/AndroidNotificationSender.h"

#include "engine/device/AppState.h"

namespace Kestrel::Platform::LocalNotifications {

using Hosted::Notifications::PermissionStatus;

Task<> AndroidNotificationSender::Init()
{
    m_Logger.Information("Requesting notifications authorization");
    m_Phone.RequestPermission();
    // The status means nothing until it has left RequestPending, so it is read again after the
    // wait. Anything but Allowed counts as Denied.
    co_await Wait::While([this] { return m_Phone.RequestStatus() == PermissionStatus::RequestPending; });
    const PermissionStatus status = m_Phone.RequestStatus();
    m_Result = status == PermissionStatus::Allowed ? AuthorizationResult::Granted : AuthorizationResult::Denied;
    OnAuthorizationResult.SafeInvoke(m_Result);
    m_Logger.Information(Format("Request Notifications: {0} status: {1}", "\n", EnumName(status)));
    // Subscribed after the answer, so focus that returns while the request is pending cancels
    // nothing.
    AppState::Current().FocusChanged.Subscribe(this, [this](bool hasFocus) {
        if (hasFocus)
            FocusGained();
    });
}

std::string AndroidNotificationSender::Localized(const std::string& text) const
{
    // The resolver gives empty for what is not a text's name, and such a title or body is shown as
    // written.
    const std::string translated = text.empty() ? "" : m_Texts(text);
    return translated.empty() ? text : translated;
}

void AndroidNotificationSender::FocusGained()
{
    if (const auto intent = m_Phone.OpeningIntent())
        m_Phone.Cancel(intent->Id);
}

std::string AndroidNotificationSender::GetChannel(const std::string& channelId)
{
    m_Logger.Information("GetChannel: " + channelId);
    const auto channel = m_Phone.GetChannel(channelId);
    // A new channel takes its id as name and description too.
    if (!channel || channel->Id != channelId)
        m_Phone.RegisterChannel({.Id = channelId, .Name = channelId, .Description = channelId, .Importance = 3});
    return channelId;
}

void AndroidNotificationSender::AddNotification(
    int id, const std::string& channel, const NotificationContent& content, const INotificationSchedule* schedule)
{
    if (m_Phone.IsScheduled(id)) {
        m_Logger.Information(Format("Notification with id {0} already scheduled, removing", id));
        m_Phone.Cancel(id);
    }
    const std::string channelId = GetChannel(channel);
    Hosted::Notifications::PhoneNotification notification{.Id = id,
        .Channel = channelId,
        .Title = Localized(content.Title),
        .Text = Localized(content.Body),
        .SmallIcon = content.AndroidSmallIcon,
        .LargeIcon = content.AndroidLargeIcon,
        .IntentData = content.Data};
    const DateTime now = Time::LocalNow();
    if (const auto* event = dynamic_cast<const EventNotificationSchedule*>(schedule)) {
        // Counted from now: a delay of 3600 with repeat fires in an hour and then hourly.
        notification.FireTime = Time::UtcNow().ToUnixSeconds() + event->SecondsDelay;
        notification.RepeatInterval = event->Repeat ? event->SecondsDelay : 0;
    } else if (const auto* time = dynamic_cast<const TimeNotificationSchedule*>(schedule)) {
        // The time of day is local. At 20:00 a schedule for 09:00 has passed today and moves to
        // tomorrow; one for 21:00 stays today. The conversion to UTC comes last, after the
        // comparison in local time.
        DateTime fire = now.Date() + time->Time;
        if (fire < now)
            fire = fire + TimeSpan::FromSeconds(24 * 3600);
        notification.FireTime = fire.ToUniversalTime().ToUnixSeconds();
        notification.RepeatInterval = time->Repeat ? 24 * 3600 : 0;
    } else {
        return;
    }
    m_Phone.Send(std::move(notification));
    m_Logger.Information(Format("Scheduled notification with id {0}", id));
    OnNotificationScheduled.SafeInvoke(id);
}

std::optional<LastNotification> AndroidNotificationSender::GetLastNotification() const
{
    const auto intent = m_Phone.OpeningIntent();
    if (!intent)
        return std::nullopt;
    m_Logger.Information(Format("Last Received Notification: {0}, data: {1}", intent->Id, intent->IntentData));
    return LastNotification{
        .Id = ToText(intent->Id), .Data = intent->IntentData, .Title = intent->Title, .Body = intent->Text};
}

} // namespace Kestrel::Platform::LocalNotifications
