/*
 * Signs the tools' own account client in, by email or by token, and turns an Exception on the way
 * into false. The flag is set only after a success: later calls then return without a request,
 * while a failure leaves the next call free to try again.
 */
#include "game/editor/firebaseauthorization/FirebaseAuthorizationService.h"

#include "engine/device/Settings.h"
#include "hosted/backend/EmailAccounts.h"

#include <cstdio>

namespace Features::FirebaseAuthorization {

std::string FirebaseAuthorizationConstants::AuthEmail()
{
    return Settings::Get("EDITOR_EMAIL", Hosted::Backend::EditorAccountEmail);
}

std::string FirebaseAuthorizationConstants::AuthPassword()
{
    return Settings::Get("EDITOR_PASSWORD", Hosted::Backend::EditorAccountPassword);
}

Task<bool> FirebaseAuthorizationService::Authorize(std::string token)
{
    // False also stands for a failed attempt; IsAuthorized tells the two apart.
    if (m_IsAuthorized)
        co_return false;
    auto& accounts = Hosted::Backend::EditorAccounts();
    accounts.SignOut();
    try {
        // AuthorizeByEmail passes an empty token to choose this branch.
        const auto user = token.empty()
            ? co_await accounts.SignInWithEmailAndPassword(
                  FirebaseAuthorizationConstants::AuthEmail(), FirebaseAuthorizationConstants::AuthPassword())
            : co_await accounts.SignInWithCustomToken(std::move(token));
        m_Logger.Information("User signed in successfully: {0}", user.Email);
        m_IsAuthorized = true;
        co_return true;
    } catch (const Exception& error) {
        std::fputs((std::string(error.what()) + "\n").c_str(), stdout);
        std::fflush(stdout);
        m_Logger.Warning("The tools could not sign in: {0}", std::string(error.what()));
        co_return false;
    }
}

} // namespace Features::FirebaseAuthorization
