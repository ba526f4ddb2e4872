#pragma once

#include "hosted/notifications/IPhoneNotifications.h"

#include <map>

namespace Hosted::Notifications {

/// Where the phone asks the player. True for "Allow".
class IPermissionDialog {
public:
    virtual ~IPermissionDialog() = default;

    virtual Task<bool> Ask() = 0;
};

/// How the stand-in answers, and what it keeps: "phone-notifications.json" in the hosted folder.
struct PhoneState {
    /// "Ask" shows the dialog; a status answers with it, "RequestPending" never answers.
    std::string Answer = "Ask";
    /// The player's answer, kept as a phone keeps it.
    PermissionStatus Permission = PermissionStatus::NotRequested;
    std::vector<PhoneChannel> Channels;
    std::vector<PhoneNotification> Scheduled;

    RECORD(Answer, ByName("Permission", Permission), Channels, Scheduled)

    static PhoneState Read();
    void Write() const;
};

/// The phone's notifications: it keeps channels and schedules, asks for the permission as a phone does, and shows a
/// notification that falls due while the game runs through the desktop, when there is one.
class LocalPhoneNotifications final : public IPhoneNotifications, public Owner {
public:
    explicit LocalPhoneNotifications(IPermissionDialog& dialog);

    bool IsScheduled(int id) const override;
    void Cancel(int id) override;
    std::optional<PhoneChannel> GetChannel(const std::string& id) const override;
    void RegisterChannel(PhoneChannel channel) override;
    void Send(PhoneNotification notification) override;
    std::optional<PhoneNotification> OpeningIntent() const override { return m_OpeningIntent; }
    void RequestPermission() override;
    PermissionStatus RequestStatus() const override { return m_Status; }
    std::vector<PhoneNotification> Scheduled() const override { return PhoneState::Read().Scheduled; }

    /// Shows the due ones now; the console's "Fire now" shows every one.
    void ShowDue(bool all = false);

private:
    Task<> Answer();
    /// Until the next due notification, or a while when none is due; what is scheduled or allowed anew starts it over.
    static double SecondsToNextDue();
    void Rewatch();
    Task<> Watch(CancellationToken token);

    IPermissionDialog& m_Dialog;
    PermissionStatus m_Status = PermissionStatus::NotRequested;
    std::optional<PhoneNotification> m_OpeningIntent;
    /// What the desktop shows, by its key.
    std::map<std::uint32_t, PhoneNotification> m_Shown;
    CancellationTokenSource m_Watching;
};

} // namespace Hosted::Notifications
