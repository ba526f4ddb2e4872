#pragma once

#include <string>

namespace Kestrel::Platform::LocalNotifications {

class ILocalNotificationsService {
public:
    virtual ~ILocalNotificationsService() = default;

    /// Schedules the notification that is configured for this event.
    virtual void InvokeEvent(const std::string& eventName) = 0;
    virtual void CancelEvent(const std::string& eventName) = 0;
};

} // namespace Kestrel::Platform::LocalNotifications
