/*
 * Asks for the permission to send notifications at start, if the player has come far enough.
 */
#include "game/features/notificationsrequest/NotificationsRequest.h"

namespace Features::NotificationsRequest {

void NotificationsRequestService::Init()
{
    m_Config.ConfigurationDataUpdated.Subscribe(this, &NotificationsRequestService::ReadConfig);
    // The settings are read once by hand, before the level check below needs MinLevel; later
    // updates only refresh the cached copy.
    ReadConfig();
    TryRequestNotificationsPermission();
}

void NotificationsRequestService::ReadConfig()
{
    m_CachedRemoteConfigs = m_Config.GetDataOrDefault<NotificationsRequestRemoteConfigs>(RemoteConfigKey);
}

void NotificationsRequestService::TryRequestNotificationsPermission()
{
    if (m_Notifications.IsPermissionsRequested())
        return;
    // The minimum itself is enough: with MinLevel 5, level 5 asks and level 4 doesn't.
    if (m_Progress.GetLevel() >= m_CachedRemoteConfigs.MinLevel)
        m_Notifications.ManualRequestPermissions();
}

} // namespace Features::NotificationsRequest
