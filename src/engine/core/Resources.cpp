#include "engine/core/Resources.h"

#include "engine/core/Runtime.h"

#include <fstream>
#include <map>
#include <set>

namespace Engine::Resources {
namespace {

namespace fs = std::filesystem;

struct Overrides {
    std::map<std::string, std::optional<std::string>, std::less<>> Files;
};

/// The build's list of every file, which spares walking the folders: that takes milliseconds.
struct Index {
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

const std::optional<std::string>* FindOverride(std::string_view path)
{
    const auto& files = Static<Overrides>().Files;
    const auto found = files.find(path);
    return found == files.end() ? nullptr : &found->second;
}

bool StaysInside(const fs::path& path)
{
    return path.is_relative() && path.native().find('\0') == std::string::npos
        && std::ranges::count(path, fs::path("..")) == 0;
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
    if (!StaysInside(path) || !fs::is_regular_file(Root() / path, ignored))
        return std::nullopt;
    return Root() / path;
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
    const auto file = Locate(path);
    if (!file)
        return std::nullopt;
    std::ifstream stream(*file, std::ios::binary | std::ios::ate);
    std::string text(std::max<std::streamoff>(stream.tellg(), 0), '\0');
    stream.seekg(0);
    stream.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(std::max<std::streamsize>(stream.gcount(), 0)));
    return text;
}

std::vector<std::string> List(std::string_view folder)
{
    if (!StaysInside(folder))
        return {};

    const std::string prefix = fs::path(folder) / "";
    std::set<std::string> paths;
    if (const auto& indexed = Static<Index>().Paths) {
        for (auto path = std::ranges::lower_bound(*indexed, prefix);
            path != indexed->end() && path->starts_with(prefix); ++path)
            paths.insert(*path);
    } else {
        std::error_code absent;
        for (const auto& entry : fs::recursive_directory_iterator(Root() / folder, absent)) {
            if (entry.is_regular_file())
                paths.insert(entry.path().native().substr(Root().native().size() + 1));
        }
    }
    for (const auto& [path, text] : Static<Overrides>().Files) {
        if (!text)
            paths.erase(path);
        else if (path.starts_with(prefix))
            paths.insert(path);
    }
    return {paths.begin(), paths.end()};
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
