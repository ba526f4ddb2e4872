#pragma once

#include "hosted/documentdatabase/IDocumentDatabase.h"

/// The level designers' area of the document database: collections and sub-collections of documents whose fields
/// are texts. A path alternates collections and documents: "maps/<map>/settings/<name>". Only a signed-in account of
/// the tools reaches it; a freelance account reaches only its folder of "freelancer_maps" and
/// "freelance_bot_results". Every answer comes on a later frame.
namespace Hosted::DocumentDatabase {

inline constexpr std::string_view EditorAddress = "https://editor-database.wayfarer.invalid/";

using TextFields = OrderedMap<std::string, std::string>;

struct TextDocument {
    std::string Id;
    TextFields Fields;
};

/// The signed-in account of the tools' own client, through which every call goes; throws `DatabaseException`.
class EditorDatabase : public Owner {
public:
    /// Replaces the whole document.
    Task<> SetDocument(std::string path, TextFields fields);
    /// Its sub-collections stay.
    Task<> DeleteDocument(std::string path);
    /// None when it does not exist.
    Task<std::optional<TextFields>> GetDocument(std::string path);
    /// By id.
    Task<std::vector<TextDocument>> GetCollection(std::string path);

private:
    Task<Json> Request(std::string operation, Json body);
};

EditorDatabase& EditorInstance();

/// Answers at `EditorAddress` and the accounts' address until the run ends.
void ServeEditor();

/// For tools and tests, without an account.
std::optional<TextFields> PeekEditor(const std::string& path);
std::vector<TextDocument> PeekEditorCollection(const std::string& path);
void PokeEditor(const std::string& path, const TextFields& fields);

} // namespace Hosted::DocumentDatabase
