/*
 * Plays the phone's part for local notifications: it keeps channels, scheduled notifications and
 * the permission in a file and shows what falls due as system notifications. Each operation reads
 * the file anew and writes it back, so changes made by tools count. One `Watch` loop sleeps until
 * the next due time and calls `ShowDue`; `Send` and a permission answer restart it through
 * `Rewatch`. What was shown, and which one was clicked, is kept in memory only.
 */
#include "hosted/notifications/LocalPhoneNotifications.h"

#include "engine/device/AppState.h"
#include "engine/device/HostedFiles.h"
#include "engine/device/SystemNotifications.h"

namespace Hosted::Notifications {
namespace {

constexpr auto StateFile = "phone-notifications.json";
/// The longest the stand-in waits before it looks again: the player may set the wall clock, or a tool the kept state.
constexpr double LongestWaitSeconds = 60;

double Now()
{
    return Time::UtcNow().ToUnixSeconds();
}

} // namespace

PhoneState PhoneState::Read()
{
    return HostedFiles::Read<PhoneState>(StateFile, "LocalPhoneNotifications");
}

void PhoneState::Write() const
{
    HostedFiles::Write(StateFile, *this);
}

LocalPhoneNotifications::LocalPhoneNotifications(IPermissionDialog& dialog) : m_Dialog(dialog)
{
    // What fell due while the game was closed is gone; a repeating one comes again at its next time.
    PhoneState state = PhoneState::Read();
    const double now = Now();
    std::erase_if(state.Scheduled, [now](const PhoneNotification& notification) {
        return notification.FireTime <= now && notification.RepeatInterval <= 0;
    });
    for (PhoneNotification& notification : state.Scheduled) {
        // Ends because the erasure above left no due notification without a positive interval.
        // Fire time 100, interval 60 and now 250 give 160, 220, then 280.
        while (notification.FireTime <= now)
            notification.FireTime += notification.RepeatInterval;
    }
    state.Write();

    SystemNotifications::Current().Clicked.Subscribe(this, [this](std::uint32_t key) {
        // A key that isn't in `m_Shown`, such as that of a cancelled notification, is ignored.
        if (const auto found = m_Shown.find(key); found != m_Shown.end()) {
            m_OpeningIntent = found->second;
            AppState::Current().SetFocused(true);
        }
    });
    Rewatch();
}

bool LocalPhoneNotifications::IsScheduled(int id) const
{
    return std::ranges::count(PhoneState::Read().Scheduled, id, &PhoneNotification::Id) > 0;
}

// The watch needs no restart: if it wakes for the cancelled one, it finds nothing due and sleeps
// again.
void LocalPhoneNotifications::Cancel(int id)
{
    PhoneState state = PhoneState::Read();
    std::erase_if(state.Scheduled, [id](const PhoneNotification& notification) { return notification.Id == id; });
    state.Write();
    std::erase_if(m_Shown, [id](const auto& shown) { return shown.second.Id == id; });
}

std::optional<PhoneChannel> LocalPhoneNotifications::GetChannel(const std::string& id) const
{
    const PhoneState state = PhoneState::Read();
    const auto found = std::ranges::find(state.Channels, id, &PhoneChannel::Id);
    return found == state.Channels.end() ? std::nullopt : std::make_optional(*found);
}

void LocalPhoneNotifications::RegisterChannel(PhoneChannel channel)
{
    PhoneState state = PhoneState::Read();
    std::erase_if(state.Channels, [&](const PhoneChannel& kept) { return kept.Id == channel.Id; });
    state.Channels.push_back(std::move(channel));
    state.Write();
}

void LocalPhoneNotifications::Send(PhoneNotification notification)
{
    PhoneState state = PhoneState::Read();
    // A notification of the same id is replaced, so an id is scheduled at most once through here.
    std::erase_if(state.Scheduled, [&](const PhoneNotification& kept) { return kept.Id == notification.Id; });
    state.Scheduled.push_back(std::move(notification));
    state.Write();
    // The watch may be asleep until a later time than the new notification's.
    Rewatch();
}

void LocalPhoneNotifications::RequestPermission()
{
    // Set before the answer is awaited, so that `RequestStatus` reports the pending request at
    // once.
    m_Status = PermissionStatus::RequestPending;
    Answer();
}

Task<> LocalPhoneNotifications::Answer()
{
    // A phone answers on a later frame, and asks only once.
    co_await Wait::Frames(1);
    PhoneState state = PhoneState::Read();
    // A permission already decided is kept and only reported again, without a dialog.
    if (state.Permission == PermissionStatus::NotRequested || state.Permission == PermissionStatus::RequestPending) {
        // Leaves `m_Status` pending: this phone never answers.
        if (state.Answer == "RequestPending")
            co_return;
        if (state.Answer == "Ask" || state.Answer.empty()) {
            const bool allowed = co_await m_Dialog.Ask();
            // Other calls may have written the state while the dialog was open; writing the older
            // copy would lose, for example, a notification sent meanwhile.
            state = PhoneState::Read();
            state.Permission = allowed ? PermissionStatus::Allowed : PermissionStatus::Denied;
        } else {
            state.Permission = FromJson<PermissionStatus>(Json(state.Answer));
        }
        state.Write();
    }
    m_Status = state.Permission;
    // Until now the watch slept its longest wait, as it disregards the schedule without
    // permission.
    Rewatch();
}

// A notification due in 12 seconds gives 12, one due in 90 gives 60, and one overdue gives 0, not
// a negative wait.
double LocalPhoneNotifications::SecondsToNextDue()
{
    const PhoneState state = PhoneState::Read();
    double seconds = LongestWaitSeconds;
    if (state.Permission == PermissionStatus::Allowed) {
        const double now = Now();
        for (const PhoneNotification& notification : state.Scheduled)
            seconds = std::min(seconds, std::max(notification.FireTime - now, 0.0));
    }
    return seconds;
}

void LocalPhoneNotifications::Rewatch()
{
    // The old loop is cancelled so that two never run at once, and the source is replaced because
    // a token of the cancelled one would end the new loop too.
    m_Watching.Cancel();
    m_Watching = {};
    Watch(m_Watching.Token());
}

Task<> LocalPhoneNotifications::Watch(CancellationToken token)
{
    for (;;) {
        co_await Wait::RealSeconds(SecondsToNextDue(), token);
        ShowDue();
    }
}

// Without permission nothing is shown or dropped, so notifications wait in the schedule. With
// `all`, those not yet due are shown as well: a single one is then removed, a repeating one keeps
// its future time.
void LocalPhoneNotifications::ShowDue(bool all)
{
    PhoneState state = PhoneState::Read();
    if (state.Permission != PermissionStatus::Allowed)
        return;
    const double now = Now();
    bool changed = false;
    for (auto due = state.Scheduled.begin(); due != state.Scheduled.end();) {
        if (!all && due->FireTime > now) {
            ++due;
            continue;
        }
        // The copy is taken before the fire time moves on, so a click's opening intent has the
        // time for which it was shown.
        m_Shown[SystemNotifications::Current().Show(due->Title, due->Text)] = *due;
        changed = true;
        if (due->RepeatInterval > 0) {
            // Missed repeats are shown once, not one by one: fire time 100, interval 60 and now
            // 230 show one and go on to 280.
            while (due->FireTime <= now)
                due->FireTime += due->RepeatInterval;
            ++due;
        } else {
            due = state.Scheduled.erase(due);
        }
    }
    if (changed)
        state.Write();
}

} // namespace Hosted::Notifications
