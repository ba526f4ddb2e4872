#include "hosted/backend/CloudStore.h"

#include "engine/device/DataFolder.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <cstdio>
#include <random>

namespace Hosted::Backend {

CloudStore& CloudStore::Current()
{
    return Static<CloudStore>();
}

CloudStore::CloudStore() = default;
CloudStore::~CloudStore() = default;

SQLite::Database& CloudStore::Database()
{
    if (!m_Database) {
        std::filesystem::create_directories(DataFolder::Hosted());
        auto database = std::make_unique<SQLite::Database>(
            (DataFolder::Hosted() / "cloud.db").string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, 5000);
        // Making the store, which a new one does once, does not wait for the disk: its log, its tables and its index
        // take six waits otherwise, and a store that a failing system cut short holds nothing yet. Its tables and
        // index are made in one transaction, one append to the log where each was one; a store that could not be made
        // is closed, which takes back what the transaction began, and made again at the next request. A commit is
        // then one append to the log, as before.
        database->exec("PRAGMA synchronous = OFF; PRAGMA journal_mode = WAL; BEGIN;"
                       "CREATE TABLE IF NOT EXISTS sessions (id_token TEXT PRIMARY KEY NOT NULL, uid TEXT NOT NULL);"
                       "CREATE TABLE IF NOT EXISTS custom_tokens (token TEXT PRIMARY KEY NOT NULL, uid TEXT NOT NULL,"
                       " expires REAL NOT NULL);"
                       "CREATE TABLE IF NOT EXISTS states (state_id TEXT PRIMARY KEY NOT NULL);"
                       "CREATE TABLE IF NOT EXISTS links (network TEXT NOT NULL, account TEXT NOT NULL,"
                       " state_id TEXT NOT NULL, PRIMARY KEY (network, account));"
                       "CREATE TABLE IF NOT EXISTS documents (path TEXT PRIMARY KEY NOT NULL, parent TEXT NOT NULL,"
                       " id TEXT NOT NULL, fields TEXT NOT NULL);"
                       "CREATE INDEX IF NOT EXISTS documents_by_parent ON documents (parent);"
                       "COMMIT; PRAGMA synchronous = NORMAL;");
        m_Database = std::move(database);
    }
    return *m_Database;
}

std::string RandomToken()
{
    std::random_device device;
    std::string token;
    for (int i = 0; i < 6; ++i) {
        char part[9];
        std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(device()));
        token += part;
    }
    return token;
}

} // namespace Hosted::Backend
