#pragma once

#include "engine/core/Core.h"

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

    bool IsSuccess() const { return Status == UserStateModificationStatus::Success; }
};

/// Saves the player's progress to the cloud and loads it back, by the account of a social network or by the player's
/// own state id. Connecting a network goes through here, because the saved state follows the account.
class IUserStateService {
public:
    virtual ~IUserStateService() = default;

    virtual bool HasEverConnectedToNetwork() const = 0;
    /// Signs into the network (skipped when already signed in), then authorises on the server and loads that
    /// account's state. Canceled when the player gave up; NotAuthorizedInNetwork, with its message, when the network
    /// refused.
    virtual Task<UserStateModificationResult> SignInIntoNetwork(std::string network) = 0;
    virtual Task<UserStateModificationResult> SignOutFromNetwork(std::string network) = 0;
    virtual Task<UserStateModificationResult> SaveUserState() = 0;
    virtual Task<UserStateModificationResult> LoadUserState() = 0;
    virtual Task<UserStateModificationResult> LoadCustomUserState(std::string stateId) = 0;
};

} // namespace Kestrel::Template::UserState
