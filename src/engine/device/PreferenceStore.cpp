#include "engine/device/PreferenceStore.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* SideSuffixes[] = {"-wal", "-shm"};

/// Whether the store's first write begins a log of its own: a new store, or one whose last run closed it.
bool BeginsNewLog(const fs::path& file)
{
    std::error_code error;
    return !fs::exists(fs::symlink_status(file.string() + SideSuffixes[0], error));
}

/// A commit is one append to the log: it survives the death of the process without waiting for the disk, and a
/// power cut can cost the last commits but never the store. Where the store's first write begins a new log, what is
/// written until the proof of writing does not wait for the disk either: the making of a new store waited six times,
/// a start's first write into a new log twice. Such a log holds no earlier frames for a power cut to mix up, and the
/// file (but a new store's empty first page) is written only by checkpoints, which wait for the log first: a power cut
/// then costs what the start wrote, as it costs the last commits, and never the store.
SQLite::Database OpenDatabase(const fs::path& file)
{
    const bool isNewLog = BeginsNewLog(file);
    SQLite::Database database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    database.exec(isNewLog ? "PRAGMA synchronous = OFF; PRAGMA journal_mode = WAL"
                           : "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    database.exec("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value)");
    return database;
}

/// Whether the disk is at fault rather than the file's content.
bool IsDiskTrouble(const SQLite::Exception& error)
{
    switch (error.getErrorCode() & 0xff) {
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_READONLY:
    case SQLITE_BUSY:
    case SQLITE_NOMEM: return true;
    default: return false;
    }
}

/// Whether the file is there but the player's account may not read or write it, which is no damage: such a store
/// is refused, never set aside.
bool IsForbidden(const fs::path& file)
{
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
    if (descriptor >= 0) {
        ::close(descriptor);
        return false;
    }
    return errno == EACCES || errno == EPERM || errno == EROFS;
}

/// The store's files that are not there yet, so that a start that is refused can take away what it made.
std::vector<fs::path> MissingFiles(const fs::path& file)
{
    std::vector<fs::path> missing;
    std::error_code error;
    if (!fs::exists(fs::symlink_status(file, error)))
        missing.push_back(file);
    for (const char* suffix : SideSuffixes) {
        const fs::path side = file.string() + suffix;
        if (!fs::exists(fs::symlink_status(side, error)))
            missing.push_back(side);
    }
    return missing;
}

/// Moves a store and its log to a name that no earlier one has.
fs::path SetAside(const fs::path& file)
{
    fs::path target;
    for (int number = 1; target.empty() || fs::exists(target); ++number)
        target = file.string() + Format(".damaged-{0}", number);

    fs::rename(file, target);
    for (const char* suffix : SideSuffixes) {
        if (fs::exists(file.string() + suffix))
            fs::rename(file.string() + suffix, target.string() + suffix);
    }
    return target;
}

} // namespace

class PreferenceStore::Database {
public:
    explicit Database(const fs::path& file) : m_Database(OpenDatabase(file)) {}

    Values ReadAll()
    {
        Values values;
        SQLite::Statement rows(m_Database, "SELECT key, value FROM preferences");
        while (rows.executeStep()) {
            const auto column = rows.getColumn(1);
            auto& value = values[rows.getColumn(0).getString()];
            if (column.isInteger())
                value = column.getInt();
            else if (column.isFloat())
                value = static_cast<float>(column.getDouble());
            else if (column.isNull()) // SQLite's way to store NaN
                value = std::numeric_limits<float>::quiet_NaN();
            else
                value = column.getString();
        }
        return values;
    }

    /// A full or read-only disk is better found before play than in the middle of it. Every commit from then on
    /// waits for the disk where the log asks for it.
    void ProveWritable() { m_Database.exec("PRAGMA user_version = 1; PRAGMA synchronous = NORMAL"); }

    void Write(const Values& values, const std::set<std::string>& keys)
    {
        Run(m_Begin);
        try {
            for (const auto& key : keys) {
                const auto found = values.find(key);
                auto& statement = found == values.end() ? m_Delete : m_Upsert;
                statement.tryReset();
                statement.bind(1, key);
                if (found != values.end())
                    std::visit([&](const auto& value) { statement.bind(2, value); }, found->second);
                statement.exec();
            }
            Run(m_Commit);
        } catch (...) {
            // What failed leaves the store as the last write that reached it.
            m_Rollback.tryReset();
            m_Rollback.tryExecuteStep();
            throw;
        }
    }

private:
    /// The transaction's own statements are kept prepared as the writes' are: a save is a few of them, and
    /// compiling BEGIN and COMMIT again cost about as much as the write itself.
    static void Run(SQLite::Statement& statement)
    {
        statement.tryReset();
        statement.exec();
    }

    SQLite::Database m_Database;
    SQLite::Statement m_Upsert{
        m_Database, "INSERT INTO preferences VALUES (?, ?) ON CONFLICT (key) DO UPDATE SET value = excluded.value"};
    SQLite::Statement m_Delete{m_Database, "DELETE FROM preferences WHERE key = ?"};
    SQLite::Statement m_Begin{m_Database, "BEGIN"};
    SQLite::Statement m_Commit{m_Database, "COMMIT"};
    SQLite::Statement m_Rollback{m_Database, "ROLLBACK"};
};

PreferenceStore::PreferenceStore() = default;

PreferenceStore::~PreferenceStore()
{
    SavingFailed.Clear();
    Written.Clear();
    try {
        Flush();
    } catch (const IOException& error) {
        std::fprintf(stderr, "%s\n", error.what()); // The log may be gone by now.
    }
}

void PreferenceStore::Open(const fs::path& file)
{
    const auto missing = MissingFiles(file);
    try {
        try {
            Load(file);
        } catch (const SQLite::Exception& error) {
            if (IsDiskTrouble(error) || !fs::exists(file) || IsForbidden(file))
                throw;
            m_SetAsideFile = SetAside(file);
            EngineLog::Warning(Format("The preference store can't be opened ({0}) and was moved to {1}", error.what(),
                m_SetAsideFile.string()));
            Load(file);
        }
    } catch (const std::runtime_error& error) {
        // A log that SQLite made for a store it could only read would keep the next start from writing, even once
        // the store's permissions are mended.
        for (const auto& made : missing) {
            std::error_code ignored;
            fs::remove(made, ignored);
        }
        throw IOException(Format("Can't open the preference store {0}: {1}", file.string(), error.what()));
    }
}

void PreferenceStore::Load(const fs::path& file)
{
    auto database = std::make_unique<Database>(file);
    auto values = database->ReadAll();
    database->ProveWritable();

    m_Database = std::move(database);
    m_Values = std::move(values);
    m_ChangedKeys.clear();
}

const PreferenceStore::Value* PreferenceStore::Find(const std::string& key) const
{
    const auto found = m_Values.find(key);
    return found == m_Values.end() ? nullptr : &found->second;
}

void PreferenceStore::Set(const std::string& key, Value value)
{
    if (const Value* current = Find(key); current && *current == value)
        return;
    m_Values.insert_or_assign(key, std::move(value));
    m_ChangedKeys.insert(key);
}

void PreferenceStore::Erase(const std::string& key)
{
    if (!m_Values.contains(key))
        return;
    m_ChangedKeys.insert(key);
    m_Values.erase(key);
}

void PreferenceStore::Clear()
{
    for (const auto& [key, value] : m_Values)
        m_ChangedKeys.insert(key);
    m_Values.clear();
}

void PreferenceStore::Flush()
{
    const bool writes = m_Database && !m_ChangedKeys.empty() && !m_IsSealed;
    if (writes) {
        try {
            m_Database->Write(m_Values, m_ChangedKeys);
        } catch (const SQLite::Exception& error) {
            if (!std::exchange(m_IsFailing, true))
                SavingFailed.SafeInvoke();
            throw IOException(Format("Can't save the preferences: {0}", error.what()));
        }
    }
    m_ChangedKeys.clear();
    m_IsFailing = false;
    if (writes)
        Written.SafeInvoke();
}

} // namespace Engine
