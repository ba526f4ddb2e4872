/*
 * Checks that only real addresses are handed on to be opened, and that escaping text or a path for
 * a URL can be undone.
 */
#include "engine/device/LinkOpener.h"

#include "support/RuleTest.h"

namespace Testing {
namespace {

using LinkOpenerTest = RuleTest;

TEST_F(LinkOpenerTest, OnlyAddressesAreHandedOn)
{
    LinkOpener& links = LinkOpener::Current();
    links.Open("mailto:a@b?subject=" + EscapeUrl("Grüße & 1+1\n"));
    // None of these may replace the mailto link as the last opened; "rm -rf: x" shows that a colon
    // alone doesn't make an address.
    for (const auto* text : {"", ":", "--help:me", "/etc/passwd", "rm -rf: x"})
        links.Open(text);
    EXPECT_EQ(links.LastOpened(), "mailto:a@b?subject=Gr%C3%BC%C3%9Fe%20%26%201%2B1%0A");
}

TEST(UrlEscapingTest, APathKeepsItsSlashesAndEveryOtherMarkIsEscapedAndReadBack)
{
    const std::string path = "Levels/a b?c#d/../50%/1.json";
    EXPECT_EQ(EscapeUrlPath(path), "Levels/a%20b%3Fc%23d/../50%25/1.json");
    EXPECT_EQ(EscapeUrlPath("/x//y/"), "/x//y/");
    EXPECT_EQ(UnescapeUrl(EscapeUrlPath(path)), path);
    EXPECT_EQ(UnescapeUrl("%zz%4"), "%zz%4") << "a mark without two digits stays";
}

} // namespace
} // namespace Testing
