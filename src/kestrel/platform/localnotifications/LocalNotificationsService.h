/*
 * Connects game events and configured times to a platform notification sender. Init supplies the
 * settings, the configuration and the saved data, and the sender comes from the factory when the
 * permission is asked for. Init therefore has to come before InvokeEvent and CancelEvent, and an
 * event raised before the permission request schedules nothing.
 */
#pragma once

#include "engine/core/Log.h"
#include "kestrel/platform/localnotifications/ILocalNotificationsService.h"
#include "kestrel/platform/localnotifications/INotificationSender.h"

namespace Kestrel::Platform::LocalNotifications {

/// Makes the sender of the running platform when the permission is asked for.
class INotificationSenderFactory {
public:
    virtual ~INotificationSenderFactory() = default;

    virtual std::shared_ptr<INotificationSender> CreateSender() = 0;
};

class LocalNotificationsService final : public ILocalNotificationsService, public Owner {
public:
    LocalNotificationsService(INotificationSenderFactory& senders, Logger logger)
        : m_Senders(senders), m_Logger(std::move(logger))
    {
    }

    AuthorizationResult GetAuthorizationResult() const override;
    std::optional<LastNotification> DataFromOpenedNotification() const override;
    Task<> Init(const ILocalNotificationsServiceSettings& settings, const ILocalNotificationsServiceConfig& config,
        ILocalNotificationsSavedData& savedData) override;
    Task<> ManualRequestPermissions() override;
    // Answers from this object's own flag, which starts false with every new service; the lasting
    // record is PermissionsRequestedOnce in the saved data.
    bool IsPermissionsRequested() const override { return m_PermissionsRequested; }
    void InvokeEvent(const std::string& eventName) override;
    void CancelEvent(const std::string& eventName) override;

    /// The game counts as Android.
    static bool IsForThisPlatform(PlatformType platform)
    {
        // None and IOS both give false, so a configuration that leaves Platform out still passes,
        // because its default is All.
        return platform == PlatformType::All || platform == PlatformType::Android;
    }

private:
    Task<> Initialize();
    Task<> RequestPermissions();
    void SetupNotifications();
    /// Nothing when the configuration has no text at all.
    const NotificationContent* NextContent(const NotificationConfig& config);
    const NotificationConfig* FindEvent(const std::string& eventName, std::string_view operation) const;

    // Held by reference, so the factory has to outlive the service.
    INotificationSenderFactory& m_Senders;
    Logger m_Logger;
    bool m_Initialized = false;
    bool m_PermissionsRequested = false;
    // These three are plain pointers that own nothing: whatever they point to must stay alive as
    // long as the service uses it.
    const ILocalNotificationsServiceSettings* m_Settings = nullptr;
    const ILocalNotificationsServiceConfig* m_Config = nullptr;
    ILocalNotificationsSavedData* m_SavedData = nullptr;
    std::shared_ptr<INotificationSender> m_Sender;
    /// Keeps the subscriptions to a replaced sender from reaching the service's events twice.
    std::shared_ptr<Owner> m_SenderSubscriptions;
};

} // namespace Kestrel::Platform::LocalNotifications
