#pragma once

#include "engine/core/Core.h"
#include "engine/device/Files.h"

#include <filesystem>

namespace Kestrel::Template::Features::GooglePubSubAnalytics {

/// A line of the restoration file and the byte at which it begins.
struct RestorationLine {
    std::string Text;
    std::uintmax_t Offset = 0;
};

/// The two files of the transport. The restoration file holds the lines that wait for the network, one a line, only
/// ever appended and cut from the end. The journal holds every line from its event on, until its batch has been
/// answered or moved to the restoration file, so a kill loses nothing: the next start moves what the journal still
/// holds to the end of the restoration file. A journal line "#N" marks the N oldest lines before it as done. The
/// journal is kept from batch to batch, open, and goes only once it has grown past `JournalBound` with nothing pending:
/// a file made anew at every event cost the file system far more than a line appended to one that is there.
///
/// Every operation throws `IOException` when the disk refuses it.
class PubSubRestorationStore {
public:
    /// Bytes of a journal whose lines are all done, past which it is removed rather than marked.
    static constexpr std::uintmax_t JournalBound = 64 * 1024;

    explicit PubSubRestorationStore(std::filesystem::path folder);

    const std::filesystem::path& RestorationFile() const { return m_Restoration; }
    const std::filesystem::path& JournalFile() const { return m_Journal; }

    /// Moves what an earlier process left in the journal to the restoration file, each line once, and starts an
    /// empty journal. A line that a kill cut short is left out; one in the restoration file is given a line of its
    /// own, so that no line is appended onto it.
    void Recover();

    void Journal(std::string_view line);
    /// The oldest `count` journaled lines are answered or saved.
    void MarkDone(std::size_t count);
    std::size_t JournaledLines() const { return m_Pending; }

    void Append(const std::vector<std::string>& lines);
    bool Exists() const;
    std::uintmax_t Size() const;
    /// Cuts the restoration file at `length` bytes.
    void Truncate(std::uintmax_t length);

    /// The last `count` lines of the file in their order, each with its offset. Reads from the end only as far back as
    /// those lines go, however long the file; still, call it off the drawing thread. It touches nothing of the store.
    static std::vector<RestorationLine> ReadLastLines(const std::filesystem::path& file, int count);

private:
    void RemoveJournal();

    std::filesystem::path m_Restoration;
    std::filesystem::path m_Journal;
    Files::KeptFile m_JournalWriter{m_Journal};
    std::size_t m_Pending = 0;
    /// What this process has written to the journal since it was last removed.
    std::uintmax_t m_JournalBytes = 0;
};

} // namespace Kestrel::Template::Features::GooglePubSubAnalytics
