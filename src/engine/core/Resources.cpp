/*
 * Finds, reads, maps and lists resource files by paths relative to one root folder, with an
 * in-memory table of replacements laid over the disk. Existence checks, reads, maps and listings
 * consult that table, so a path can be served or hidden whatever the disk holds; locating a file
 * looks at the disk alone. The table and the build's list live as statics of the current runtime
 * and go with it, while the root is worked out once per process.
 */
#include "engine/core/Resources.h"

#include "engine/core/Runtime.h"
#include "engine/core/ScopeGuard.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <set>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine::Resources {
namespace {

namespace fs = std::filesystem;

struct Overrides {
    // A text replaces the file; an empty optional hides it. The map has no lock of its own, so it
    // must not change while another thread reads resources.
    std::map<std::string, std::optional<std::string>, std::less<>> Files;
};

/// The build's list of every file, which spares walking the folders: that takes milliseconds.
struct Index {
    // None when the list can't be opened, which makes List walk the folders; an opened but empty
    // list counts as a build without files.
    std::optional<std::vector<std::string>> Paths;

    Index()
    {
        std::ifstream list(Root().string() + ".txt");
        if (!list)
            return;
        Paths.emplace();
        for (std::string path; std::getline(list, path);) {
            if (!path.empty())
                Paths->push_back(std::move(path));
        }
    }
};

// Three answers: null when the path has no override, a pointer to an empty optional when it is
// hidden, a pointer to the text when it is replaced.
const std::optional<std::string>* FindOverride(std::string_view path)
{
    const auto& files = Static<Overrides>().Files;
    const auto found = files.find(path);
    return found == files.end() ? nullptr : &found->second;
}

/// Read as text, without making a path of its parts: the start reads four hundred files.
bool StaysInside(std::string_view path)
{
    // Joining an absolute path to the root with fs::path would drop the root, and a zero byte
    // would cut the name short at c_str().
    if (path.starts_with('/') || path.find('\0') != std::string_view::npos)
        return false;
    for (std::size_t start = 0; start <= path.size();) {
        // Without a further slash, find gives npos and min makes it the path's end. "a/../b"
        // yields "a", then ".." and is refused, while "a/..b" passes.
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..")
            return false;
        start = end + 1;
    }
    return true;
}

} // namespace

const fs::path& Root()
{
    static const fs::path root = fs::read_symlink("/proc/self/exe").parent_path() / "resources";
    return root;
}

std::optional<fs::path> Locate(std::string_view path)
{
    std::error_code ignored;
    if (!StaysInside(path))
        return std::nullopt;
    fs::path file = Root() / path;
    if (!fs::is_regular_file(file, ignored))
        return std::nullopt;
    return file;
}

bool Exists(std::string_view path)
{
    const auto* replacement = FindOverride(path);
    return replacement ? replacement->has_value() : Locate(path).has_value();
}

std::optional<std::string> ReadText(std::string_view path)
{
    if (const auto* replacement = FindOverride(path))
        return *replacement;
    if (!StaysInside(path))
        return std::nullopt;
    // One open and one look at what it is, where a stream would look twice.
    const int file = ::open((Root().native() + '/').append(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;
    const ScopeGuard close([file] { ::close(file); });
    struct stat status{};
    // Opening a folder read-only succeeds too, so the kind is checked on the open descriptor.
    if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    std::string text(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t length = 0;
    while (length < text.size()) {
        const ssize_t read = ::read(file, text.data() + length, text.size() - length);
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            break;
        length += static_cast<std::size_t>(read);
    }
    // The file may have shrunk since fstat, so the unread zero bytes are cut off.
    text.resize(length);
    return text;
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : m_Text(std::move(other.m_Text)),
      m_Mapping(std::exchange(other.m_Mapping, nullptr)),
      m_Size(std::exchange(other.m_Size, 0))
{
}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept
{
    // Moving an object onto itself would otherwise unmap the pages and then keep their address.
    if (this != &other) {
        if (m_Mapping)
            munmap(m_Mapping, m_Size);
        m_Text = std::move(other.m_Text);
        m_Mapping = std::exchange(other.m_Mapping, nullptr);
        m_Size = std::exchange(other.m_Size, 0);
    }
    return *this;
}

MappedFile::~MappedFile()
{
    if (m_Mapping)
        munmap(m_Mapping, m_Size);
}

std::string_view MappedFile::Bytes() const
{
    // An empty file has no mapping and comes out as the empty text.
    return m_Mapping ? std::string_view(static_cast<const char*>(m_Mapping), m_Size) : std::string_view(m_Text);
}

std::optional<MappedFile> Map(std::string_view path)
{
    if (const auto* replacement = FindOverride(path))
        return *replacement ? std::optional(MappedFile(**replacement)) : std::nullopt;
    const auto file = Locate(path);
    if (!file)
        return std::nullopt;
    const int descriptor = open(file->c_str(), O_RDONLY | O_CLOEXEC);
    struct stat facts{};
    MappedFile mapped;
    const bool isKnown = descriptor >= 0 && fstat(descriptor, &facts) == 0;
    // mmap refuses a length of zero, so an empty file stays unmapped and is returned as it is
    // below.
    if (isKnown && facts.st_size > 0) {
        void* mapping = mmap(nullptr, static_cast<std::size_t>(facts.st_size), PROT_READ, MAP_PRIVATE, descriptor, 0);
        if (mapping != MAP_FAILED) {
            mapped.m_Mapping = mapping;
            mapped.m_Size = static_cast<std::size_t>(facts.st_size);
        }
    }
    // The mapping outlives its descriptor.
    if (descriptor >= 0)
        close(descriptor);
    // A file that can't be mapped is read as it stands.
    if (isKnown && (facts.st_size == 0 || mapped.m_Mapping))
        return mapped;
    auto text = ReadText(path);
    return text ? std::optional(MappedFile(*std::move(text))) : std::nullopt;
}

std::vector<std::string> List(std::string_view folder)
{
    if (!StaysInside(folder))
        return {};

    // Joining with "" ends the prefix in a slash, so "Lives" becomes "Lives/" and doesn't match
    // "LivesExtra/A.qml". An empty folder gives an empty prefix, which matches every path.
    const std::string prefix = fs::path(folder) / "";
    // The build's list is sorted already; the start lists all two thousand files.
    std::vector<std::string> paths;
    if (const auto& indexed = Static<Index>().Paths) {
        // The binary search needs the list in plain byte order; paths with one prefix then lie
        // together, and the first that differs ends the loop.
        for (auto path = std::ranges::lower_bound(*indexed, prefix);
            path != indexed->end() && path->starts_with(prefix); ++path)
            paths.push_back(*path);
    } else {
        // With the error code, a missing folder gives an empty walk instead of an exception.
        std::error_code absent;
        for (const auto& entry : fs::recursive_directory_iterator(Root() / folder, absent)) {
            if (entry.is_regular_file())
                paths.push_back(entry.path().native().substr(Root().native().size() + 1));
        }
        std::ranges::sort(paths);
    }
    const auto& overrides = Static<Overrides>().Files;
    if (overrides.empty())
        return paths;
    // The set keeps the result sorted and lists a replaced file once.
    std::set<std::string> merged(std::make_move_iterator(paths.begin()), std::make_move_iterator(paths.end()));
    for (const auto& [path, text] : overrides) {
        // Needs no prefix check: erasing a path from another folder finds nothing.
        if (!text)
            merged.erase(path);
        else if (path.starts_with(prefix))
            merged.insert(path);
    }
    return {merged.begin(), merged.end()};
}

void Override(std::string path, std::optional<std::string> text)
{
    Static<Overrides>().Files.insert_or_assign(std::move(path), std::move(text));
}

bool IsOverridden(std::string_view path)
{
    return FindOverride(path) != nullptr;
}

} // namespace Engine::Resources
