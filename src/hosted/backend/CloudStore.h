#pragma once

#include "engine/core/Core.h"

namespace SQLite {
class Database;
}

namespace Hosted::Backend {

/// What the backend's stand-ins keep: "cloud.db" in the hosted folder, so that profiles sharing that folder share
/// one cloud. Ids and keys reach it only as bound parameters.
class CloudStore {
public:
    static CloudStore& Current();

    CloudStore();
    ~CloudStore();

    /// Opened at the first use, with the tables of every stand-in.
    SQLite::Database& Database();

private:
    std::unique_ptr<SQLite::Database> m_Database;
};

/// A random text of 48 hexadecimal digits, for tokens.
std::string RandomToken();

} // namespace Hosted::Backend
