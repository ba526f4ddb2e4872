#include "engine/device/Files.h"

#include "engine/core/Format.h"
#include "engine/core/Runtime.h"
#include "engine/device/FileDescriptor.h"

#include <array>
#include <cstring>
#include <fstream>
#include <limits>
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

bool WriteAll(const FileDescriptor& file, std::string_view content)
{
    while (file.IsOpen() && !content.empty()) {
        const auto written = ::write(file.Get(), content.data(), content.size());
        if (written >= 0)
            content.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    return file.IsOpen();
}

struct SealedFolders {
    std::vector<fs::path> Folders;
};

} // namespace

bool IsSealed(const fs::path& file)
{
    // Asked at every write of a record, and nothing is sealed but in a run that deleted its player: the file's name
    // is made absolute and normal only then.
    const std::vector<fs::path>& folders = Static<SealedFolders>().Folders;
    if (folders.empty())
        return false;
    const fs::path normal = fs::absolute(file).lexically_normal();
    for (const fs::path& folder : folders) {
        const auto [end, ignored] = std::mismatch(folder.begin(), folder.end(), normal.begin(), normal.end());
        if (end == folder.end())
            return true;
    }
    return false;
}

void Seal(const fs::path& folder)
{
    Static<SealedFolders>().Folders.push_back(fs::absolute(folder).lexically_normal());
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
    if (!WriteAll(output, content) || (sync == Sync::WaitForDisk && ::fdatasync(output.Get()) != 0)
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
    if (!WriteAll(output, content))
        throw WriteError(file);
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
