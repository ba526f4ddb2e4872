/*
 * Simulates a Google sign-in by letting the player pick a sample account. SetConfiguration must
 * succeed before SignIn, which reads the stored configuration to decide what the user record
 * reveals; failures reach the caller as exceptions.
 */
#include "hosted/signin/IGoogleSignIn.h"
#include "hosted/signin/SignInSettings.h"

namespace Hosted::SignIn {

void LocalGoogleSignIn::SetConfiguration(GoogleSignInConfiguration configuration)
{
    if (SignInSettings::Read().Fault == SignInFault::FailInit)
        throw InvalidOperationException("The simulated sign-in service is unavailable");
    m_Configuration = std::move(configuration);
}

Task<std::optional<GoogleSignInUser>> LocalGoogleSignIn::SignIn()
{
    // Checked before the chooser opens, so an unconfigured call shows no sheet.
    if (!m_Configuration || m_Configuration->WebClientId.empty())
        throw GoogleSignInException(GoogleSignInStatusCode::DeveloperError, "The sign-in is not configured");
    const ChooserResult chosen = co_await m_Chooser.Choose("Google", {});
    if (chosen.Answer == ChooserAnswer::Cancel)
        throw GoogleSignInException(GoogleSignInStatusCode::Canceled, "The user canceled the sign-in");
    // The test for a missing account also guards the dereferences below.
    if (chosen.Answer == ChooserAnswer::Fail || !chosen.Account)
        throw GoogleSignInException(GoogleSignInStatusCode::InternalError, "The simulated sign-in failed");
    m_SignedIn = true;
    const bool withoutId = SignInSettings::Read().Fault == SignInFault::NoUserId;
    // Details that were not requested stay blank; account 2 gets the id "11742000000000000002"
    // unless the NoUserId fault blanks it.
    co_return GoogleSignInUser{.UserId = withoutId ? "" : chosen.Account->UserIdOn("GoogleSignIn"),
        .DisplayName = m_Configuration->RequestProfile ? chosen.Account->Name : "",
        .Email = m_Configuration->RequestEmail ? chosen.Account->Email : ""};
}

} // namespace Hosted::SignIn
