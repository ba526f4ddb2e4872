/*
 * Signs the player into or out of a network through the social service alone and turns its answer
 * into a UserStateModificationResult. A player who is already signed in gets Success without a new
 * sign-in.
 */
#include "kestrel/template/userstate/NetworkOnlyUserStateService.h"

namespace Kestrel::Template::UserState {

using Platform::SocialAuthentication::SocialAuthenticationActionStatus;
using Platform::SocialAuthentication::SocialAuthenticationBoolean;

// The name is taken by value, so the coroutine keeps its own copy while it is suspended.
Task<UserStateModificationResult> NetworkOnlyUserStateService::SignInIntoNetwork(std::string network)
{
    // The answer is not a plain bool: whatever is not True goes on to the sign-in.
    if (m_Social.IsNetworkSignedIn(network) == SocialAuthenticationBoolean::True)
        co_return UserStateModificationResult{UserStateModificationStatus::Success, {}};
    const auto result = co_await m_Social.SignIn(network);
    switch (result.NetworkResult.Status) {
    case SocialAuthenticationActionStatus::Successful:
        co_return UserStateModificationResult{UserStateModificationStatus::Success, {}};
    case SocialAuthenticationActionStatus::Canceled:
        co_return UserStateModificationResult{UserStateModificationStatus::Canceled, {}};
    // Leaves the switch for the return below, the only one that carries the network's message.
    case SocialAuthenticationActionStatus::Failed: break;
    }
    co_return UserStateModificationResult{
        UserStateModificationStatus::NotAuthorizedInNetwork, result.NetworkResult.ErrorMessage};
}

Task<UserStateModificationResult> NetworkOnlyUserStateService::SignOutFromNetwork(std::string network)
{
    co_await m_Social.SignOut(network);
    co_return UserStateModificationResult{UserStateModificationStatus::Success, {}};
}

} // namespace Kestrel::Template::UserState
