/*
 * Holds the data of the notifications feature: the remote configuration, what is saved for the
 * player, and the analytics events. RECORD ties members to the names used outside the program, so
 * a member can be renamed as long as its quoted name stays. The configuration and the user model
 * also implement interfaces from the platform's notifications library, which lets the service use
 * them without knowing these types.
 */
#pragma once

#include "kestrel/platform/localnotifications/LocalNotificationsTypes.h"
#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"

namespace Kestrel::Template::Features::Notifications {

namespace LocalNotifications = Kestrel::Platform::LocalNotifications;

inline constexpr auto NotificationsRemoteConfigKey = "Notifications";

/// "Notifications".
struct NotificationsRemoteConfig final : LocalNotifications::ILocalNotificationsServiceConfig {
    bool m_ForceRequestPermissions = false;
    std::vector<LocalNotifications::NotificationConfig> m_NotificationConfigs;

    bool ForceRequestPermissions() const override { return m_ForceRequestPermissions; }
    // Returns a reference into this object, so the configuration has to stay alive while the list
    // is in use; NotificationsInitCommand keeps it as a member.
    const std::vector<LocalNotifications::NotificationConfig>& NotificationConfigs() const override
    {
        return m_NotificationConfigs;
    }

    RECORD(As("ForceRequestPermissions", m_ForceRequestPermissions), As("NotificationConfigs", m_NotificationConfigs))
};

/// The permission asked once, and the text variant of each notification; saved only by `SaveData`.
class NotificationsUserModel : public BaseSaveModel<NotificationsUserModel>,
                               public LocalNotifications::ILocalNotificationsSavedData {
public:
    bool PermissionsRequestedOnce() const override { return m_PermissionsRequestedOnce; }
    void SetPermissionsRequestedOnce(bool requested) override { m_PermissionsRequestedOnce = requested; }
    // Hands out the map itself and not a copy: a caller changes it in place and then needs
    // SaveData to keep the change.
    OrderedMap<std::string, int>& NotificationContentProgress() override { return m_NotificationContentProgress; }
    void SaveData() override { Save(); }

    // These names are the keys in the save. With the first one changed, an earlier save would no
    // longer supply its value, and a player already asked would count as never asked.
    RECORD(As("PermissionsRequestedOnce", m_PermissionsRequestedOnce),
        As("NotificationContentProgress", m_NotificationContentProgress))

private:
    bool m_PermissionsRequestedOnce = false;
    OrderedMap<std::string, int> m_NotificationContentProgress;
};

// Sent during analytics' Init when the answer is known, or later when it arrives.
struct NotificationsAnalyticsAuthorizationAction {
    // Static, so it names the event and is not among the recorded fields.
    static constexpr std::string_view EventName = "notifications_authorization";
    bool NotificationsEnabled = false;

    RECORD(As("notifications_enabled", NotificationsEnabled))
};

struct NotificationsAnalyticsScheduledAction {
    static constexpr std::string_view EventName = "notifications_scheduled";
    int NotificationId = 0;

    RECORD(As("notification_id", NotificationId))
};

struct NotificationsAnalyticsAppOpenAction {
    static constexpr std::string_view EventName = "notifications_app_open";
    // Text here, taken from the opened notification, while the scheduled event sends an int under
    // the same notification_id. Whoever joins the two events has to convert one of them.
    std::string NotificationId;
    std::string NotificationTitle;
    std::string NotificationBody;
    std::string NotificationData;

    RECORD(As("notification_id", NotificationId), As("notification_title", NotificationTitle),
        As("notification_body", NotificationBody), As("notification_data", NotificationData))
};

} // namespace Kestrel::Template::Features::Notifications
