#pragma once

#include "engine/core/Core.h"

namespace Features::FirebaseAuthorization {

/// Signs the level designers' tools in to the hosted services, once, with their own client: the player's backend
/// user and cloud saves never see it.
class IFirebaseAuthorizationService {
public:
    virtual ~IFirebaseAuthorizationService() = default;

    virtual bool IsAuthorized() const = 0;
    /// With the editor account. False, at once, when signed in already.
    virtual Task<bool> AuthorizeByEmail() = 0;
    /// With a custom token of the hosted accounts.
    virtual Task<bool> AuthorizeWithToken(std::string token) = 0;
};

struct FirebaseAuthorizationConstants {
    /// The editor account's address and password: settings, never logged or shown.
    static std::string AuthEmail();
    static std::string AuthPassword();
};

} // namespace Features::FirebaseAuthorization
