/*
 * Simulates the Apple manager over the account chooser. Results are not delivered by the calls
 * themselves: they are queued in m_Pending, and Update runs them, so no callback comes without it.
 * Logins and revocations set a state for each user, which later state requests read.
 */
#include "hosted/signin/IAppleAuthManager.h"

namespace Hosted::SignIn {

// Empty parts are left out, so "Mira", "" and "Hollis" give "Mira Hollis" with a single space.
std::string FormatAppleName(const ApplePersonName& name)
{
    std::vector<std::string> parts;
    for (const std::string* part : {&name.GivenName, &name.MiddleName, &name.FamilyName}) {
        if (!part->empty())
            parts.push_back(*part);
    }
    return Strings::Join(" ", parts);
}

void LocalAppleAuthManager::Update()
{
    // The queue is emptied before the callbacks run. One that asks for something more adds to the
    // new queue, which waits for the next Update, and doesn't disturb this loop.
    for (auto& callback : std::exchange(m_Pending, {}))
        callback();
}

void LocalAppleAuthManager::GetCredentialState(
    std::string user, std::function<void(AppleCredentialState)> success, std::function<void(std::optional<AppleError>)>)
{
    const auto found = m_States.find(user);
    // Looked up now, not at delivery: a revocation between this call and the next Update doesn't
    // change the answer.
    const AppleCredentialState state = found == m_States.end() ? AppleCredentialState::NotFound : found->second;
    m_Pending.push_back([success, state] { success(state); });
}

void LocalAppleAuthManager::LoginWithAppleId(int options, std::string nonce, std::string state,
    std::function<void(AppleCredential)> success, std::function<void(std::optional<AppleError>)> failure)
{
    Nonces.push_back(std::move(nonce));
    // The task is not awaited; the outcome comes through the two callbacks.
    LogIn(options, std::move(state), std::move(success), std::move(failure));
}

Task<> LocalAppleAuthManager::LogIn(int options, std::string state, std::function<void(AppleCredential)> success,
    std::function<void(std::optional<AppleError>)> failure)
{
    const ChooserResult chosen = co_await m_Chooser.Choose("Apple", {});
    // An answer of Account without an account counts as a failure too. Cancel gives 1001,
    // everything else here 1000.
    if (chosen.Answer != ChooserAnswer::Account || !chosen.Account) {
        const bool canceled = chosen.Answer == ChooserAnswer::Cancel;
        const AppleError error{.Code = canceled ? CanceledCode : FailedCode,
            .Text = canceled ? "The user canceled the sign-in" : "The simulated sign-in failed"};
        m_Pending.push_back([failure, error] { failure(error); });
        co_return;
    }
    const SampleAccount& account = *chosen.Account;
    AppleCredential credential{.User = account.UserIdOn("AppleSignIn"),
        .IsAppleId = true,
        .Email = {},
        .FullName = {},
        .State = TamperWithState ? state + "?" : state};
    // As the platform does, the e-mail and the name come only with the first login of a user.
    if (m_SeenUsers.insert(credential.User).second) {
        // The user counts as seen even if this login asked for neither, so asking at a later login
        // brings nothing.
        if (options & static_cast<int>(AppleLoginOptions::IncludeEmail))
            credential.Email = account.Email;
        if (options & static_cast<int>(AppleLoginOptions::IncludeFullName)) {
            // Split at the first space: "Mira Jane Hollis" becomes "Mira" and "Jane Hollis", with
            // no middle name.
            const auto space = account.Name.find(' ');
            credential.FullName = ApplePersonName{.GivenName = account.Name.substr(0, space),
                .MiddleName = {},
                .FamilyName = account.Name.substr(space + 1)};
        }
    }
    m_States[credential.User] = AppleCredentialState::Authorized;
    m_Pending.push_back([success, credential] { success(credential); });
}

void LocalAppleAuthManager::Revoke(const std::string& user)
{
    // The state changes at once, while the callback waits for Update.
    m_States[user] = AppleCredentialState::Revoked;
    m_Pending.push_back([this] {
        // Tested at delivery, so a callback set after the revocation but before Update is still
        // told.
        if (m_Revoked)
            m_Revoked("Credentials revoked by the platform");
    });
}

} // namespace Hosted::SignIn
