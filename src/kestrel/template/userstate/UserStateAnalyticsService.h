/*
 * Declares the reporter of player-state events and the record it keeps between starts. The service
 * is built on the save, automatic-save, synchronisation and sign-in services, and has the
 * analytics manager and the application time at hand. Part of its state is the stored record, and
 * the rest lives in members that begin afresh with each instance. Init has to be called once the
 * object is built, as the constructor only stores what it is given.
 */
#pragma once

#include "kestrel/platform/analytics/IAnalyticsManager.h"
#include "kestrel/platform/apptime/IAppTimeService.h"
#include "kestrel/template/userstate/UserStateAutoSyncService.h"

namespace Kestrel::Template::UserState {

namespace UserStateAnalyticsConstants {
inline constexpr std::string_view NoNetworkSynonym = "auto";
inline constexpr std::string_view NoIdString = "none";
// Negative, so it differs from the 0 at which AvailableChainId starts.
inline constexpr std::int64_t NoChainId = -1;
} // namespace UserStateAnalyticsConstants

/// What the player-state events need across starts; it travels with the player's state.
class UserStateAnalyticsStorage final : public BaseSaveModel<UserStateAnalyticsStorage> {
public:
    bool WasSyncedBeforeNetworks = false;
    std::int64_t LastSyncTime = 0;
    std::int64_t AvailableChainId = 0;

    // The fields are public and plain: assigning one saves nothing until this is called.
    void SaveStorage() { Save(); }

    RECORD(WasSyncedBeforeNetworks, LastSyncTime, AvailableChainId)
};

class IUserStateAnalyticsService {
public:
    virtual ~IUserStateAnalyticsService() = default;
    virtual void Init() = 0;
};

/// Reports sign-ins, automatic saves, loads and a status once a start. Related events share a chain id.
class UserStateAnalyticsService final : public Owner, public IUserStateAnalyticsService {
public:
    // The services are kept as references and must outlive this object; only the storage is shared
    // in ownership.
    UserStateAnalyticsService(std::shared_ptr<UserStateAnalyticsStorage> storage, IUserStateService& userState,
        IUserStateAutoSyncService& autoSync, Platform::Synchronization::ISynchronizationService& synchronization,
        Platform::SocialAuthentication::ISocialAuthenticationService& social,
        Platform::Analytics::IAnalyticsManager& analytics, Platform::AppTime::IAppTimeService& appTime)
        : m_Storage(std::move(storage)),
          m_UserState(userState),
          m_AutoSync(autoSync),
          m_Synchronization(synchronization),
          m_Social(social),
          m_Analytics(analytics),
          m_AppTime(appTime)
    {
    }

    void Init() override;

private:
    Json AvailableIds();
    std::int64_t NextChainId();
    void Send(std::string_view name, Json parameters);
    Task<> ReportStatus();

    std::shared_ptr<UserStateAnalyticsStorage> m_Storage;
    IUserStateService& m_UserState;
    IUserStateAutoSyncService& m_AutoSync;
    Platform::Synchronization::ISynchronizationService& m_Synchronization;
    Platform::SocialAuthentication::ISocialAuthenticationService& m_Social;
    Platform::Analytics::IAnalyticsManager& m_Analytics;
    Platform::AppTime::IAppTimeService& m_AppTime;
    // Held in memory only: a new instance starts at -1 again, whatever AvailableChainId has
    // reached.
    std::int64_t m_SaveChainId = UserStateAnalyticsConstants::NoChainId;
    std::int64_t m_LoadChainId = UserStateAnalyticsConstants::NoChainId;
    // One chain id for each key, so several sign-ins can have their own at the same time.
    std::map<std::string, std::int64_t> m_SignInChainIds;
    std::optional<std::string> m_GameStateId;
    std::optional<std::string> m_PreviousGameStateId;
};

} // namespace Kestrel::Template::UserState
