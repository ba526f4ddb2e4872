#pragma once

#include "engine/core/Core.h"

/// The backend's e-mail accounts, which the level designers' tools sign in with. Each client keeps its own user in
/// memory, apart from the device's backend user, so that signing a tool in or out never touches the player's.
namespace Hosted::Backend {

inline constexpr std::string_view AccountsAddress = "https://accounts.wayfarer.invalid/";

/// The stand-in's own editor account, which a fresh cloud holds. Both are settings of the tools.
inline constexpr std::string_view EditorAccountEmail = "editor@wayfarer.invalid";
inline constexpr std::string_view EditorAccountPassword = "wayfarer-editor";
/// And its freelance designer, who has a map in their folder of the tools' area.
inline constexpr std::string_view SampleDesignerEmail = "designer@wayfarer.invalid";
inline constexpr std::string_view SampleDesignerPassword = "wayfarer-designer";
/// Settings of the sample designer's address.
std::string SampleDesigner();

struct AccountUser {
    std::string UserId;
    std::string Email;
    /// Proves the user to the backend's other services. Secret.
    std::string IdToken;
};

/// The stand-in's failures: thrown with the backend's reason.
struct AccountException : Exception {
    using Exception::Exception;
};

class AccountsClient : public Owner {
public:
    /// None while signed out.
    const std::optional<AccountUser>& CurrentUser() const { return m_User; }
    /// Each signs the new user in, or throws `AccountException`; the answer comes on a later frame.
    Task<AccountUser> CreateUser(std::string email, std::string password);
    Task<AccountUser> SignInWithEmailAndPassword(std::string email, std::string password);
    Task<AccountUser> SignInWithCustomToken(std::string token);
    void SignOut() { m_User.reset(); }

private:
    Task<AccountUser> Request(std::string operation, Json body);

    std::optional<AccountUser> m_User;
};

/// The level designers' tools' client.
AccountsClient& EditorAccounts();

/// For the stand-ins and tools: the account of a user id, and whether it may only see its own folder.
struct AccountRecord {
    std::string UserId;
    std::string Email;
    bool IsFreelance = false;
};
std::optional<AccountRecord> AccountOfUser(const std::string& userId);
std::optional<AccountRecord> AccountOfEmail(const std::string& email);
std::vector<AccountRecord> AllAccounts();
/// Makes the account (a freelance one, unless `isFreelance` is false) or sets its password; gives its user id.
std::string PutAccount(const std::string& email, const std::string& password, bool isFreelance);

/// Answers at `AccountsAddress` until the run ends.
void ServeAccounts();

} // namespace Hosted::Backend
