/*
 * Leads both ways of signing in through one private Authorize, which tells them apart by whether
 * the token is empty, and keeps the outcome in a flag that starts false and is never cleared here.
 */
#pragma once

#include "game/editor/firebaseauthorization/IFirebaseAuthorizationService.h"

namespace Features::FirebaseAuthorization {

class FirebaseAuthorizationService final : public Owner, public IFirebaseAuthorizationService {
public:
    explicit FirebaseAuthorizationService(Logger logger) : m_Logger(std::move(logger)) {}

    bool IsAuthorized() const override { return m_IsAuthorized; }
    Task<bool> AuthorizeByEmail() override { return Authorize({}); }
    Task<bool> AuthorizeWithToken(std::string token) override { return Authorize(std::move(token)); }

private:
    Task<bool> Authorize(std::string token);

    Logger m_Logger;
    bool m_IsAuthorized = false;
};

} // namespace Features::FirebaseAuthorization
