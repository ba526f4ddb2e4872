/*
 * Checks the word filter twice, with the shipped lists and with a tiny list of its own, and then
 * the UTF-8 helpers beneath it. The small list shows which kind of check gives a result, which the
 * shipped lists with all kinds switched on cannot.
 */
#include "engine/core/Utf8.h"
#include "kestrel/platform/wordfilter/WordFilterService.h"

#include "support/RuleTest.h"

namespace Testing {
namespace {

using namespace Kestrel::Platform::WordFilter;

using WordFilterTest = RuleTest;

TEST_F(WordFilterTest, TheShippedListsFlagWhatPlayersShouldNotBeShown)
{
    // Starts without lists; the first check below loads the shipped ones.
    WordFilterService filter;
    const std::pair<const char*, bool> cases[] = {
        {"Anna", false},
        {"Guest512", false},
        {"Jürgen", false},
        {"Hancock", false}, // an ordinary name on the allow-list
        {"Dickens", false},
        {"Scunthorpe", false},
        {"fuck", true},
        {"FuckYou", true},
        {"xxshitxx", true}, // found anywhere
        {"5h1thead", true}, // digits read as letters
        {"Bigcock", true}, // at the end
        {"Cockatoo", true}, // at the start
        {"Arschloch", true},
        {"Hurensohn7", true},
        {"Scheiße", true},
        {"www", true},
        {"mysite.com", true},
        {"httpgame", true},
        {"ANNAMARIE", true}, // six capitals in a row
        {"AnnaMARIE", false},
        {"Hi!!!", true},
        {"Hi!!", false},
    };
    for (const auto& [text, flagged] : cases)
        EXPECT_EQ(filter.ContainsFlagged(text), flagged) << text;
}

TEST_F(WordFilterTest, KindsCheckOnlyWhatTheyAreAskedAndExtraWordsAreRefused)
{
    // This constructor marks the lists as loaded, so the shipped ones do not replace them.
    WordFilterService filter(
        WordFilterLists{.Languages = {{"English", {.Words = {"bad"}}}}, .TopLevelDomains = {"com"}});
    EXPECT_FALSE(filter.ContainsFlagged("ABCDEFG", BadWords | DomainNames));
    EXPECT_TRUE(filter.ContainsFlagged("ABCDEFG", Capitalization));
    // Folding turns the text into "acom", which has no "bad" at either end, and the dot is not
    // looked at without DomainNames.
    EXPECT_FALSE(filter.ContainsFlagged("a.com", BadWords));
    EXPECT_TRUE(filter.ContainsFlagged("a.com", DomainNames));
    EXPECT_FALSE(filter.ContainsFlagged("a.comet", DomainNames)) << "a domain ends where the letters do";
    EXPECT_TRUE(filter.ContainsFlagged("b4d", BadWords));
    EXPECT_FALSE(filter.ContainsFlagged("abadb", BadWords)) << "an ordinary entry matches only whole, first or last";
    EXPECT_TRUE(filter.ContainsFlagged("Rufus", BadWords, {"rufus"}));
}

TEST_F(WordFilterTest, CharactersAreCountedAsATextFieldCountsThem)
{
    const std::u32string text = Utf8::Decode("Aé😀\xff");
    // The byte 0xFF is not valid UTF-8 and becomes the replacement character, which encodes to
    // three bytes, so the round trip does not restore it.
    EXPECT_EQ(text, (std::u32string{U'A', U'é', U'😀', U'\uFFFD'}));
    EXPECT_EQ(Utf8::Encode(text), "Aé😀\xEF\xBF\xBD");
    // The units are 1 + 1 + 2 + 1, as the emoji takes a surrogate pair. Three units would cut that
    // pair, so the next check gets two characters.
    EXPECT_EQ(Utf8::Utf16Length(text), 5);
    EXPECT_EQ(Utf8::FirstUtf16Units(text, 3), U"Aé") << "a pair is never split";
    EXPECT_EQ(Utf8::ToLower(U'Ä'), U'ä');
    EXPECT_EQ(Utf8::ToLower(U'Ж'), U'ж');
    EXPECT_EQ(Utf8::ToLower(U'ẞ'), U'ß');
}

} // namespace
} // namespace Testing
