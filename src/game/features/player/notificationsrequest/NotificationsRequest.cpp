#include "game/features/player/notificationsrequest/NotificationsRequest.h"

namespace Features::NotificationsRequest {

void NotificationsRequestService::Init()
{
    m_Config.ConfigurationDataUpdated.Subscribe(this, &NotificationsRequestService::ReadConfig);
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
    // The service counts a request only once it is answered; a board prepared meanwhile must not ask a second time.
    if (m_Request && !m_Request->IsCompleted())
        return;
    if (m_Progress.GetLevel() >= m_CachedRemoteConfigs.MinLevel)
        m_Request = m_Notifications.ManualRequestPermissions();
}

} // namespace Features::NotificationsRequest
