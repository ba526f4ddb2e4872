/*
 * Signs two users in one after the other with custom tokens, and checks after each what the device
 * keeps of them on disk, then that signing out removes it.
 */
#include "hosted/backend/BackendAuth.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"
#include "support/RuleTest.h"

#include <sys/stat.h>

namespace Testing {
namespace {

using namespace Hosted::Backend;

using BackendAuthTest = RuleTest;

// The user holds a secret: its file is the player's account's alone, whole, and nothing is left beside it.
TEST_F(BackendAuthTest, ASignedInUserIsKeptWholeForThePlayersAccountAlone)
{
    Serve();
    const std::filesystem::path file = DataFolder::Persistent().parent_path() / "backend-user.json";
    // The second user matters: their sign-in has to replace a file that already exists.
    for (const char* userId : {"first-user", "second-user"}) {
        const BackendUser user = Await(BackendAuth::Current().SignInWithCustomToken(IssueCustomToken(userId)));
        EXPECT_EQ(user.UserId, userId);

        const auto kept = Files::Read(file);
        ASSERT_TRUE(kept);
        const auto read = Deserialize<BackendUser>(*kept);
        EXPECT_EQ(read.UserId, userId);
        EXPECT_EQ(read.IdToken, user.IdToken);
        struct stat status{};
        ASSERT_EQ(::stat(file.c_str(), &status), 0);
        // The mask drops the file type bits, leaving read and write for the owner and nothing for
        // others.
        EXPECT_EQ(status.st_mode & 0777, 0600u);
        // A leftover ".tmp" file could hold a copy of the secret token.
        for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
            EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
    }
    BackendAuth::Current().SignOut();
    EXPECT_FALSE(std::filesystem::exists(file));
}

} // namespace
} // namespace Testing
