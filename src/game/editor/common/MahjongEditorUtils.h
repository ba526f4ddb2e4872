#pragma once

#include "engine/core/Core.h"
#include "hosted/documentdatabase/EditorDatabase.h"

namespace Features::MahjongEditor {

using Hosted::DocumentDatabase::TextDocument;
using Hosted::DocumentDatabase::TextFields;
using DataSnapshot = std::vector<TextDocument>;

class MahjongEditorUtils {
public:
    /// The first document of that id; none when the result has none.
    static const TextDocument* FindDocument(const DataSnapshot& snapshot, std::string_view documentName)
    {
        const auto found = std::ranges::find(snapshot, documentName, &TextDocument::Id);
        return found == snapshot.end() ? nullptr : &*found;
    }

    /// The text field of a document; none when the document or the field is missing.
    static std::optional<std::string> GetValue(const TextDocument* document, std::string_view key)
    {
        if (!document)
            return std::nullopt;
        const auto found = document->Fields.find(std::string(key));
        return found == document->Fields.end() ? std::nullopt : std::optional(found->second);
    }

    /// The field read as the JSON of a record; none when the document or the field is missing. Throws the reader's
    /// error for text that is not one.
    template <class T>
    static std::optional<T> GetValueSerialized(const TextDocument* document, std::string_view key)
    {
        const auto text = GetValue(document, key);
        return text ? std::optional<T>(Deserialize<T>(*text)) : std::nullopt;
    }

    template <class T>
    static std::optional<T> GetValueSerialized(
        const DataSnapshot& snapshot, std::string_view documentName, std::string_view key)
    {
        return GetValueSerialized<T>(FindDocument(snapshot, documentName), key);
    }
};

} // namespace Features::MahjongEditor
