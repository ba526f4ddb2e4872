#pragma once

#include "engine/core/Core.h"

/// The backend's authentication: a device signs in with a custom token that a trusted server issued, and is then
/// its user until it signs out. The device keeps its user in "backend-user.json" beside the persistent folder.
namespace Hosted::Backend {

inline constexpr std::string_view AuthAddress = "https://auth.wayfarer.invalid/";

struct BackendUser {
    std::string UserId;
    /// Proves the user to the backend's other services. Secret.
    std::string IdToken;

    RECORD(UserId, IdToken)
};

class BackendAuth : public Owner {
public:
    static BackendAuth& Current();

    /// None while signed out.
    std::optional<BackendUser> CurrentUser();
    /// Throws, with the backend's reason, when the token is unknown, used or expired.
    Task<BackendUser> SignInWithCustomToken(std::string token);
    void SignOut();

private:
    std::optional<std::optional<BackendUser>> m_User;
};

/// For the trusted servers: a token that signs in as `userId` once, within a minute.
std::string IssueCustomToken(const std::string& userId);
/// The user whose id token this is; none for an unknown one.
std::optional<std::string> UserOfIdToken(const std::string& idToken);

/// Answers at `AuthAddress` until the run ends.
void Serve();

} // namespace Hosted::Backend
