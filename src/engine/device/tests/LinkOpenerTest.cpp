#include "engine/device/LinkOpener.h"

#include "support/RuleTest.h"

namespace Testing {
namespace {

using LinkOpenerTest = RuleTest;

TEST_F(LinkOpenerTest, OnlyAddressesAreHandedOn)
{
    LinkOpener& links = LinkOpener::Current();
    links.Open("mailto:a@b?subject=" + EscapeUrl("Grüße & 1+1\n"));
    for (const auto* text : {"", ":", "--help:me", "/etc/passwd", "rm -rf: x"})
        links.Open(text);
    EXPECT_EQ(links.LastOpened(), "mailto:a@b?subject=Gr%C3%BC%C3%9Fe%20%26%201%2B1%0A");
}

} // namespace
} // namespace Testing
