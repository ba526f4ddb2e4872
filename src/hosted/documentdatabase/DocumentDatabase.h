#pragma once

#include "hosted/documentdatabase/IDocumentDatabase.h"

/// The stand-in of the document database: it answers at `Address`, keeps the documents in the backend's cloud store
/// and serves the documents under "SyncProgress/<id>" only to the backend user of that id.
namespace Hosted::DocumentDatabase {

inline constexpr std::string_view Address = "https://firestore.wayfarer.invalid/";

/// "document-database.json" in the hosted folder, read anew for every request.
struct DocumentDatabaseSettings {
    /// Field deletions of these names are refused.
    std::vector<std::string> RefuseDeletingFields;

    RECORD(RefuseDeletingFields)

    static DocumentDatabaseSettings Read();
    void Write() const;
};

/// Answers at `Address` until the run ends.
void Serve();

/// The path of a document's or a collection's parent, and its own id: "a/b/c" has "a/b" and "c".
std::string ParentOf(const std::string& path);
std::string IdOf(const std::string& path);

/// One operation of a client of the database's stand-ins at `address`, posted under the user's token: the answer's
/// JSON object, or `DatabaseException` with the server's error or the connection's.
Task<Json> PostOperation(std::string address, std::string idToken, std::string operation, Json body);

/// For tools and tests, without a user: the fields of a document, and the documents of a collection.
std::optional<Json> Peek(const std::string& path);
std::vector<Document> PeekCollection(const std::string& path);
/// Sets the fields of a document, merging them; a null field is removed.
void Poke(const std::string& path, const Json& fields);

} // namespace Hosted::DocumentDatabase
