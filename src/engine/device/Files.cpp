#include "engine/device/Files.h"

#include "engine/core/Format.h"
#include "engine/core/Runtime.h"
#include "engine/device/FileDescriptor.h"

#include <array>
#include <atomic>
#include <cstring>
#include <fstream>
#include <limits>
#include <mutex>
#include <sys/stat.h>

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

IOException WriteError(const fs::path& file)
{
    const std::string reason = std::strerror(errno);
    return IOException(Format("Can't write {0}: {1}", file.string(), reason));
}

/// A failure shows when the file is opened.
void MakeParent(const fs::path& file)
{
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
}

bool WriteAll(int descriptor, std::string_view content)
{
    while (descriptor >= 0 && !content.empty()) {
        const auto written = ::write(descriptor, content.data(), content.size());
        if (written >= 0)
            content.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    return descriptor >= 0;
}

/// Read by every thread that writes, and changed on the window's thread.
struct SealedFolders {
    std::mutex Guard;
    std::atomic<bool> IsAnySealed = false;
    std::vector<fs::path> Folders;
};

} // namespace

bool IsSealed(const fs::path& file)
{
    // Asked at every write of a record, and nothing is sealed but in a run that deleted its player: the file's name
    // is made absolute and normal only then.
    SealedFolders& sealed = Static<SealedFolders>();
    if (!sealed.IsAnySealed.load(std::memory_order_acquire))
        return false;
    const fs::path normal = fs::absolute(file).lexically_normal();
    const std::scoped_lock lock(sealed.Guard);
    for (const fs::path& folder : sealed.Folders) {
        const auto [end, ignored] = std::mismatch(folder.begin(), folder.end(), normal.begin(), normal.end());
        if (end == folder.end())
            return true;
    }
    return false;
}

void Seal(const fs::path& folder)
{
    SealedFolders& sealed = Static<SealedFolders>();
    const std::scoped_lock lock(sealed.Guard);
    sealed.Folders.push_back(fs::absolute(folder).lexically_normal());
    sealed.IsAnySealed.store(true, std::memory_order_release);
}

fs::path Inside(const fs::path& folder, std::string_view name)
{
    const auto relative = fs::path(name).lexically_normal();
    const bool isInside =
        !relative.empty() && relative.is_relative() && *relative.begin() != ".." && *relative.begin() != ".";
    if (!isInside || name.find('\0') != std::string_view::npos)
        throw ArgumentException(Format("The name \"{0}\" leads out of its folder", name));
    return folder / relative;
}

std::optional<std::string> Read(const fs::path& file)
{
    std::error_code ignored;
    std::ifstream stream(file, std::ios::binary);
    if (!stream || !fs::is_regular_file(file, ignored))
        return std::nullopt;
    // Read into a text of the file's size: a stream of text grows by doubling and is then copied, which held
    // nearly three times a large file at once.
    const std::uintmax_t size = fs::file_size(file, ignored);
    std::string content(ignored ? 0 : static_cast<std::size_t>(size), '\0');
    stream.read(content.data(), static_cast<std::streamsize>(content.size()));
    content.resize(static_cast<std::size_t>(stream.gcount()));
    // What was written after the size was taken.
    std::array<char, 4096> buffer;
    while (stream.read(buffer.data(), buffer.size()) || stream.gcount() > 0)
        content.append(buffer.data(), static_cast<std::size_t>(stream.gcount()));
    return content;
}

namespace {

enum class Sync { WaitForDisk, DontWait };

/// Whether the file holds the content already, and lets no more than `mode` read it: writing it again would only wait
/// for the disk. A file of another size is not read.
bool HoldsAlready(const fs::path& file, std::string_view content, mode_t mode)
{
    struct stat status{};
    if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)
        || static_cast<std::size_t>(status.st_size) != content.size() || (status.st_mode & ~mode & 0777) != 0)
        return false;
    return Read(file) == content;
}

void WriteWith(const fs::path& file, std::string_view content, mode_t mode, Sync sync = Sync::WaitForDisk)
{
    if (IsSealed(file) || HoldsAlready(file, content, mode))
        return;
    MakeParent(file);
    const fs::path temporary = Format("{0}.{1}.tmp", file.string(), ::gettid());
    const FileDescriptor output(temporary, O_WRONLY | O_CREAT | O_TRUNC, mode);
    if (!WriteAll(output.Get(), content) || (sync == Sync::WaitForDisk && ::fdatasync(output.Get()) != 0)
        || ::rename(temporary.c_str(), file.c_str()) != 0) {
        const auto error = WriteError(file);
        ::unlink(temporary.c_str());
        throw error;
    }
}

} // namespace

void Write(const fs::path& file, std::string_view content)
{
    WriteWith(file, content, 0666);
}

void WritePrivate(const fs::path& file, std::string_view content)
{
    WriteWith(file, content, 0600);
}

void WriteWithoutWaiting(const fs::path& file, std::string_view content)
{
    WriteWith(file, content, 0666, Sync::DontWait);
}

void Append(const fs::path& file, std::string_view content)
{
    AppendWithin(file, content, std::numeric_limits<std::uintmax_t>::max());
}

bool AppendWithin(const fs::path& file, std::string_view content, std::uintmax_t limit)
{
    if (IsSealed(file))
        return true;
    // Records are appended to at every tap: their folders are made only where they are missing.
    const FileDescriptor output(file, O_WRONLY | O_CREAT | O_APPEND, FileDescriptor::MakingFolders());
    if (limit != std::numeric_limits<std::uintmax_t>::max()) {
        struct stat status{};
        if (output.IsOpen() && ::fstat(output.Get(), &status) == 0 && status.st_size > 0
            && static_cast<std::uintmax_t>(status.st_size) + content.size() > limit)
            return false;
    }
    if (!WriteAll(output.Get(), content))
        throw WriteError(file);
    return true;
}

KeptFile::KeptFile(fs::path file, Writes writes) : m_File(std::move(file)), m_Writes(writes)
{
}

KeptFile::~KeptFile()
{
    CloseHeld();
}

void KeptFile::CloseHeld()
{
    if (m_Descriptor >= 0)
        ::close(m_Descriptor);
    m_Descriptor = -1;
}

void KeptFile::Close()
{
    const std::scoped_lock lock(m_Guard);
    CloseHeld();
}

int KeptFile::Opened(struct stat& status)
{
    // A file that has no name any more, removed or replaced by another under its name, would keep what is written to
    // it from every reader.
    if (m_Descriptor >= 0 && (::fstat(m_Descriptor, &status) != 0 || status.st_nlink == 0))
        CloseHeld();
    if (m_Descriptor < 0) {
        const int flags = O_WRONLY | O_CREAT | (m_Writes == Writes::AtEnd ? O_APPEND : 0);
        FileDescriptor opened(m_File, flags, FileDescriptor::MakingFolders());
        if (!opened.IsOpen() || ::fstat(opened.Get(), &status) != 0)
            throw WriteError(m_File);
        m_Descriptor = opened.Release();
    }
    return m_Descriptor;
}

void KeptFile::Open()
{
    if (IsSealed(m_File))
        return;
    const std::scoped_lock lock(m_Guard);
    struct stat status{};
    Opened(status);
}

void KeptFile::Write(std::string_view content)
{
    WriteWithin(content, std::numeric_limits<std::uintmax_t>::max());
}

bool KeptFile::WriteWithin(std::string_view content, std::uintmax_t limit)
{
    if (IsSealed(m_File)) {
        Close();
        return true;
    }
    const std::scoped_lock lock(m_Guard);
    struct stat status{};
    Opened(status);
    const auto isFull = [&] {
        return limit != std::numeric_limits<std::uintmax_t>::max() && status.st_size > 0
            && static_cast<std::uintmax_t>(status.st_size) + content.size() > limit;
    };
    if (isFull()) {
        // Another writer of the same name may have moved the full file away and begun a new one.
        struct stat named{};
        if (::stat(m_File.c_str(), &named) != 0 || named.st_ino != status.st_ino || named.st_dev != status.st_dev) {
            CloseHeld();
            Opened(status);
        }
        if (isFull())
            return false;
    }
    bool isWritten = false;
    if (m_Writes == Writes::AtEnd) {
        isWritten = WriteAll(m_Descriptor, content);
    } else {
        const auto written = ::pwrite(m_Descriptor, content.data(), content.size(), 0);
        isWritten = written == static_cast<ssize_t>(content.size());
    }
    if (!isWritten) {
        const auto error = WriteError(m_File);
        CloseHeld();
        throw error;
    }
    return true;
}

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = fs::temp_directory_path() / "wayfarer-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        throw WriteError(pattern);
    m_Path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    fs::remove_all(m_Path, ignored);
}

} // namespace Engine::Files
