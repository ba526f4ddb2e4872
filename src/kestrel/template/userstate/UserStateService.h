/*
 * Declares the service that moves the player between game states, the record it keeps on the
 * device and a narrow interface to it. Init comes first, as it initialises the server client and
 * deals with sign-ins left over from an earlier run. The public load and sign-in calls then pass
 * through RunLoad, RunBody, one of three bodies and Finish, and m_Progress shows the run to
 * callers while it lasts.
 */
#pragma once

#include "kestrel/platform/reinitialization/IReinitializationService.h"
#include "kestrel/platform/socialauthentication/ISocialAuthenticationService.h"
#include "kestrel/platform/synchronization/ISynchronizationService.h"
#include "kestrel/template/configs/IConfigService.h"
#include "kestrel/template/configs/IConfigServiceUpdater.h"
#include "kestrel/template/internetconnection/IInternetConnectionService.h"
#include "kestrel/template/userstate/IUserStateService.h"
#include "kestrel/template/userstate/UserStateRemoteConfig.h"
#include "kestrel/template/userstate/UserStateSaveModelObserver.h"
#include "kestrel/template/userstate/UserStateServer.h"

#include <set>

namespace Kestrel::Template::UserState {

namespace UserStateConstants {
// GetRemoteConfig looks its settings up under this key, so it has to match the key in the
// configuration data.
inline constexpr std::string_view RemoteConfigKey = "UserStateSettings";
namespace Errors {
inline constexpr std::string_view NullSyncResult = "Sync result is null";
// Also reported for an empty id, not just a missing one. A sign-in into a network uses the
// separate text below, which tells the two cases apart.
inline constexpr std::string_view ServerIdNull = "ServerId is null";
inline constexpr std::string_view RejectedSync = "Problem with synchronization";
inline constexpr std::string_view ServerIdNullAfterAuthorization = "ServerId is null after authorization";
inline constexpr std::string_view LoadRunning = "Another load of the player's state is running";
} // namespace Errors
} // namespace UserStateConstants

/// The sign-ins whose player-state operation has not ended, and whether the player ever connected a network.
/// It stays on the device.
class UserStateServiceStorage final : public BaseSaveModel<UserStateServiceStorage> {
public:
    // Returns the set itself for changing in place. A change lasts beyond this run only if
    // SaveStorage follows, as in RecordUnfinished and RemoveUnfinished.
    std::set<std::string>& UnfinishedNetworkSignIns() { return m_UnfinishedNetworkSignIns; }
    bool HasEverConnectedToNetwork() const { return m_HasEverConnectedToNetwork; }
    void SetHasEverConnectedToNetwork(bool value) { m_HasEverConnectedToNetwork = value; }
    void SaveStorage() { Save(); }
    // The record describes this device. Carried to another one, it would make Init there log out
    // over a sign-in that never ran on it.
    bool CanBeSynced() const override { return false; }

    RECORD(m_UnfinishedNetworkSignIns, m_HasEverConnectedToNetwork)

private:
    std::set<std::string> m_UnfinishedNetworkSignIns;
    bool m_HasEverConnectedToNetwork = false;
};

/// For the other player-state services.
class IUserStateServiceInternal {
public:
    virtual ~IUserStateServiceInternal() = default;

    virtual UserStateRemoteConfig GetRemoteConfig() const = 0;
    // The same object the service works with, so a log-out through it also affects the next load
    // or save.
    virtual IUserStateServer& GetServer() = 0;
};

// Load brings the state stored under the id to the device; Save stores the device's progress under
// it. Finish may turn a Save into a Load.
enum class StateUpdateType { Load = 0, Save = 1 };

// m_Progress is tested and set without a lock, so calls are expected from one thread.
class UserStateService final : public Owner, public IUserStateService, public IUserStateServiceInternal {
public:
    UserStateService(Logger logger, std::shared_ptr<UserStateServiceStorage> storage, IUserStateServer& server,
        Platform::Reinitialization::IReinitializationService& reinitialization,
        Platform::Synchronization::ISynchronizationServiceExtended& synchronization,
        IUserStateSaveModelObserver& observer,
        Platform::SocialAuthentication::ISocialAuthenticationServiceExtended& social, Configs::IConfigService& config,
        Configs::IConfigServiceUpdater& configUpdater,
        Features::InternetConnection::IInternetConnectionService& internet);

    bool HasEverConnectedToNetwork() const override { return m_Storage->HasEverConnectedToNetwork(); }
    void Init() override;
    // Sends no request. The server client falls back on the player's own user id, so a non-empty
    // answer does not prove an authorisation.
    std::string GetGameStateIdFromServer() const override { return m_Server.GameStateId(); }
    Task<UserStateModificationResult> SignInIntoNetwork(std::string network) override;
    Task<UserStateModificationResult> SignOutFromNetwork(std::string network) override;
    Task<UserStateModificationResult> SaveUserState() override;
    Task<UserStateModificationResult> LoadUserState() override;
    Task<UserStateModificationResult> LoadCustomUserState(std::string stateId) override;
    // Null while no load is running. A pointer taken during a run stays valid after it and keeps
    // the last step.
    UserStateLoadProgressPtr UserStateLoadProgress() const override { return m_Progress; }

    UserStateRemoteConfig GetRemoteConfig() const override;
    IUserStateServer& GetServer() override { return m_Server; }

private:
    // One object per run. The service writes the fields directly, while callers get only the
    // reading interface.
    class LoadProgress final : public IUserStateLoadProgress {
    public:
        UserStateLoadProgressStates State() const override { return m_State; }
        bool StateWillBeLoaded() const override { return m_StateWillBeLoaded; }

        UserStateLoadProgressStates m_State = UserStateLoadProgressStates::None;
        bool m_StateWillBeLoaded = false;
    };
    // A new value needs a case in RunBody; without one the load ends as Failed.
    enum class Body { LoadUserState, LoadCustomUserState, SignInIntoNetwork };
    // When ErrorResult is set, StateId must not be used.
    struct StateIdFromServer {
        std::string StateId;
        std::optional<UserStateModificationResult> ErrorResult;
    };

    std::optional<UserStateModificationResult> RefusalWhileLoading(std::string_view method) const;
    Task<UserStateModificationResult> RunLoad(std::string method, Body body, std::string argument);
    Task<UserStateModificationResult> RunBody(std::shared_ptr<LoadProgress> progress, Body body, std::string argument);
    Task<UserStateModificationResult> LoadBody(std::shared_ptr<LoadProgress> progress);
    Task<UserStateModificationResult> LoadCustomBody(std::shared_ptr<LoadProgress> progress, std::string stateId);
    Task<UserStateModificationResult> SignInBody(std::shared_ptr<LoadProgress> progress, std::string network);
    Task<UserStateModificationResult> Finish(
        std::shared_ptr<LoadProgress> progress, std::string stateId, StateUpdateType type);
    Task<> UpdateConfigs();
    Task<StateIdFromServer> GetStateIdFromServer();
    void Raise(const std::shared_ptr<LoadProgress>& progress, UserStateLoadProgressStates state);
    Task<> SignOutWhenInitialized(std::string network);
    Task<> TrySignOutOfUnfinished(std::string network);
    void RecordUnfinished(const std::string& network);
    void RemoveUnfinished(const std::string& network);

    Logger m_Logger;
    std::shared_ptr<UserStateServiceStorage> m_Storage;
    // This and the other references are not owned, so the objects behind them must outlive the
    // service and its running tasks.
    IUserStateServer& m_Server;
    Platform::Reinitialization::IReinitializationService& m_Reinitialization;
    Platform::Synchronization::ISynchronizationServiceExtended& m_Synchronization;
    IUserStateSaveModelObserver& m_Observer;
    Platform::SocialAuthentication::ISocialAuthenticationServiceExtended& m_Social;
    Configs::IConfigService& m_Config;
    Configs::IConfigServiceUpdater& m_ConfigUpdater;
    Features::InternetConnection::IInternetConnectionService& m_Internet;
    // Set by RunLoad for the length of a run; RefusalWhileLoading takes a non-null value to mean
    // that a load is running.
    std::shared_ptr<LoadProgress> m_Progress;
};

} // namespace Kestrel::Template::UserState
