#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"
#include "kestrel/platform/socialauthentication/SocialAuthenticationAvatarsSystem.h"
#include "support/RuleTest.h"

namespace Kestrel::Platform::SocialAuthentication {
namespace {

class SocialAuthenticationAvatarsTest : public Testing::RuleTest {
protected:
    static AvatarTexture Square(int size, std::uint32_t colour)
    {
        return {.Width = size, .Height = size, .Pixels = std::vector<std::uint32_t>(size * size, colour), .Source = {}};
    }

    static std::filesystem::path FileOf(const std::string& network, const std::string& user)
    {
        return DataFolder::Persistent() / "Avatars" / network / (user + ".png");
    }

    SocialAuthenticationAvatarsSystem m_Avatars{LoggerCreator::ForChannel("SocialAvatars")};
};

TEST_F(SocialAuthenticationAvatarsTest, APictureIsKeptAsAFileAndDecodedOnce)
{
    EXPECT_FALSE(m_Avatars.HasTexture("Facebook", "42"));
    EXPECT_EQ(m_Avatars.GetTexture("Facebook", "42"), nullptr);

    m_Avatars.AddTexture("Facebook", "42", Square(8, 0xff112233));
    m_Avatars.AddTexture("GoogleSignIn", "42", Square(4, 0xff445566));
    EXPECT_TRUE(std::filesystem::exists(FileOf("Facebook", "42")));
    const auto first = m_Avatars.GetTexture("Facebook", "42");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Width, 8);
    EXPECT_EQ(first->Pixels.front(), 0xff112233);
    EXPECT_EQ(first->Source, FileOf("Facebook", "42"));
    EXPECT_EQ(m_Avatars.GetTexture("Facebook", "42"), first);
    EXPECT_EQ(m_Avatars.GetTexture("GoogleSignIn", "42")->Width, 4);

    m_Avatars.AddTexture("Facebook", "42", Square(16, 0xff000000));
    const auto second = m_Avatars.GetTexture("Facebook", "42");
    EXPECT_NE(second, first);
    EXPECT_EQ(second->Width, 16);

    m_Avatars.RemoveTexture("Facebook", "42");
    m_Avatars.RemoveTexture("Facebook", "42");
    EXPECT_FALSE(m_Avatars.HasTexture("Facebook", "42"));
    EXPECT_FALSE(std::filesystem::exists(FileOf("Facebook", "42")));
    EXPECT_TRUE(m_Avatars.HasTexture("GoogleSignIn", "42"));
}

TEST_F(SocialAuthenticationAvatarsTest, AnIdThatWouldLeaveTheFolderHasNoPath)
{
    Files::Write(DataFolder::Persistent() / "victim.png", "keep");
    for (const std::string& user :
        std::initializer_list<std::string>{"", ".", "..", "../../victim", "a/b", "a\\b", std::string("a\0b", 3)}) {
        m_Log.ExpectError("AddTexture: Invalid texture path for network [Facebook]");
        m_Log.ExpectError("GetTexture: Invalid texture path for network [Facebook]");
        m_Log.ExpectError("RemoveTexture: Invalid texture path for network [Facebook]");
        m_Avatars.AddTexture("Facebook", user, Square(2, 0xffffffff));
        EXPECT_FALSE(m_Avatars.HasTexture("Facebook", user));
        EXPECT_EQ(m_Avatars.GetTexture("Facebook", user), nullptr);
        m_Avatars.RemoveTexture("Facebook", user);
    }
    m_Log.ExpectError("AddTexture: Invalid texture path for network [../x]");
    m_Avatars.AddTexture("../x", "1", Square(2, 0xffffffff));
    EXPECT_EQ(Files::Read(DataFolder::Persistent() / "victim.png"), "keep");
    EXPECT_FALSE(std::filesystem::exists(DataFolder::Persistent() / "x"));
}

TEST_F(SocialAuthenticationAvatarsTest, AFileThatIsNoPictureGivesNothingAndIsNotCached)
{
    Files::Write(FileOf("Facebook", "7"), "not a picture");
    EXPECT_TRUE(m_Avatars.HasTexture("Facebook", "7"));
    EXPECT_EQ(m_Avatars.GetTexture("Facebook", "7"), nullptr);
    EXPECT_TRUE(m_Log.Contains("Exception while loading texture from path [Avatars/Facebook/7.png]"));

    // Nothing was cached: a picture written behind the system's back is read.
    Files::Write(FileOf("Facebook", "7"), AvatarPictures::Encode(Square(3, 0xff00ff00)));
    EXPECT_EQ(m_Avatars.GetTexture("Facebook", "7")->Width, 3);
}

} // namespace
} // namespace Kestrel::Platform::SocialAuthentication
