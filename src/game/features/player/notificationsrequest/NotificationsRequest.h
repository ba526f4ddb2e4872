/*
 * Asks for the notification permission once the player is far enough, and keeps trying until a
 * request has been made. The service holds the decision: it caches the configured level, tries
 * once in its own `Init`, and ignores calls while a request is running or after one was made. The
 * system only repeats the call whenever a board is prepared, which is how a level gained during
 * play comes to count. Both are bound and started by the init command.
 */
#pragma once

#include "game/features/board/mahjonggameview/IMahjongGameViewSystem.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"
#include "kestrel/platform/localnotifications/ILocalNotificationsService.h"
#include "kestrel/template/configs/IConfigService.h"

namespace Features::NotificationsRequest {

/// "NotificationsPopupAccess".
struct NotificationsRequestRemoteConfigs {
    // With the default of 0, a player at level 0 or above already qualifies.
    int MinLevel = 0;

    RECORD(MinLevel)
};

class INotificationsRequestService {
public:
    virtual ~INotificationsRequestService() = default;

    virtual void Init() = 0;
    // Can be called as often as wanted. With `MinLevel` 5, a call at level 4 does nothing and the
    // first one at level 5 asks.
    virtual void TryRequestNotificationsPermission() = 0;
};

/// Asks for the notification permission once the player's level reaches the configured one.
class NotificationsRequestService final : public INotificationsRequestService, public Owner {
public:
    static constexpr auto RemoteConfigKey = "NotificationsPopupAccess";

    NotificationsRequestService(Kestrel::Template::Configs::IConfigService& config,
        UserProgress::IUserProgressService& progress,
        Kestrel::Platform::LocalNotifications::ILocalNotificationsService& notifications)
        : m_Config(config), m_Progress(progress), m_Notifications(notifications)
    {
    }

    // Reads the configuration before the first try; with the order reversed, the default level of
    // 0 would decide. A later configuration update only refreshes the cached level, and the next
    // prepared board acts on it.
    void Init() override;
    void TryRequestNotificationsPermission() override;

private:
    void ReadConfig();

    Kestrel::Template::Configs::IConfigService& m_Config;
    UserProgress::IUserProgressService& m_Progress;
    Kestrel::Platform::LocalNotifications::ILocalNotificationsService& m_Notifications;
    // A copy, replaced as a whole on every read.
    NotificationsRequestRemoteConfigs m_CachedRemoteConfigs;
    /// The request on its way: the player may still be answering its dialog.
    std::optional<Task<>> m_Request;
};

class INotificationsRequestSystem {
public:
    virtual ~INotificationsRequestSystem() = default;

    virtual void Init() = 0;
};

/// Tries again each time a level's board is ready.
class NotificationsRequestSystem final : public INotificationsRequestSystem, public Owner {
public:
    NotificationsRequestSystem(INotificationsRequestService& service, MahjongGameView::IMahjongGameViewSystem& board)
        : m_Service(service), m_Board(board)
    {
    }

    void Init() override
    {
        // The service reads the level anew on each call, so nothing has to be passed along.
        m_Board.LevelPrepared.Subscribe(this, [this] { m_Service.TryRequestNotificationsPermission(); });
    }

private:
    INotificationsRequestService& m_Service;
    MahjongGameView::IMahjongGameViewSystem& m_Board;
};

class NotificationsRequestInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override
    {
        Bind<INotificationsRequestService>().To<NotificationsRequestService>();
        Bind<INotificationsRequestSystem>().To<NotificationsRequestSystem>();
    }
    Task<> InitServices() override
    {
        // The first request can already go out here, before any board is prepared.
        Resolve<INotificationsRequestService>().Init();
        return {};
    }
    Task<> InitSystems() override
    {
        Resolve<INotificationsRequestSystem>().Init();
        return {};
    }
};

} // namespace Features::NotificationsRequest
