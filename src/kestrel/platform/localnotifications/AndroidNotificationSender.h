#pragma once

#include "engine/core/Log.h"
#include "hosted/notifications/IPhoneNotifications.h"
#include "kestrel/platform/localization/ILocalizationService.h"
#include "kestrel/platform/localnotifications/INotificationSender.h"
#include "kestrel/platform/localnotifications/LocalNotificationsService.h"

namespace Kestrel::Platform::LocalNotifications {

/// Schedules on the phone: each notification on its channel, at its time, with its repeat.
class AndroidNotificationSender final : public INotificationSender, public Owner {
public:
    /// Gives the text of a name in the player's language, and empty for anything else.
    using TextResolver = std::function<std::string(const std::string&)>;

    AndroidNotificationSender(Hosted::Notifications::IPhoneNotifications& phone, TextResolver texts, Logger logger)
        : m_Phone(phone), m_Texts(std::move(texts)), m_Logger(std::move(logger))
    {
    }

    AuthorizationResult GetAuthorizationResult() const override { return m_Result; }
    Task<> Init() override;
    void AddNotification(int id, const std::string& channel, const NotificationContent& content,
        const INotificationSchedule* schedule) override;
    void RemoveNotification(int id) override { m_Phone.Cancel(id); }
    std::optional<LastNotification> GetLastNotification() const override;

    /// On every gain of focus: the notification that opened the game is taken off, which ends its repetition.
    void FocusGained();

private:
    std::string GetChannel(const std::string& channelId);
    /// A title or body that names a text of the game is shown in the player's language.
    std::string Localized(const std::string& text) const;

    Hosted::Notifications::IPhoneNotifications& m_Phone;
    TextResolver m_Texts;
    Logger m_Logger;
    AuthorizationResult m_Result = AuthorizationResult::NotDetermined;
};

class AndroidNotificationSenderFactory final : public INotificationSenderFactory {
public:
    AndroidNotificationSenderFactory(Hosted::Notifications::IPhoneNotifications& phone,
        const Localization::ILocalizationService& texts, Logger logger)
        : m_Phone(phone), m_Texts(texts), m_Logger(std::move(logger))
    {
    }

    std::shared_ptr<INotificationSender> CreateSender() override
    {
        return std::make_shared<AndroidNotificationSender>(
            m_Phone, [this](const std::string& name) { return m_Texts.GetText(name); }, m_Logger);
    }

private:
    Hosted::Notifications::IPhoneNotifications& m_Phone;
    const Localization::ILocalizationService& m_Texts;
    Logger m_Logger;
};

} // namespace Kestrel::Platform::LocalNotifications
