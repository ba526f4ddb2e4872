/*
 * Holds both ends of a document database whose documents are JSON rows in the backend's SQLite
 * store. The client turns each call into a POST with the signed-in user's token; Answer checks the
 * user, the body and the path, then reads or writes the rows and replies in JSON. PostOperation
 * turns a failed reply into an exception. Peek, PeekCollection and Poke go straight to the store,
 * without a user or path checks.
 */
#include "hosted/documentdatabase/DocumentDatabase.h"

#include "engine/device/HostedFiles.h"
#include "engine/device/Http.h"
#include "hosted/backend/BackendApp.h"
#include "hosted/backend/BackendAuth.h"
#include "hosted/backend/CloudStore.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace Hosted::DocumentDatabase {
namespace {

constexpr std::string_view SettingsName = "document-database.json";
constexpr std::string_view SyncCollection = "SyncProgress";

// Collections and documents alternate along a path, so an even number of segments names a
// document: "SyncProgress/u1" is one, "SyncProgress/u1/State" is a collection. Empty segments are
// refused.
bool IsValidPath(const std::string& path, bool isDocument)
{
    const auto segments = Strings::Split(path, "/");
    return !path.empty() && std::ranges::none_of(segments, [](const std::string& segment) { return segment.empty(); })
        && (segments.size() % 2 == 0) == isDocument;
}

/// A player's documents are their own: the segment after "SyncProgress" is the user's id.
bool MayAccess(const std::string& uid, const std::string& path)
{
    // Covers everything below the user's document as well; "SyncProgress" alone is refused, so
    // nobody can list all users.
    const auto segments = Strings::Split(path, "/");
    return segments.size() >= 2 && segments[0] == SyncCollection && segments[1] == uid;
}

std::optional<Json> Read(SQLite::Database& database, const std::string& path)
{
    SQLite::Statement find(database, "SELECT fields FROM documents WHERE path = ?");
    find.bind(1, path);
    if (!find.executeStep())
        return std::nullopt;
    return Json::Parse(find.getColumn(0).getString());
}

// An existing row changes only its fields, as parent and id follow from the path, which is the
// same.
constexpr const char* Upsert = "INSERT INTO documents (path, parent, id, fields) VALUES (?, ?, ?, ?) "
                               "ON CONFLICT (path) DO UPDATE SET fields = excluded.fields";

/// With the statement prepared once for a batch of writes: preparing it took 48,000 instructions a document.
void Store(SQLite::Statement& upsert, const std::string& path, const Json& fields)
{
    // SQLite takes new bindings only after a statement that has run is reset, and this one is used
    // again for the next document.
    upsert.tryReset();
    upsert.bind(1, path);
    upsert.bind(2, ParentOf(path));
    upsert.bind(3, IdOf(path));
    upsert.bind(4, fields.Dump());
    upsert.exec();
}

void Store(SQLite::Database& database, const std::string& path, const Json& fields)
{
    SQLite::Statement upsert(database, Upsert);
    Store(upsert, path, fields);
}

// Lays the new fields over the old ones, where null removes a field: {"F": true, "D": 1} with
// {"F": null, "M": "x"} becomes {"D": 1, "M": "x"}. It works on the top level only, so a nested
// object is replaced as a whole. Without an old document it starts from an empty one.
Json Merged(std::optional<Json> old, const Json& fields)
{
    Json merged = old.value_or(Json::Object());
    for (const auto& [name, value] : fields.Members()) {
        if (value.IsNull())
            merged.Remove(name);
        else
            merged[name] = value;
    }
    return merged;
}

std::vector<Document> List(SQLite::Database& database, const std::string& path)
{
    std::vector<Document> documents;
    // Matches the parent exactly, so documents of deeper collections are left out.
    SQLite::Statement rows(database, "SELECT id, fields FROM documents WHERE parent = ? ORDER BY id");
    rows.bind(1, path);
    while (rows.executeStep())
        documents.push_back({rows.getColumn(0).getString(), Json::Parse(rows.getColumn(1).getString())});
    return documents;
}

// PostOperation looks for this "error" field and puts it into its exception's message.
HttpResponse Refusal(int status, std::string_view message)
{
    return {.Status = status, .Body = Json::Object({{"error", std::string(message)}}).Dump()};
}

HttpResponse Answer(const HttpRequest& request)
{
    const auto bearer = request.Header("Authorization").value_or("");
    // The user comes from the token alone and never from the body, so the access checks below rest
    // on it.
    const auto uid = bearer.starts_with("Bearer ") ? Backend::UserOfIdToken(bearer.substr(7)) : std::nullopt;
    if (!uid)
        return Refusal(401, "Not signed in");
    const auto body = Json::TryParse(request.Body);
    if (!body || !body->IsObject())
        return Refusal(400, "The body is no JSON object");
    const std::string operation = request.Url.substr(Address.size());
    auto& database = Backend::CloudStore::Current().Database();

    if (operation == "commit") {
        const Json* writes = body->Find("writes");
        if (!writes || !writes->IsArray())
            return Refusal(400, "No writes");
        // The batch is stored whole or not at all: a return before the commit rolls back, so a
        // malformed third write also undoes the first two.
        SQLite::Transaction transaction(database);
        SQLite::Statement upsert(database, Upsert);
        for (const Json& write : writes->Elements()) {
            const std::string path = write["path"].AsString();
            const Json& fields = write["fields"];
            if (!IsValidPath(path, true) || !fields.IsObject())
                return Refusal(400, "A write is malformed");
            if (!MayAccess(*uid, path))
                return Refusal(403, "Missing or insufficient permissions");
            const Json* merge = write.Find("merge");
            // The read sees the earlier writes of this same transaction, so two merges into one
            // document add up. Without merge the fields replace the document, and null values are
            // stored as they are.
            Store(upsert, path, merge && merge->AsBool() ? Merged(Read(database, path), fields) : fields);
        }
        transaction.commit();
        return {.Body = "{}"};
    }
    // The remaining operations name a single path, which is checked before the operation: an
    // unknown operation on another user's path gives 403, not 404.
    const std::string path = (*body)["path"].AsString();
    if (!MayAccess(*uid, path))
        return Refusal(403, "Missing or insufficient permissions");
    // A path of the wrong kind, such as a collection for "get", falls through to the 404 at the
    // end.
    if (operation == "get" && IsValidPath(path, true)) {
        const auto fields = Read(database, path);
        // A missing document is no error: "exists" is false and the fields are null, which
        // GetDocument turns into an empty optional.
        return {.Body = Json::Object({{"exists", fields.has_value()}, {"fields", fields.value_or(Json())}}).Dump()};
    }
    if (operation == "list" && IsValidPath(path, false)) {
        Json documents = Json::Array();
        for (auto& [id, fields] : List(database, path))
            documents.Add(Json::Object({{"id", id}, {"fields", std::move(fields)}}));
        return {.Body = Json::Object({{"documents", std::move(documents)}}).Dump()};
    }
    if (operation == "deleteField" && IsValidPath(path, true)) {
        const std::string field = (*body)["field"].AsString();
        // The settings are read for each request, so a change takes effect with the next deletion.
        if (std::ranges::count(DocumentDatabaseSettings::Read().RefuseDeletingFields, field) > 0)
            return Refusal(503, "The database refused to delete the field " + field);
        const auto fields = Read(database, path);
        if (!fields)
            return Refusal(404, "No document to update");
        // The null makes Merged drop the field. A field that was not there still counts as
        // success, while a missing document gives 404.
        Store(database, path, Merged(fields, Json::Object({{field, Json()}})));
        return {.Body = "{}"};
    }
    return Refusal(404, "No such operation");
}

/// The game's side: requests as the backend's signed-in user.
class DocumentDatabaseClient final : public Owner, public IDocumentDatabase {
public:
    Task<> Commit(std::vector<DocumentWrite> writes) override
    {
        // The documents move into the request: members of a list in braces would be copied.
        Json list = Json::Array();
        // The writes are this coroutine's own copy, so their fields can be moved out.
        for (auto& write : writes) {
            Json entry = Json::Object();
            entry.Members().push_back({"path", write.Path});
            entry.Members().push_back({"fields", std::move(write.Fields)});
            entry.Members().push_back({"merge", write.Merge});
            list.Add(std::move(entry));
        }
        Json request = Json::Object();
        request.Members().push_back({"writes", std::move(list)});
        co_await Request("commit", std::move(request));
    }

    Task<std::optional<Json>> GetDocument(std::string path) override
    {
        const Json answer = co_await Request("get", Json::Object({{"path", std::move(path)}}));
        if (!answer["exists"].AsBool())
            co_return std::nullopt;
        co_return answer["fields"];
    }

    Task<std::vector<Document>> GetCollection(std::string path) override
    {
        const Json answer = co_await Request("list", Json::Object({{"path", std::move(path)}}));
        std::vector<Document> documents;
        for (const Json& document : answer["documents"].Elements())
            documents.push_back({document["id"].AsString(), document["fields"]});
        co_return documents;
    }

    Task<> DeleteField(std::string path, std::string field) override
    {
        co_await Request("deleteField", Json::Object({{"path", std::move(path)}, {"field", std::move(field)}}));
    }

private:
    static Task<Json> Request(std::string operation, Json body)
    {
        // The user is looked up for each request, so a new sign-in or token counts from the next
        // one. Without a user it throws before anything is sent.
        const auto user = Backend::BackendAuth::Current().CurrentUser();
        if (!user)
            throw DatabaseException("The backend has no signed-in user");
        co_return co_await PostOperation(std::string(Address), user->IdToken, std::move(operation), std::move(body));
    }
};

} // namespace

DocumentDatabaseSettings DocumentDatabaseSettings::Read()
{
    return HostedFiles::Read<DocumentDatabaseSettings>(SettingsName, "DocumentDatabase");
}

void DocumentDatabaseSettings::Write() const
{
    HostedFiles::Write(SettingsName, *this);
}

IDocumentDatabase* DefaultInstance()
{
    // Callers have to expect null until the backend's dependencies are available; after that they
    // share one client.
    if (Backend::BackendApp::Current().Status != Backend::DependencyStatus::Available)
        return nullptr;
    return &Static<DocumentDatabaseClient>();
}

// "SyncProgress/u1/State/a" has the parent "SyncProgress/u1/State" and the id "a". A path without
// a slash has an empty parent and is its own id.
std::string ParentOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string IdOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The arguments are taken by value because the coroutine still needs them after it has been
// suspended, when the caller's own may be gone.
Task<Json> PostOperation(std::string address, std::string idToken, std::string operation, Json body)
{
    // The operation is appended directly to the address, and Answer gets it back by cutting off
    // the same length.
    const HttpResponse response = co_await Http::Send({.Method = HttpMethod::Post,
        .Url = address + operation,
        .Headers = {{"Content-Type", "application/json"}, {"Authorization", "Bearer " + idToken}},
        .Body = body.Dump()});
    const auto answer = Json::TryParse(response.Body);
    // A successful status is not enough: the body must be a JSON object too. The message prefers
    // the server's own reason, as in "commit failed: No writes", then the transport's error, then
    // "no answer".
    if (!response.Succeeded() || !answer || !answer->IsObject()) {
        const Json* error = answer && answer->IsObject() ? answer->Find("error") : nullptr;
        throw DatabaseException(Format("{0} failed: {1}", operation,
            error && error->IsString()   ? error->AsString()
                : response.Error.empty() ? "no answer"
                                         : response.Error));
    }
    co_return *answer;
}

void Serve()
{
    // The backend is served as well, since the requests carry its users' tokens and the documents
    // lie in its store.
    Backend::Serve();
    Http::Serve(std::string(Address), [](const HttpRequest& request) { return Answer(request); });
}

std::optional<Json> Peek(const std::string& path)
{
    return Read(Backend::CloudStore::Current().Database(), path);
}

std::vector<Document> PeekCollection(const std::string& path)
{
    return List(Backend::CloudStore::Current().Database(), path);
}

void Poke(const std::string& path, const Json& fields)
{
    auto& database = Backend::CloudStore::Current().Database();
    // Merges like a commit with merge set: other fields stay, null removes one, and a missing
    // document is created.
    Store(database, path, Merged(Read(database, path), fields));
}

} // namespace Hosted::DocumentDatabase
