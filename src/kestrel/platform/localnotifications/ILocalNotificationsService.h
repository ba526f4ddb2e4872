#pragma once

#include "kestrel/platform/localnotifications/LocalNotificationsTypes.h"

namespace Kestrel::Platform::LocalNotifications {

/// The game's local notifications: those at a time of day, set up with the service, and those that follow a named
/// game event, such as "lives-used", which features invoke and cancel.
class ILocalNotificationsService {
public:
    virtual ~ILocalNotificationsService() = default;

    /// The id of each notification scheduled.
    Event<int> OnNotificationScheduled;
    Event<AuthorizationResult> OnAuthorizationResult;

    virtual AuthorizationResult GetAuthorizationResult() const = 0;
    /// Null while there is none, or no permission was asked for.
    virtual std::optional<LastNotification> DataFromOpenedNotification() const = 0;
    /// Keeps the arguments, which must outlive the service. May wait for the player's answer to the permission.
    virtual Task<> Init(const ILocalNotificationsServiceSettings& settings,
        const ILocalNotificationsServiceConfig& config, ILocalNotificationsSavedData& savedData) = 0;
    virtual Task<> ManualRequestPermissions() = 0;
    /// A permission request has ended in this run.
    virtual bool IsPermissionsRequested() const = 0;
    /// Schedules the notification that is configured for this event.
    virtual void InvokeEvent(const std::string& eventName) = 0;
    virtual void CancelEvent(const std::string& eventName) = 0;
};

} // namespace Kestrel::Platform::LocalNotifications
