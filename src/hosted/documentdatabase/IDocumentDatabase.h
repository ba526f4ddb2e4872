#pragma once

#include "engine/core/Core.h"

/// The backend's document database: collections of documents of typed fields, written in batches.
/// A path alternates collections and documents: "SyncProgress/<state>/State/<key>".
namespace Hosted::DocumentDatabase {

struct DocumentWrite {
    std::string Path;
    /// An object; its numbers keep their kind, integer or floating point.
    Json Fields;
    /// Only these fields change, and a missing document is made; otherwise the document is replaced.
    bool Merge = false;
};

struct Document {
    std::string Id;
    Json Fields;
};

/// The database refused or could not be reached.
struct DatabaseException : Exception {
    using Exception::Exception;
};

/// Every operation needs the backend's signed-in user and throws `DatabaseException` when it fails.
class IDocumentDatabase {
public:
    virtual ~IDocumentDatabase() = default;

    /// All of the writes, or none.
    virtual Task<> Commit(std::vector<DocumentWrite> writes) = 0;
    /// The fields of a document; none when it does not exist.
    virtual Task<std::optional<Json>> GetDocument(std::string path) = 0;
    virtual Task<std::vector<Document>> GetCollection(std::string path) = 0;
    virtual Task<> DeleteField(std::string path, std::string field) = 0;
};

/// The game's database, reached over HTTP as the backend's user; null while the backend is unavailable.
IDocumentDatabase* DefaultInstance();

} // namespace Hosted::DocumentDatabase
