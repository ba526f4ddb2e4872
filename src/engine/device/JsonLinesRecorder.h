#pragma once

#include "engine/core/Json.h"
#include "engine/device/Files.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace Engine {

/// What a recording stand-in keeps: one JSON object a line in "<name>.jsonl" under the hosted folder. A full file
/// becomes "<name>.old.jsonl", so the two together never hold more than twice the cap. The file is kept open while a
/// recorder of it lives, one for all the recorders of the same file, so that none writes on into a file that another
/// has moved to the old one.
class JsonLinesRecorder {
public:
    explicit JsonLinesRecorder(std::string_view name, std::uintmax_t maxBytes = 2'000'000);

    /// Adds the object with a leading "time". A line that can't be written is dropped: play goes on. True when the
    /// file was full and became the old one, so that the oldest entries are gone.
    bool Record(Json entry) const;
    /// The same for an object that the caller has written as text, on one line.
    bool RecordWritten(std::string_view object) const;
    /// Opens the file, made if missing, on a thread of its own: for a record whose first entry comes in the middle of
    /// play, where the system's making of a new file took up to a millisecond and a half. An entry that comes sooner
    /// waits for the open, and a file that can't be opened is left to the first entry. The thread ends with the open;
    /// its owner waits for it as it goes.
    std::jthread OpenBeside() const;

    /// The entries that are kept, oldest first.
    std::vector<Json> ReadAll() const;
    /// Hands each kept entry to `visit`, oldest first, holding one at a time: a record near its cap is far larger as
    /// parsed entries than as text.
    void ForEach(const std::function<void(const Json&)>& visit) const;
    /// The same with each line's text, unparsed, for a reader that needs only a part of each.
    void ForEachLine(const std::function<void(std::string_view)>& visit) const;

private:
    std::filesystem::path m_File;
    std::filesystem::path m_OldFile;
    std::uintmax_t m_MaxBytes;
    std::shared_ptr<Files::KeptFile> m_Writer;
};

} // namespace Engine
