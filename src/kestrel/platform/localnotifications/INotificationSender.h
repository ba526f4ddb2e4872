#pragma once

#include "kestrel/platform/localnotifications/LocalNotificationsTypes.h"

namespace Kestrel::Platform::LocalNotifications {

/// What schedules notifications on one platform.
class INotificationSender {
public:
    virtual ~INotificationSender() = default;

    // Subscribe before Init, which may raise this before it returns, as the dummy below does.
    Event<AuthorizationResult> OnAuthorizationResult;
    Event<int> OnNotificationScheduled;

    virtual AuthorizationResult GetAuthorizationResult() const = 0;
    /// Asks for the permission.
    virtual Task<> Init() = 0;
    // The schedule's concrete type decides when the notification fires.
    virtual void AddNotification(int id, const std::string& channel, const NotificationContent& content,
        const INotificationSchedule* schedule) = 0;
    virtual void RemoveNotification(int id) = 0;
    virtual std::optional<LastNotification> GetLastNotification() const = 0;
};

/// For platforms without notifications: everything is allowed, and nothing is shown.
class DummyNotificationSender final : public INotificationSender {
public:
    AuthorizationResult GetAuthorizationResult() const override { return m_Result; }
    Task<> Init() override
    {
        // Set before the event, so a listener that asks GetAuthorizationResult already gets
        // Granted.
        m_Result = AuthorizationResult::Granted;
        OnAuthorizationResult.SafeInvoke(m_Result);
        return {};
    }
    void AddNotification(int, const std::string&, const NotificationContent&, const INotificationSchedule*) override
    {
        OnNotificationScheduled.SafeInvoke(0);
    }
    void RemoveNotification(int) override {}
    std::optional<LastNotification> GetLastNotification() const override { return std::nullopt; }

private:
    AuthorizationResult m_Result = AuthorizationResult::NotDetermined;
};

} // namespace Kestrel::Platform::LocalNotifications
