/*
 * Pins how amounts are written per language: English groups with a comma and marks decimals with a
 * point, German the other way round, and a language without its own marks gets the invariant form.
 */
#include "kestrel/platform/localization/AmountText.h"

#include "support/RuleTest.h"

namespace Testing {
namespace {

using namespace Kestrel::Platform::Localization;

TEST(AmountText, AmountsTakeTheGroupMarkOfTheLanguage)
{
    const struct {
        std::int64_t Amount;
        const char* Format;
        const char* English;
        const char* German;
    } cases[] = {
        {0, "#,##0", "0", "0"},
        {999, "#,##0", "999", "999"},
        {1000, "#,##0", "1,000", "1.000"},
        {4900, "#,##0", "4,900", "4.900"},
        {1234567, "#,##0", "1,234,567", "1.234.567"},
        {-4900, "#,##0", "-4,900", "-4.900"},
        // The formats of the reward views: "#,##" leaves nothing for 0, and its signs stay as they are.
        {0, "#,##", "", ""},
        {1500, "×#,##", "×1,500", "×1.500"},
        {1500, "+#,##", "+1,500", "+1.500"},
        {12345, "N0", "12,345", "12.345"},
        {12345, "", "12345", "12345"},
    };
    // A failed expectation does not end the loop, so the amount and format are printed to tell
    // which row it was.
    for (const auto& [amount, format, english, german] : cases) {
        EXPECT_EQ(AmountText(amount, SystemLanguage::English, format), english) << amount << " " << format;
        EXPECT_EQ(AmountText(amount, SystemLanguage::German, format), german) << amount << " " << format;
    }
}

TEST(AmountText, AFractionTakesTheDecimalMarkAndTheInvariantFormStaysAsItWas)
{
    EXPECT_EQ(AmountText(1234.5, SystemLanguage::German, "#,##0.0"), "1.234,5");
    EXPECT_EQ(AmountText(1234.5, SystemLanguage::English, "#,##0.0"), "1,234.5");
    // No format is passed, which also pins that the default one groups, unlike the empty format in
    // the table above.
    EXPECT_EQ(AmountText(1234567, SystemLanguage::French), "1,234,567") << "a language the game does not speak";
    // Only marks made by the number may change: swapping them in the finished string would give
    // "1.234 Pkt," with a comma at the end.
    EXPECT_EQ(AmountText(1234, SystemLanguage::German, "#,##0 Pkt."), "1.234 Pkt.") << "the format's own text";
    EXPECT_EQ(ToText(1234567, "#,##0"), "1,234,567");
}

TEST(AmountText, AProgressTakesTheMarksInBothAmounts)
{
    EXPECT_EQ(ProgressText(3, 10, SystemLanguage::English), "3/10");
    EXPECT_EQ(ProgressText(1000, 2500, SystemLanguage::English), "1,000/2,500");
    EXPECT_EQ(ProgressText(1000, 2500, SystemLanguage::German), "1.000/2.500");
}

} // namespace
} // namespace Testing
