/*
 * Stands in for the notifications service with fixed answers: no permission requested, no result,
 * no opened notification. Calls leave no state behind, and neither event is raised here.
 */
#pragma once

#include "kestrel/platform/localnotifications/ILocalNotificationsService.h"

namespace Kestrel::Platform::LocalNotifications {

/// Schedules nothing: for rule tests of the features that invoke events.
class EmptyLocalNotificationsService : public ILocalNotificationsService {
public:
    AuthorizationResult GetAuthorizationResult() const override { return AuthorizationResult::NotDetermined; }
    std::optional<LastNotification> DataFromOpenedNotification() const override { return std::nullopt; }
    // The arguments are ignored, so the saved data stays as the caller left it.
    Task<> Init(const ILocalNotificationsServiceSettings&, const ILocalNotificationsServiceConfig&,
        ILocalNotificationsSavedData&) override
    {
        return {};
    }
    Task<> ManualRequestPermissions() override { return {}; }
    bool IsPermissionsRequested() const override { return false; }
    void InvokeEvent(const std::string&) override {}
    void CancelEvent(const std::string&) override {}
};

} // namespace Kestrel::Platform::LocalNotifications
