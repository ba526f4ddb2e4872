/*
 * Appends JSON objects as timestamped lines to a size-capped file and reads them back. Recorders
 * of one path share a writer through a locked map. When the capped write is refused, the current
 * file takes the old one's name and the line starts a new one; readers go through the old file
 * first.
 */
#include "engine/device/JsonLinesRecorder.h"

#include "engine/core/Errors.h"
#include "engine/core/Runtime.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"

#include <fstream>
#include <map>
#include <mutex>

namespace Engine {
namespace {

struct Writers {
    std::mutex Guard;
    // Weak, so that the map does not keep a file open once its last recorder is gone.
    std::map<std::filesystem::path, std::weak_ptr<Files::KeptFile>> ByFile;
};

/// The file that every recorder of the name writes through.
std::shared_ptr<Files::KeptFile> WriterOf(const std::filesystem::path& file)
{
    auto& writers = Static<Writers>();
    // Held over both lookup and creation, so that two threads asking for one path can't each make
    // a writer.
    const std::scoped_lock lock(writers.Guard);
    std::erase_if(writers.ByFile, [](const auto& entry) { return entry.second.expired(); });
    auto& writer = writers.ByFile[file];
    auto kept = writer.lock();
    if (!kept) {
        kept = std::make_shared<Files::KeptFile>(file);
        writer = kept;
    }
    return kept;
}

} // namespace

JsonLinesRecorder::JsonLinesRecorder(std::string_view name, std::uintmax_t maxBytes)
    : m_File(Files::Inside(DataFolder::Hosted(), std::string(name) + ".jsonl")),
      m_OldFile(Files::Inside(DataFolder::Hosted(), std::string(name) + ".old.jsonl")),
      m_MaxBytes(maxBytes),
      m_Writer(WriterOf(m_File))
{
}

bool JsonLinesRecorder::Record(Json entry) const
{
    return RecordWritten(entry.Dump());
}

bool JsonLinesRecorder::RecordWritten(std::string_view object) const
{
    // This brace replaces the object's own, which is cut off below: {"a":1} becomes
    // {"time":"...","a":1}. The text must therefore begin with its brace; an empty one makes
    // `substr` throw.
    std::string line = R"({"time":)";
    Json::AppendString(line, Time::UtcNow().ToIso());
    // An empty object is only its two braces, and a comma before the closing one would be invalid
    // JSON.
    if (object.size() > 2)
        line += ',';
    line.append(object.substr(1)) += '\n';

    bool hasMoved = false;
    try {
        if (!m_Writer->WriteWithin(line, m_MaxBytes)) {
            m_Writer->Close();
            std::error_code error;
            std::filesystem::rename(m_File, m_OldFile, error);
            hasMoved = !error;
            m_Writer->Write(line);
        }
    } catch (const IOException&) {
        // Not logged either: the crash reporter records log lines through this class.
    }
    return hasMoved;
}

std::jthread JsonLinesRecorder::OpenBeside() const
{
    // The thread shares the writer and does not touch the recorder, which may be gone before the
    // open ends.
    return std::jthread([writer = m_Writer] {
        try {
            writer->Open();
        } catch (const std::exception&) {
            // The first entry tries again, and drops itself if it fails too.
        }
    });
}

std::vector<Json> JsonLinesRecorder::ReadAll() const
{
    std::vector<Json> entries;
    ForEach([&](const Json& entry) { entries.push_back(entry); });
    return entries;
}

void JsonLinesRecorder::ForEach(const std::function<void(const Json&)>& visit) const
{
    ForEachLine([&](std::string_view line) {
        if (const auto entry = Json::TryParse(line))
            visit(*entry);
    });
}

void JsonLinesRecorder::ForEachLine(const std::function<void(std::string_view)>& visit) const
{
    // Line by line: a record near its cap is tens of megabytes, and a start reads it whole.
    std::string line;
    // A file that is missing yields no lines. The view handed to `visit` holds only until the next
    // line is read.
    for (const auto& file : {m_OldFile, m_File}) {
        std::ifstream stream(file, std::ios::binary);
        while (std::getline(stream, line))
            visit(line);
    }
}

} // namespace Engine
