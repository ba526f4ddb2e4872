#pragma once

#include "engine/core/Event.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

namespace Engine {

/// What is behind `Preferences`: all values in memory, and an SQLite file once one is opened.
class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value>;

    PreferenceStore();
    /// Flushes what is left, as far as the disk allows.
    ~PreferenceStore();

    /// Replaces the values with the file's. A file that is no readable store is renamed, never overwritten, and
    /// an empty store begins. Throws `IOException` when the disk takes no writes; the file then stays as it is.
    void Open(const std::filesystem::path& file);
    const std::filesystem::path& SetAsideFile() const { return m_SetAsideFile; }

    const Values& All() const { return m_Values; }
    const Value* Find(const std::string& key) const;
    void Set(const std::string& key, Value value);
    void Erase(const std::string& key);
    void Clear();
    void Flush();
    /// From now on `Flush` writes nothing.
    void Seal() { m_IsSealed = true; }

    Event<> SavingFailed;
    /// Raised after each write that reached the disk.
    Event<> Written;

private:
    class Database;

    void Load(const std::filesystem::path& file);

    Values m_Values;
    std::set<std::string> m_ChangedKeys;
    std::unique_ptr<Database> m_Database;
    std::filesystem::path m_SetAsideFile;
    bool m_IsFailing = false;
    bool m_IsSealed = false;
};

} // namespace Engine
