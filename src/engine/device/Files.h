#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace Engine::Files {

/// `folder / name` for a name that came from outside. Throws `ArgumentException` unless the result lies under `folder`.
std::filesystem::path Inside(const std::filesystem::path& folder, std::string_view name);

/// The whole file, or nothing when it is missing or unreadable.
std::optional<std::string> Read(const std::filesystem::path& file);

/// Writes to a temporary name and renames, so a reader sees the old content or the new and never a part, and returns
/// once the disk holds it. A file that holds the content already is left as it is. Makes missing folders. Throws
/// `IOException`, leaving the old content in place.
void Write(const std::filesystem::path& file, std::string_view content);
/// As Write, for a secret: only the player's own account may read or write the file.
void WritePrivate(const std::filesystem::path& file, std::string_view content);
/// As Write, without waiting for the disk: for what may be lost when the system fails, as a cache or what a stand-in
/// for an outside service keeps, whose reader takes a damaged file as none.
void WriteWithoutWaiting(const std::filesystem::path& file, std::string_view content);

/// Appends in one write, so lines of several processes never mix. Makes missing folders; throws like Write.
void Append(const std::filesystem::path& file, std::string_view content);
/// As Append, unless the file holds something already and the content would take it past `limit` bytes: then it
/// writes nothing and returns false. The size is that of the file it has opened, which costs no look-up of its name.
bool AppendWithin(const std::filesystem::path& file, std::string_view content, std::uintmax_t limit);

/// A file written again and again, as a record at every event, kept open from one write to the next: opening and
/// closing it for each line cost the system more than the line. Each write is one call, as with `Append`, so that a
/// kill leaves it whole or absent. A file that was removed or replaced since its last write is opened anew by its
/// name, its missing folders made; a writer that moves the file away itself closes it first. Threads may share it.
class KeptFile {
public:
    enum class Writes {
        /// Each content goes to the end.
        AtEnd,
        /// Each content overwrites the file's start in place, as a count of one width does.
        AtStart,
    };

    explicit KeptFile(std::filesystem::path file, Writes writes = Writes::AtEnd);
    ~KeptFile();
    KeptFile(const KeptFile&) = delete;
    KeptFile& operator=(const KeptFile&) = delete;

    const std::filesystem::path& Path() const { return m_File; }

    /// As `Files::Append` and `Files::AppendWithin`, which a file that writes at its start does as well. A write
    /// into a sealed folder is dropped.
    void Write(std::string_view content);
    bool WriteWithin(std::string_view content, std::uintmax_t limit);
    /// Opens the file now, made if missing, as the next write would: for a file whose first write comes where the
    /// system's making of a file would cost. A write that comes meanwhile waits for it. Throws like a write; a file in
    /// a sealed folder is left as it is.
    void Open();
    /// The next write opens the file by its name again: before the file is moved or removed.
    void Close();

private:
    /// The open file and what it is now, else throws.
    int Opened(struct stat& status);
    void CloseHeld();

    std::filesystem::path m_File;
    Writes m_Writes;
    std::mutex m_Guard;
    int m_Descriptor = -1;
};

/// Until the run ends, writes into the folder or below it are dropped without a word: for a folder whose owner is
/// gone, such as a deleted player's.
void Seal(const std::filesystem::path& folder);
/// For a writer of its own.
bool IsSealed(const std::filesystem::path& file);

/// A new folder under the system's temporary folder, removed with everything in it when this object dies.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

} // namespace Engine::Files
