/*
 * Turns profile events into analytics. At start it reports a registered player's profile, then it
 * listens for opened popups, saves and default registrations. The storage carries the change count
 * and the auto-filled mark between these handlers.
 */
#include "game/features/player/profile/ProfileAnalytics.h"

namespace Features::Profile {

template <class Action>
void ProfileAnalyticsService::SendProfile()
{
    Action action;
    action.ChangeNum = m_Storage.ModificationsCount();
    action.IsAutoFilled = m_Storage.IsAutoFilled();
    action.UserName = m_Profile.GetName();
    action.AvatarId = m_Profile.GetCurrentAvatarId();
    action.BackgroundId = m_Profile.GetCurrentThemeId();
    m_Analytics.Send(action);
}

void ProfileAnalyticsService::Init()
{
    if (m_Profile.IsRegistered()) {
        SendProfile<ProfileStarted>();
        // Cleared only after sending, so one start reports the automatic profile as such and later
        // starts do not.
        if (m_Storage.IsAutoFilled())
            m_Storage.SetIsAutoFilled(false);
    }
    m_System.OnProfilePopupOpened.Subscribe(this, [this](const std::string& place) {
        m_Analytics.Send(ProfilePopupOpenedAction{.PopupName = "ProfilePopup", .PopupGamePlace = place});
    });
    m_System.OnProfileCreationPopupOpened.Subscribe(this, [this](const std::string& place) {
        m_Analytics.Send(ProfilePopupOpenedAction{.PopupName = "ProfileCreationPopup", .PopupGamePlace = place});
    });
    m_Profile.OnProfileSaved.Subscribe(this, [this] {
        // Raised before sending, so the event counts its own save: the first one goes out with 1.
        m_Storage.SetModificationsCount(m_Storage.ModificationsCount() + 1);
        SendProfile<ProfileChanged>();
    });
    // Sends nothing by itself; the mark travels with the next profile event.
    m_Profile.OnProfileRegisteredByDefault.Subscribe(this, [this] { m_Storage.SetIsAutoFilled(true); });
}

} // namespace Features::Profile
