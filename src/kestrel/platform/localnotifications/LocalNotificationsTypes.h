#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Platform::LocalNotifications {

enum class PlatformType { None = 0, All = 1, Android = 2, IOS = 3 };
enum class AuthorizationResult { NotDetermined = 0, Granted = 1, Denied = 2 };

struct NotificationContent {
    std::string Title;
    std::string Body;
    std::string Subtitle;
    std::string AndroidSmallIcon;
    std::string AndroidLargeIcon;
    std::string Data;

    RECORD(Title, Body, Subtitle, AndroidSmallIcon, AndroidLargeIcon, Data)
};

/// What joins the two kinds of schedule; a configuration names its kind in "$type".
class INotificationSchedule {
public:
    virtual ~INotificationSchedule() = default;
};

/// Seconds after a game event, and again every as many seconds when it repeats.
struct EventNotificationSchedule : INotificationSchedule {
    static constexpr auto TypeName =
        "Kestrel.Platform.LocalNotifications.EventNotificationSchedule, Kestrel.Platform.LocalNotifications";
    std::string EventName;
    int SecondsDelay = 0;
    bool Repeat = false;

    RECORD(EventName, SecondsDelay, Repeat)
};

/// A local time of day, and every day when it repeats.
struct TimeNotificationSchedule : INotificationSchedule {
    static constexpr auto TypeName =
        "Kestrel.Platform.LocalNotifications.TimeNotificationSchedule, Kestrel.Platform.LocalNotifications";
    TimeSpan Time;
    bool Repeat = false;

    RECORD(Time, Repeat)
};

/// Reads and writes a schedule with its "$type"; an unknown or missing one makes the whole text unreadable.
struct NotificationScheduleConverter {
    static Json Write(const std::shared_ptr<INotificationSchedule>& schedule);
    static void Read(const Json& json, std::shared_ptr<INotificationSchedule>& schedule);
};

struct NotificationConfig {
    PlatformType Platform = PlatformType::All;
    int Id = 0;
    std::optional<std::string> Channel;
    std::vector<NotificationContent> NotificationContents;
    std::shared_ptr<INotificationSchedule> NotificationSchedule;

    RECORD(Platform, Id, Channel, NotificationContents,
        With<NotificationScheduleConverter>("NotificationSchedule", NotificationSchedule))
};

/// The notification that opened the game.
struct LastNotification {
    std::string Id;
    std::string Data;
    std::string Title;
    std::string Body;
};

class ILocalNotificationsServiceSettings {
public:
    virtual ~ILocalNotificationsServiceSettings() = default;

    virtual bool RequestPermissionsDuringInitialization() const = 0;
};

class ILocalNotificationsServiceConfig {
public:
    virtual ~ILocalNotificationsServiceConfig() = default;

    virtual bool ForceRequestPermissions() const = 0;
    virtual const std::vector<NotificationConfig>& NotificationConfigs() const = 0;
};

class ILocalNotificationsSavedData {
public:
    virtual ~ILocalNotificationsSavedData() = default;

    virtual bool PermissionsRequestedOnce() const = 0;
    virtual void SetPermissionsRequestedOnce(bool requested) = 0;
    /// The text variant used last, by notification id.
    virtual OrderedMap<std::string, int>& NotificationContentProgress() = 0;
    virtual void SaveData() = 0;
};

class NotificationsSettings final : public ILocalNotificationsServiceSettings {
public:
    explicit NotificationsSettings(bool requestDuringInitialization) : m_Request(requestDuringInitialization) {}

    bool RequestPermissionsDuringInitialization() const override { return m_Request; }

private:
    bool m_Request;
};

/// "Configs/Notifications/NotificationsSettingsAsset".
struct NotificationsSettingsAsset {
    static constexpr auto Path = "Configs/Notifications/NotificationsSettingsAsset";

    bool m_IosRequestPermissionsDuringInitialization = true;
    bool m_AndroidRequestPermissionsDuringInitialization = true;
    bool m_OtherRequestPermissionsDuringInitialization = true;

    /// Throws when the asset is missing.
    static NotificationsSettingsAsset Load();
    /// The game counts as Android.
    NotificationsSettings ToSettings() const
    {
        return NotificationsSettings(m_AndroidRequestPermissionsDuringInitialization);
    }

    RECORD(m_IosRequestPermissionsDuringInitialization, m_AndroidRequestPermissionsDuringInitialization,
        m_OtherRequestPermissionsDuringInitialization)
};

} // namespace Kestrel::Platform::LocalNotifications
