/*
 * Holds both halves of the custom token sign-in. On the server side, IssueCustomToken stores a
 * token, SignIn exchanges it for a session, and UserOfIdToken resolves that session's id token for
 * other services. On the device side, BackendAuth posts the token over HTTP and keeps the
 * resulting user in memory and in a file. Serve must have been called before a device can sign in,
 * because it is what connects the two halves.
 */
#include "hosted/backend/BackendAuth.h"

#include "engine/device/DataFolder.h"
#include "engine/device/FileDescriptor.h"
#include "engine/device/Files.h"
#include "engine/device/Http.h"
#include "hosted/backend/CloudStore.h"
#include "hosted/timeserver/LocalTimeServer.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <cstring>

namespace Hosted::Backend {
namespace {

constexpr double CustomTokenLifetimeSeconds = 60;

std::filesystem::path UserFile()
{
    return DataFolder::Persistent().parent_path() / "backend-user.json";
}

/// Keeps the user as an SDK keeps what it needs of its own, only for the player's account to read, and replaces the
/// file whole, but without waiting for the disk: a system that fails first leaves the user missing or damaged, which
/// reads as signed out, and the game signs in again from the server user that it recorded.
void KeepUser(const BackendUser& user)
{
    // For a sealed file nothing is written and no error is raised, so the new user lives in memory
    // alone.
    const std::filesystem::path file = UserFile();
    if (Files::IsSealed(file))
        return;
    // The thread id keeps two threads from writing the same temporary file. Being in the same
    // folder, the file can be renamed over the real one within one file system.
    const std::filesystem::path temporary = Format("{0}.{1}.tmp", file.string(), ::gettid());
    const auto fail = [&] {
        // Taken before the unlink, which may overwrite errno.
        const std::string reason = std::strerror(errno);
        ::unlink(temporary.c_str());
        throw IOException(Format("Can't write {0}: {1}", file.string(), reason));
    };
    ::unlink(temporary.c_str());
    // Private from the moment it exists, before the secret goes in.
    if (!FileDescriptor(temporary, O_WRONLY | O_CREAT | O_EXCL, 0600).IsOpen())
        fail();
    try {
        Files::Append(temporary, Serialize(user));
    } catch (const IOException&) {
        ::unlink(temporary.c_str());
        throw;
    }
    // The rename swaps the file in one step: a reader finds either the former user or the new one,
    // never half of it.
    if (::rename(temporary.c_str(), file.c_str()) != 0)
        fail();
}

HttpResponse SignIn(const HttpRequest& request)
{
    const auto body = Json::TryParse(request.Body);
    const Json* token = body && body->IsObject() ? body->Find("token") : nullptr;
    if (!token || !token->IsString())
        return {.Status = 400, .Body = R"({"error":"No token"})"};

    auto& database = CloudStore::Current().Database();
    // Spending the token and opening the session succeed or fail together: leaving without a
    // commit, by return or exception, rolls everything back.
    SQLite::Transaction transaction(database);
    SQLite::Statement find(database, "SELECT uid, expires FROM custom_tokens WHERE token = ?");
    find.bind(1, token->AsString());
    if (!find.executeStep())
        return {.Status = 401, .Body = R"({"error":"Unknown or used token"})"};
    const std::string uid = find.getColumn(0).getString();
    const double expires = find.getColumn(1).getDouble();
    // Ends the read before the same row is deleted. The uid and the expiry were copied out first
    // because the row can't be read after this.
    find.reset();
    SQLite::Statement use(database, "DELETE FROM custom_tokens WHERE token = ?");
    use.bind(1, token->AsString());
    use.exec();
    // A token issued at 1000 expires at 1060: it still works at 1060 and is refused at 1061. The
    // commit keeps the deletion, so a second try with an expired token is answered as unknown or
    // used.
    if (expires < TimeServer::ServerNow().ToUnixSeconds()) {
        transaction.commit();
        return {.Status = 401, .Body = R"({"error":"Expired token"})"};
    }
    const std::string idToken = RandomToken();
    SQLite::Statement session(database, "INSERT INTO sessions (id_token, uid) VALUES (?, ?)");
    session.bind(1, idToken);
    session.bind(2, uid);
    session.exec();
    transaction.commit();
    return {.Body = Json::Object({{"uid", uid}, {"idToken", idToken}}).Dump()};
}

} // namespace

BackendAuth& BackendAuth::Current()
{
    return Static<BackendAuth>();
}

std::optional<BackendUser> BackendAuth::CurrentUser()
{
    // The outer optional tells whether the file was looked at, the inner one whether there is a
    // user. Filling the outer one before the read means that a missing or damaged file is not read
    // again at every call.
    if (!m_User) {
        m_User.emplace();
        try {
            if (const auto text = Files::Read(UserFile()))
                m_User->emplace(Deserialize<BackendUser>(*text));
        } catch (const JsonException&) {
            LoggerCreator::ForChannel("BackendAuth").Warning("Ignoring the damaged backend user");
        }
        // A user without an id counts as signed out. This empties the inner optional only, so the
        // answer stays cached.
        if (*m_User && (*m_User)->UserId.empty())
            m_User->reset();
    }
    return *m_User;
}

Task<BackendUser> BackendAuth::SignInWithCustomToken(std::string token)
{
    const HttpResponse response = co_await Http::Send({.Method = HttpMethod::Post,
        .Url = std::string(AuthAddress) + "signInWithCustomToken",
        .Headers = {{"Content-Type", "application/json"}},
        .Body = Json::Object({{"token", std::move(token)}}).Dump()});
    const auto body = Json::TryParse(response.Body);
    // The backend's own reason is preferred; the transport's error is used when the body holds
    // none.
    if (!response.Succeeded() || !body || !body->IsObject()) {
        const Json* error = body && body->IsObject() ? body->Find("error") : nullptr;
        throw Exception(
            error && error->IsString() ? error->AsString() : "The backend did not answer: " + response.Error);
    }
    BackendUser user{(*body)["uid"].AsString(), (*body)["idToken"].AsString()};
    // Written before memory is updated: if the write throws, CurrentUser still gives the earlier
    // user, though the custom token is already spent.
    KeepUser(user);
    m_User = std::optional<BackendUser>(user);
    co_return user;
}

void BackendAuth::SignOut()
{
    std::error_code ignored;
    std::filesystem::remove(UserFile(), ignored);
    // Sets a known "no user" and not an empty outer optional, which would make CurrentUser read
    // the file again. This matters when the removal above failed, as its error is ignored.
    m_User = std::optional<BackendUser>();
}

std::string IssueCustomToken(const std::string& userId)
{
    const std::string token = RandomToken();
    SQLite::Statement issue(
        CloudStore::Current().Database(), "INSERT INTO custom_tokens (token, uid, expires) VALUES (?, ?, ?)");
    issue.bind(1, token);
    issue.bind(2, userId);
    // Uses the same server clock that SignIn compares against, so the device's own clock plays no
    // part in the check.
    issue.bind(3, TimeServer::ServerNow().ToUnixSeconds() + CustomTokenLifetimeSeconds);
    issue.exec();
    return token;
}

std::optional<std::string> UserOfIdToken(const std::string& idToken)
{
    // Finds a user only after SignIn has stored the session; a custom token is not accepted here.
    SQLite::Statement find(CloudStore::Current().Database(), "SELECT uid FROM sessions WHERE id_token = ?");
    find.bind(1, idToken);
    if (!find.executeStep())
        return std::nullopt;
    return find.getColumn(0).getString();
}

void Serve()
{
    Http::Serve(std::string(AuthAddress), [](const HttpRequest& request) { return SignIn(request); });
}

} // namespace Hosted::Backend
