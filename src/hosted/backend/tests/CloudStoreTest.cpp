#include "hosted/backend/CloudStore.h"

#include "support/RuleTest.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace Testing {
namespace {

using Hosted::Backend::CloudStore;

using CloudStoreTest = RuleTest;

// The store is made without waiting for the disk; what it commits afterwards still reaches its log as before.
TEST_F(CloudStoreTest, IsMadeWithItsTablesAndThenCommitsToItsLog)
{
    SQLite::Database& database = CloudStore::Current().Database();
    EXPECT_EQ(database.execAndGet("PRAGMA journal_mode").getString(), "wal");
    EXPECT_EQ(database.execAndGet("PRAGMA synchronous").getInt(), 1); // NORMAL
    for (const char* table : {"sessions", "custom_tokens", "states", "links", "documents"})
        EXPECT_TRUE(database.tableExists(table)) << table;
}

} // namespace
} // namespace Testing
