/*
 * Holds both ends of the level designers' document store: the client, whose methods post JSON
 * operations over HTTP, and the handler that answers them from an SQLite table. A client call goes
 * through `Request`, which adds the signed-in user's token, to `Answer`, which checks the account,
 * the body, the path and the access in that order before it touches a row. The rows live in the
 * cloud store's database, and `EditorTables` makes and seeds them on first use, so every access
 * starts there. The peek and poke functions reach the same rows directly, without those checks.
 */
#include "hosted/documentdatabase/EditorDatabase.h"

#include "engine/core/Resources.h"
#include "engine/device/Http.h"
#include "hosted/backend/BackendAuth.h"
#include "hosted/backend/CloudStore.h"
#include "hosted/backend/EmailAccounts.h"
#include "hosted/documentdatabase/DocumentDatabase.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <array>

namespace Hosted::DocumentDatabase {
namespace {

constexpr std::string_view FreelanceFolders = "freelancer_maps";
constexpr std::string_view FreelanceResults = "freelance_bot_results";
constexpr std::string_view SampleMapsVersion = "Maps/v1/";

/// A segment that no file system or address would take apart.
bool IsSafeSegment(const std::string& segment)
{
    // The bytes are compared unsigned: as signed chars, the bytes of non-ASCII UTF-8 letters would
    // be negative, count as less than a space and be refused.
    return !segment.empty() && segment != "." && segment != ".."
        && std::ranges::none_of(segment, [](unsigned char c) { return c < ' ' || c == 127 || c == '\\'; });
}

// The number of segments tells the kind: "maps" has one and is a collection, "maps/a" has two and
// is a document, "maps/a/settings" is a collection again. The empty path is refused separately,
// because `all_of` also holds for no segments.
bool IsValidPath(const std::string& path, bool isDocument)
{
    const auto segments = Strings::Split(path, "/");
    return !path.empty() && std::ranges::all_of(segments, IsSafeSegment) && (segments.size() % 2 == 0) == isDocument;
}

Json ToJson(const TextFields& fields)
{
    Json object = Json::Object();
    for (const auto& [name, value] : fields)
        object[name] = value;
    return object;
}

// A value that is not a string becomes its JSON text, so the number 7 reads as "7" instead of
// failing.
TextFields ToFields(const Json& object)
{
    TextFields fields;
    for (const auto& [name, value] : object.Members())
        fields.insert_or_assign(name, value.IsString() ? value.AsString() : value.Dump());
    return fields;
}

// Replaces all the fields of an existing row; nothing is merged. `parent` and `id` follow from the
// path, so a conflict leaves them as they are. The parent need not exist:
// "maps/a/settings/default" can be stored without "maps/a".
void Store(SQLite::Database& database, const std::string& path, const TextFields& fields)
{
    SQLite::Statement upsert(database,
        "INSERT INTO editor_documents (path, parent, id, fields) VALUES (?, ?, ?, ?) "
        "ON CONFLICT (path) DO UPDATE SET fields = excluded.fields");
    upsert.bind(1, path);
    upsert.bind(2, ParentOf(path));
    upsert.bind(3, IdOf(path));
    upsert.bind(4, ToJson(fields).Dump());
    upsert.exec();
}

// None means that there is no row; a document without fields gives an empty map instead.
std::optional<TextFields> Read(SQLite::Database& database, const std::string& path)
{
    SQLite::Statement find(database, "SELECT fields FROM editor_documents WHERE path = ?");
    find.bind(1, path);
    if (!find.executeStep())
        return std::nullopt;
    return ToFields(Json::Parse(find.getColumn(0).getString()));
}

std::string Band(int number, int winFrom, int winTo, int completionFrom, int completionTo)
{
    return Json::Object(
        {{"Number", number}, {"WinRateFrom", winFrom}, {"WinRateTo", winTo}, {"CompletionFrom", completionFrom},
            {"CompletionTo", completionTo}, {"BotAttempts", 20}, {"IdIndentation", 0}})
        .Dump();
}

/// A difficulty table of three bands, each taking the maps that the bot wins at least as often as its lowest win rate
/// and, when it loses, clears at least `completionFrom` percent of: a level's warm-up boards, which the bot always
/// wins, find a variant for every band too.
std::string Table(std::array<int, 3> winRatesFrom, int completionFrom)
{
    // With win rates {95, 90, 85} and completion 50, band 0 takes win rates 95 to 100, band 1
    // takes 90 to 100 and band 2 takes 85 to 100, each with completion 50 to 100. The bands
    // overlap on purpose of the upper bound, which is 100 throughout.
    std::string bands;
    for (int band = 0; band < 3; ++band)
        bands += (band ? "," : "") + Band(band, winRatesFrom[band], 100, completionFrom, 100);
    return R"({"MaxAttempts":400,"MapSeedsPerUniqIds":5,"ItemsData":[)" + bands + "]}";
}

/// A fresh cloud holds what a designer starts from: the shipped maps, difficulty tables of the shipped attempt
/// names, the bot's standard settings, a results folder and a freelance designer with a map.
void Seed(SQLite::Database& database)
{
    // Rolls back when anything below throws, so a half-filled store is never left behind and the
    // next use seeds from the start.
    SQLite::Transaction transaction(database);
    std::string firstMap;
    for (const std::string& file : Resources::List(SampleMapsVersion)) {
        if (!file.ends_with("/map.json"))
            continue;
        // "Maps/v1/Foo/map.json" gives the folder "Maps/v1/Foo" and the document name "Foo". The
        // map is passed over when its text or its default rules can't be read.
        const std::string folder = file.substr(0, file.size() - std::string_view("/map.json").size());
        const std::string name = IdOf(folder);
        const auto map = Resources::ReadText(file);
        const auto rules = Resources::ReadText(folder + "/Configs/default.json");
        if (!map || !rules || !IsSafeSegment(name))
            continue;
        // Remembers the first map that passed the checks, to be copied to the freelance designer
        // below.
        if (firstMap.empty())
            firstMap = name;
        Store(database, "maps/" + name, {{"map", *map}});
        TextFields settings{{"map_generator_rules", *rules}};
        // The gold plates are optional: without their file the settings document simply lacks the
        // field.
        if (const auto gold = Resources::ReadText(folder + "/GoldConfigs/default.json"))
            settings.insert_or_assign("map_generator_gold_plates", *gold);
        Store(database, "maps/" + name + "/settings/default", settings);
    }
    Store(database, "difficulties/Gentle", {{"difficulties", Table({95, 90, 85}, 50)}});
    Store(database, "difficulties/Fair", {{"difficulties", Table({80, 75, 70}, 40)}});
    Store(database, "difficulties/Challenging", {{"difficulties", Table({60, 50, 40}, 30)}});
    if (const auto bot = Resources::ReadText("Configs/MapBot/StandardMapBotConfig.json"))
        Store(database, "bot_settings/Standard", {{"map_bot_settings", Json::Parse(*bot).Dump()}});
    const std::string emptyResults = R"({"LevelsLevelConfigs":[],"FailedLevels":[]})";
    Store(database, "bot_results/Default", {{"Temp", emptyResults}, {"Final", emptyResults}});

    const std::string designer = Backend::SampleDesigner();
    const std::string folder = std::string(FreelanceFolders) + "/" + designer;
    // The folder is a document itself, with a field of its own; the designer's maps are
    // sub-documents below it.
    Store(database, folder, {{"key", "value"}});
    if (!firstMap.empty()) {
        // Copies the map and its settings under the designer's folder, as
        // "freelancer_maps/<designer>/maps/<name>" and its "/settings/default". The prefix adds
        // two segments, so both paths still name documents.
        for (const std::string& path : {"maps/" + firstMap, "maps/" + firstMap + "/settings/default"})
            if (const auto fields = Read(database, path))
                Store(database, folder + "/" + path, *fields);
    }
    // The marker commits together with the documents, so it exists only when all of them do.
    database.exec("INSERT INTO editor_meta (name) VALUES ('seeded')");
    transaction.commit();
}

// Runs for every request and peek, so each statement has to be harmless when repeated. Seeding
// depends on a marker and not on the table being empty: a designer who deletes the seeded
// documents, even all of them, doesn't get them back.
SQLite::Database& EditorTables()
{
    auto& database = Backend::CloudStore::Current().Database();
    database.exec("CREATE TABLE IF NOT EXISTS editor_documents (path TEXT PRIMARY KEY NOT NULL, parent TEXT NOT NULL,"
                  " id TEXT NOT NULL, fields TEXT NOT NULL);"
                  "CREATE INDEX IF NOT EXISTS editor_documents_by_parent ON editor_documents (parent);"
                  "CREATE TABLE IF NOT EXISTS editor_meta (name TEXT PRIMARY KEY NOT NULL)");
    SQLite::Statement seeded(database, "SELECT COUNT(*) FROM editor_meta WHERE name = 'seeded'");
    seeded.executeStep();
    if (seeded.getColumn(0).getInt() == 0) {
        // Ends the read before `Seed` opens its transaction on the same connection.
        seeded.reset();
        Seed(database);
    }
    return database;
}

// Finds direct children only: "maps" lists "maps/a" but not "maps/a/settings/default", whose
// parent is "maps/a/settings". Ids sort by their bytes, so "Z" comes before "a".
std::vector<TextDocument> List(SQLite::Database& database, const std::string& path)
{
    std::vector<TextDocument> documents;
    SQLite::Statement rows(database, "SELECT id, fields FROM editor_documents WHERE parent = ? ORDER BY id");
    rows.bind(1, path);
    while (rows.executeStep())
        documents.push_back({rows.getColumn(0).getString(), ToFields(Json::Parse(rows.getColumn(1).getString()))});
    return documents;
}

/// The tools' accounts see everything, a freelance designer only their own folder and the shared results.
bool MayAccess(const Backend::AccountRecord& account, const std::string& path)
{
    if (!account.IsFreelance)
        return true;
    // The path must have passed `IsValidPath`, so there is a first segment to look at. Whole
    // segments are compared, so a longer name that merely begins with the designer's own doesn't
    // match.
    const auto segments = Strings::Split(path, "/");
    if (segments[0] == FreelanceResults)
        return true;
    // The bare collection "freelancer_maps" is refused too, since listing it would show the other
    // designers' folders.
    return segments[0] == FreelanceFolders && segments.size() >= 2 && segments[1] == account.Email;
}

HttpResponse Refusal(int status, std::string_view message)
{
    return {.Status = status, .Body = Json::Object({{"error", std::string(message)}}).Dump()};
}

// A failed check answers at once with its own status: 401 for the account, 400 for the body or
// path, 403 for the access. The tables are opened only after all of them.
HttpResponse Answer(const HttpRequest& request)
{
    const auto bearer = request.Header("Authorization").value_or("");
    const auto uid = bearer.starts_with("Bearer ") ? Backend::UserOfIdToken(bearer.substr(7)) : std::nullopt;
    const auto account = uid ? Backend::AccountOfUser(*uid) : std::nullopt;
    if (!account)
        return Refusal(401, "Not signed in to the tools");
    const auto body = Json::TryParse(request.Body);
    if (!body || !body->IsObject() || !(*body)["path"].IsString())
        return Refusal(400, "The body is no JSON object with a path");
    const std::string operation = request.Url.substr(EditorAddress.size());
    const std::string path = (*body)["path"].AsString();
    // Only "list" takes a collection. An unknown operation is checked as if it took a document, so
    // it may be answered with 400 or 403 before it gets to the 404 at the end.
    const bool isDocument = operation != "list";
    if (!IsValidPath(path, isDocument))
        return Refusal(400, "Invalid path: " + path);
    if (!MayAccess(*account, path))
        return Refusal(403, "Missing or insufficient permissions");
    auto& database = EditorTables();

    if (operation == "set") {
        // One value that is no string refuses the whole write, before anything is stored;
        // `ToFields` alone would turn it into text.
        const Json& fields = (*body)["fields"];
        if (!fields.IsObject()
            || !std::ranges::all_of(fields.Members(), [](const auto& member) { return member.Value.IsString(); }))
            return Refusal(400, "The fields are no texts");
        Store(database, path, ToFields(fields));
        return {.Body = "{}"};
    }
    if (operation == "delete") {
        // Matches the exact path, so documents in sub-collections stay. Deleting a missing
        // document succeeds as well.
        SQLite::Statement remove(database, "DELETE FROM editor_documents WHERE path = ?");
        remove.bind(1, path);
        remove.exec();
        return {.Body = "{}"};
    }
    if (operation == "get") {
        const auto fields = Read(database, path);
        // A missing document is a successful answer with "exists" false, which lets the client
        // tell it from a refusal, which throws.
        return {
            .Body =
                Json::Object({{"exists", fields.has_value()}, {"fields", fields ? ToJson(*fields) : Json()}}).Dump()};
    }
    if (operation == "list") {
        Json documents = Json::Array();
        for (auto& [id, fields] : List(database, path))
            documents.Add(Json::Object({{"id", id}, {"fields", ToJson(fields)}}));
        return {.Body = Json::Object({{"documents", std::move(documents)}}).Dump()};
    }
    return Refusal(404, "No such operation");
}

} // namespace

Task<> EditorDatabase::SetDocument(std::string path, TextFields fields)
{
    co_await Request("set", Json::Object({{"path", std::move(path)}, {"fields", ToJson(fields)}}));
}

Task<> EditorDatabase::DeleteDocument(std::string path)
{
    co_await Request("delete", Json::Object({{"path", std::move(path)}}));
}

// None comes only from the server's "exists": false; a failed request throws from `Request`
// instead.
Task<std::optional<TextFields>> EditorDatabase::GetDocument(std::string path)
{
    const Json answer = co_await Request("get", Json::Object({{"path", std::move(path)}}));
    if (!answer["exists"].AsBool())
        co_return std::nullopt;
    co_return ToFields(answer["fields"]);
}

Task<std::vector<TextDocument>> EditorDatabase::GetCollection(std::string path)
{
    const Json answer = co_await Request("list", Json::Object({{"path", std::move(path)}}));
    std::vector<TextDocument> documents;
    for (const Json& document : answer["documents"].Elements())
        documents.push_back({document["id"].AsString(), ToFields(document["fields"])});
    co_return documents;
}

// The account is looked up at each call, so a sign-in or sign-out takes effect from the next
// operation on. Without a user it throws before anything is sent.
Task<Json> EditorDatabase::Request(std::string operation, Json body)
{
    const auto& user = Backend::EditorAccounts().CurrentUser();
    if (!user)
        throw DatabaseException("The tools are not signed in");
    co_return co_await PostOperation(std::string(EditorAddress), user->IdToken, std::move(operation), std::move(body));
}

EditorDatabase& EditorInstance()
{
    return Static<EditorDatabase>();
}

// The accounts are served too, because a client must sign in there before `Request` has a token to
// send.
void ServeEditor()
{
    Backend::ServeAccounts();
    Http::Serve(std::string(EditorAddress), [](const HttpRequest& request) { return Answer(request); });
}

// A collection's path gives none, as only documents have rows.
std::optional<TextFields> PeekEditor(const std::string& path)
{
    return Read(EditorTables(), path);
}

std::vector<TextDocument> PeekEditorCollection(const std::string& path)
{
    return List(EditorTables(), path);
}

// Replaces the whole document like "set", but checks no path: the caller must pass one with an
// even number of segments, or the editor's operations can't reach the row.
void PokeEditor(const std::string& path, const TextFields& fields)
{
    Store(EditorTables(), path, fields);
}

} // namespace Hosted::DocumentDatabase
