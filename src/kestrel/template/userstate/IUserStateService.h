#pragma once

#include "kestrel/platform/synchronization/SynchronizationResult.h"

namespace Kestrel::Template::UserState {

enum class UserStateModificationStatus {
    Success = 0,
    NoInternet = 1,
    Canceled = 2,
    NotAuthorizedInNetwork = 3,
    NotAuthorizedOnServer = 4,
    RejectedSynchronization = 5,
    Failed = 6,
};

/// The outcome of an operation on the player's state.
struct UserStateModificationResult {
    UserStateModificationStatus Status = UserStateModificationStatus::Failed;
    /// This service's or the server's error text.
    std::string Error;
    /// The synchronisation's own, when a save or load ran.
    std::optional<Platform::Synchronization::SynchronizationResult> SynchronizationResult;

    bool IsSuccess() const { return Status == UserStateModificationStatus::Success; }
    /// "[Status: Success, SyncStatus: <null>]", with the errors where there are any.
    std::string ToString() const;
};

/// The steps of one load, in the order they are raised.
enum class UserStateLoadProgressStates {
    None = 0,
    ProcessStarted = 1,
    NetworkAuthStarted = 2,
    NetworkAuthFinished = 3,
    ServerAuthStarted = 4,
    ServerAuthFinished = 5,
    StateProcessingStarted = 6,
    StateProcessingFinished = 7,
    ReinitializationStarted = 8,
    ReinitializationFinished = 9,
    DelayAfterReinitializationStarted = 10,
    DelayAfterReinitializationFinished = 11,
    UpdateConfigsStarted = 12,
    UpdateConfigsFinished = 13,
    ProcessFinished = 14,
};

/// One load operation; the same object at each of its steps.
class IUserStateLoadProgress {
public:
    virtual ~IUserStateLoadProgress() = default;

    virtual UserStateLoadProgressStates State() const = 0;
    /// The cloud state will replace the local progress, and the game will be reinitialised.
    virtual bool StateWillBeLoaded() const = 0;
};

using UserStateLoadProgressPtr = std::shared_ptr<const IUserStateLoadProgress>;

/// Saves the player's progress to the cloud and loads it back, by the account of a social network or by the player's
/// own state id. Connecting a network goes through here, because the saved state follows the account.
class IUserStateService {
public:
    virtual ~IUserStateService() = default;

    Event<UserStateLoadProgressPtr> UserStateLoadProgressChanged;

    virtual bool HasEverConnectedToNetwork() const = 0;
    virtual void Init() = 0;
    /// The state id that the server gave last, else the player's own user id.
    virtual std::string GetGameStateIdFromServer() const = 0;
    /// Signs into the network (skipped when already signed in), then authorises on the server: the account's own
    /// state is loaded, or the local one saved under it. Canceled when the player gave up; NotAuthorizedInNetwork,
    /// with its message, when the network refused.
    virtual Task<UserStateModificationResult> SignInIntoNetwork(std::string network) = 0;
    virtual Task<UserStateModificationResult> SignOutFromNetwork(std::string network) = 0;
    virtual Task<UserStateModificationResult> SaveUserState() = 0;
    virtual Task<UserStateModificationResult> LoadUserState() = 0;
    virtual Task<UserStateModificationResult> LoadCustomUserState(std::string stateId) = 0;
    /// The load that runs now; null when none does.
    virtual UserStateLoadProgressPtr UserStateLoadProgress() const = 0;
};

} // namespace Kestrel::Template::UserState
