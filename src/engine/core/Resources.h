#pragma once

#include "engine/core/Record.h"

#include <filesystem>

/// The built-in files, which the build gathers from every module into the folder "resources" beside the
/// programs. A path is an asset key with its extension, such as "Lives/MainPopup.qml".
namespace Engine::Resources {

const std::filesystem::path& Root();
/// The file's place on disk; none when it is absent or the path leads out of the resources.
std::optional<std::filesystem::path> Locate(std::string_view path);
bool Exists(std::string_view path);
std::optional<std::string> ReadText(std::string_view path);

/// A file's bytes as the system maps them: its pages are read from the disk as they are first touched, and count as
/// the program's memory only from then on, so a sound that is not played costs none. Text that a test put in place of
/// a file is held as it stands.
class MappedFile {
public:
    MappedFile() = default;
    explicit MappedFile(std::string text) : m_Text(std::move(text)) {}
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    ~MappedFile();

    /// Stays where it is while the object lives, moved or not, unless it holds a text.
    std::string_view Bytes() const;

private:
    friend std::optional<MappedFile> Map(std::string_view path);

    std::string m_Text;
    void* m_Mapping = nullptr;
    std::size_t m_Size = 0;
};

/// As ReadText, with the file mapped instead of read.
std::optional<MappedFile> Map(std::string_view path);
/// The paths of the files in a folder and below, sorted.
std::vector<std::string> List(std::string_view folder);

/// Reads the settings asset or other record at `key` + ".json". None when it is absent; throws when damaged.
template <class T>
std::optional<T> Load(std::string_view key)
{
    const auto text = ReadText(std::string(key) + ".json");
    return text ? std::optional<T>(Deserialize<T>(*text)) : std::nullopt;
}

/// For tests: replaces or hides a file for `Exists`, `ReadText`, `List` and `Load` until the run ends.
void Override(std::string path, std::optional<std::string> text);
bool IsOverridden(std::string_view path);

} // namespace Engine::Resources
