/*
 * Answers the accounts service's requests out of the shared cloud database and holds the client
 * that sends them. A client call posts JSON to the accounts address. Answer checks it, reads or
 * writes the email_accounts table, and on success adds a row to sessions whose token goes back to
 * the client. The client keeps the returned user only after a good answer. Table access goes
 * through AccountsDatabase, which creates and seeds the table, except for PutAccount, which the
 * seeding itself calls.
 */
#include "hosted/backend/EmailAccounts.h"

#include "engine/device/Digests.h"
#include "engine/device/Http.h"
#include "engine/device/Settings.h"
#include "hosted/backend/CloudStore.h"
#include "hosted/timeserver/LocalTimeServer.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace Hosted::Backend {
namespace {

// Counted in bytes, as std::string::size gives them; the refusal text in Answer repeats the
// number, so the two change together.
constexpr int MinimumPasswordLength = 6;

// Gives the shared database with the email_accounts table in place. Both the table and the seeding
// are checked at each call, so callers need no set-up step, and an emptied table is seeded again.
SQLite::Database& AccountsDatabase()
{
    auto& database = CloudStore::Current().Database();
    database.exec("CREATE TABLE IF NOT EXISTS email_accounts (email TEXT PRIMARY KEY NOT NULL, uid TEXT NOT NULL,"
                  " salt TEXT NOT NULL, digest TEXT NOT NULL, freelance INTEGER NOT NULL)");
    SQLite::Statement count(database, "SELECT COUNT(*) FROM email_accounts");
    count.executeStep();
    if (count.getColumn(0).getInt() == 0) {
        // The count has been read; resetting ends that read before PutAccount writes to the same
        // table.
        count.reset();
        // A fresh cloud knows the editor account of the tools' settings.
        PutAccount(Settings::Get("EDITOR_EMAIL", EditorAccountEmail),
            Settings::Get("EDITOR_PASSWORD", EditorAccountPassword), false);
        PutAccount(SampleDesigner(), Settings::Get("FREELANCE_PASSWORD", SampleDesignerPassword), true);
    }
    return database;
}

// Used both to store a password and to check one, so a change to the salt, the separator or the
// hash makes the digests already stored useless.
std::string Digest(const std::string& salt, const std::string& password)
{
    return Sha256Hex(salt + ":" + password);
}

// The column name is spliced into the SQL, because a parameter can't stand for a column; it must
// be a literal from this code, as "uid" and "email" are. The value is bound. Gives nothing when no
// row matches.
std::optional<AccountRecord> FindAccount(const char* column, const std::string& value)
{
    auto& database = CloudStore::Current().Database();
    (void)AccountsDatabase();
    SQLite::Statement find(
        database, std::string("SELECT uid, email, freelance FROM email_accounts WHERE ") + column + " = ?");
    find.bind(1, value);
    if (!find.executeStep())
        return std::nullopt;
    return AccountRecord{find.getColumn(0).getString(), find.getColumn(1).getString(), find.getColumn(2).getInt() != 0};
}

// Adds a new row at each call, so one user can hold several sessions at once and a new sign-in
// leaves the earlier tokens in place.
std::string StartSession(const std::string& uid)
{
    const std::string idToken = RandomToken();
    SQLite::Statement session(CloudStore::Current().Database(), "INSERT INTO sessions (id_token, uid) VALUES (?, ?)");
    session.bind(1, idToken);
    session.bind(2, uid);
    session.exec();
    return idToken;
}

// The "error" text is what AccountsClient::Request reads back and throws as the exception's
// message.
HttpResponse Refusal(int status, std::string_view message)
{
    return {.Status = status, .Body = Json::Object({{"error", std::string(message)}}).Dump()};
}

// Has a side effect: building the answer starts a session. Status stays at its default, which the
// client has to see as success.
HttpResponse SignedIn(const AccountRecord& account)
{
    return {.Body = Json::Object(
                {{"uid", account.UserId}, {"email", account.Email}, {"idToken", StartSession(account.UserId)}})
                .Dump()};
}

// A missing field and one that is no string both come out empty. A signUp without a password is
// therefore refused as too weak, its length 0 being under 6.
std::string Text(const Json& body, std::string_view name)
{
    const Json* value = body.Find(name);
    return value && value->IsString() ? value->AsString() : std::string();
}

// A rough check of shape: exactly one "@" with something on both sides. "a@b" passes, since the
// "@" is at 1 and 2 is less than the size 3; "a@" fails, since 2 is not less than 2. Bytes are
// compared unsigned, so that those above 127 don't count as control characters.
bool IsEmail(const std::string& email)
{
    const auto at = email.find('@');
    return at != std::string::npos && at > 0 && at + 1 < email.size() && email.find('@', at + 1) == std::string::npos
        && std::ranges::none_of(email, [](unsigned char c) { return c <= ' ' || c == '/' || c == '\\' || c == 127; });
}

HttpResponse Answer(const HttpRequest& request)
{
    const auto body = Json::TryParse(request.Body);
    if (!body || !body->IsObject())
        return Refusal(400, "The body is no JSON object");
    // The rest of the URL after the service's address is the operation, so the URL must start with
    // that address; substr throws on one that is shorter.
    const std::string operation = request.Url.substr(AccountsAddress.size());
    auto& database = AccountsDatabase();

    if (operation == "signUp") {
        const std::string email = Text(*body, "email");
        const std::string password = Text(*body, "password");
        if (!IsEmail(email))
            return Refusal(400, "INVALID_EMAIL");
        if (password.size() < MinimumPasswordLength)
            return Refusal(400, "WEAK_PASSWORD : Password should be at least 6 characters");
        if (FindAccount("email", email))
            return Refusal(400, "EMAIL_EXISTS");
        // Whoever signs up is a freelance account; of the accounts made here, only the seeded
        // editor is not.
        PutAccount(email, password, true);
        return SignedIn(*FindAccount("email", email));
    }
    if (operation == "signInWithPassword") {
        const std::string email = Text(*body, "email");
        SQLite::Statement find(database, "SELECT salt, digest FROM email_accounts WHERE email = ?");
        find.bind(1, email);
        // An unknown address and a wrong password get the same answer. The digest is compared only
        // when a row was found.
        if (!find.executeStep()
            || Digest(find.getColumn(0).getString(), Text(*body, "password")) != find.getColumn(1).getString())
            return Refusal(400, "INVALID_LOGIN_CREDENTIALS");
        find.reset();
        return SignedIn(*FindAccount("email", email));
    }
    if (operation == "signInWithCustomToken") {
        const std::string token = Text(*body, "token");
        // Taking the token and starting the session are one step: either both are kept or neither
        // is. Leaving without a commit rolls back, which for an unknown token undoes nothing.
        SQLite::Transaction transaction(database);
        SQLite::Statement find(database, "SELECT uid, expires FROM custom_tokens WHERE token = ?");
        find.bind(1, token);
        if (!find.executeStep())
            return Refusal(400, "INVALID_CUSTOM_TOKEN");
        // Both values are copied out before the reset, after which the row can no longer be read.
        const std::string uid = find.getColumn(0).getString();
        const double expires = find.getColumn(1).getDouble();
        find.reset();
        SQLite::Statement use(database, "DELETE FROM custom_tokens WHERE token = ?");
        use.bind(1, token);
        use.exec();
        const auto account = FindAccount("uid", uid);
        // A token still works in the very second it expires. The commit keeps the deletion even
        // when the sign-in is refused, so an expired token, or one without an account, is used up
        // by the attempt.
        if (expires < TimeServer::ServerNow().ToUnixSeconds() || !account) {
            transaction.commit();
            return Refusal(400, "INVALID_CUSTOM_TOKEN");
        }
        auto answer = SignedIn(*account);
        transaction.commit();
        return answer;
    }
    return Refusal(404, "No such operation");
}

} // namespace

Task<AccountUser> AccountsClient::CreateUser(std::string email, std::string password)
{
    return Request("signUp", Json::Object({{"email", std::move(email)}, {"password", std::move(password)}}));
}

Task<AccountUser> AccountsClient::SignInWithEmailAndPassword(std::string email, std::string password)
{
    return Request(
        "signInWithPassword", Json::Object({{"email", std::move(email)}, {"password", std::move(password)}}));
}

Task<AccountUser> AccountsClient::SignInWithCustomToken(std::string token)
{
    return Request("signInWithCustomToken", Json::Object({{"token", std::move(token)}}));
}

// Posts one operation and turns the answer into the client's user. An unsuccessful status, or a
// body that is no JSON object, throws: with the service's "error" text if there is one, otherwise
// with the transport's error.
Task<AccountUser> AccountsClient::Request(std::string operation, Json body)
{
    const HttpResponse response = co_await Http::Send({.Method = HttpMethod::Post,
        .Url = std::string(AccountsAddress) + operation,
        .Headers = {{"Content-Type", "application/json"}},
        .Body = body.Dump()});
    const auto answer = Json::TryParse(response.Body);
    if (!response.Succeeded() || !answer || !answer->IsObject()) {
        const Json* error = answer && answer->IsObject() ? answer->Find("error") : nullptr;
        throw AccountException(
            error && error->IsString() ? error->AsString() : "The accounts service did not answer: " + response.Error);
    }
    // Reached only on success, so a failed attempt leaves the user who was signed in before.
    m_User = AccountUser{Text(*answer, "uid"), Text(*answer, "email"), Text(*answer, "idToken")};
    co_return *m_User;
}

std::string SampleDesigner()
{
    return Settings::Get("FREELANCE_EMAIL", SampleDesignerEmail);
}

AccountsClient& EditorAccounts()
{
    return Static<AccountsClient>();
}

std::optional<AccountRecord> AccountOfUser(const std::string& userId)
{
    return FindAccount("uid", userId);
}

std::optional<AccountRecord> AccountOfEmail(const std::string& email)
{
    return FindAccount("email", email);
}

std::vector<AccountRecord> AllAccounts()
{
    std::vector<AccountRecord> accounts;
    SQLite::Statement rows(AccountsDatabase(), "SELECT uid, email, freelance FROM email_accounts ORDER BY email");
    while (rows.executeStep())
        accounts.push_back(
            {rows.getColumn(0).getString(), rows.getColumn(1).getString(), rows.getColumn(2).getInt() != 0});
    return accounts;
}

// Keeps the user id of an address that already has an account, so that changing a password doesn't
// cut the user off from what is stored under the id. A new id is "account-" and 20 hexadecimal
// digits.
std::string PutAccount(const std::string& email, const std::string& password, bool isFreelance)
{
    // Takes the store directly: AccountsDatabase calls this while the table is still empty, so
    // going through it would recurse without end. The table must exist by now.
    auto& database = CloudStore::Current().Database();
    SQLite::Statement find(database, "SELECT uid FROM email_accounts WHERE email = ?");
    find.bind(1, email);
    const std::string uid =
        find.executeStep() ? find.getColumn(0).getString() : "account-" + RandomToken().substr(0, 20);
    find.reset();
    const std::string salt = RandomToken();
    // The uid is missing from the update on purpose. Salt and digest are replaced together, since
    // one is of no use without the other.
    SQLite::Statement put(database,
        "INSERT INTO email_accounts (email, uid, salt, digest, freelance) VALUES (?, ?, ?, ?, ?) "
        "ON CONFLICT (email) DO UPDATE SET salt = excluded.salt, digest = excluded.digest,"
        " freelance = excluded.freelance");
    put.bind(1, email);
    put.bind(2, uid);
    put.bind(3, salt);
    put.bind(4, Digest(salt, password));
    put.bind(5, isFreelance ? 1 : 0);
    put.exec();
    return uid;
}

void ServeAccounts()
{
    Http::Serve(std::string(AccountsAddress), [](const HttpRequest& request) { return Answer(request); });
}

} // namespace Hosted::Backend
