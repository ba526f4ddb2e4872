#pragma once

#include "engine/core/Core.h"

namespace Hosted::Notifications {

/// What the phone answers when the game asks to show notifications.
enum class PermissionStatus {
    NotRequested = 0,
    Allowed = 1,
    Denied = 2,
    DeniedDontAskAgain = 3,
    RequestPending = 4,
    NotificationsBlockedForApp = 5,
};

struct PhoneChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    int Importance = 3;

    RECORD(Id, Name, Description, Importance)
};

struct PhoneNotification {
    int Id = 0;
    std::string Channel;
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    std::string IntentData;
    /// Unix seconds.
    double FireTime = 0;
    /// Seconds; 0 when it does not repeat.
    double RepeatInterval = 0;

    RECORD(Id, Channel, Title, Text, SmallIcon, LargeIcon, IntentData, FireTime, RepeatInterval)
};

/// The phone's side of local notifications: channels, scheduled notifications and the permission.
class IPhoneNotifications {
public:
    virtual ~IPhoneNotifications() = default;

    virtual bool IsScheduled(int id) const = 0;
    /// The scheduled one and the one shown.
    virtual void Cancel(int id) = 0;
    virtual std::optional<PhoneChannel> GetChannel(const std::string& id) const = 0;
    virtual void RegisterChannel(PhoneChannel channel) = 0;
    virtual void Send(PhoneNotification notification) = 0;
    /// The notification through which the player opened the game, if any.
    virtual std::optional<PhoneNotification> OpeningIntent() const = 0;
    /// Starts a request; its status is RequestPending until the player or the phone answers.
    virtual void RequestPermission() = 0;
    virtual PermissionStatus RequestStatus() const = 0;
    virtual std::vector<PhoneNotification> Scheduled() const = 0;
};

} // namespace Hosted::Notifications
