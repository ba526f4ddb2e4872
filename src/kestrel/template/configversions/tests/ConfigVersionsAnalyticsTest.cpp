/*
 * Checks which records get into the version text and how it changes, or doesn't, when the
 * configuration is refreshed.
 */
#include "kestrel/template/configversions/ConfigVersionsAnalytics.h"

#include "support/RuleTest.h"
#include "support/TestConfigService.h"

namespace Testing {
namespace {

using ConfigVersionsAnalyticsTest = RuleTest;

TEST_F(ConfigVersionsAnalyticsTest, ListsTheReadableVersionsAndFollowsRefreshes)
{
    TestConfigService config;
    // Only Number, Twin and Text hold a usable version. Absent is named here but never set.
    config.Set("ConfigSynonyms",
        R"({"Empty": 1, "List": 2, "Null": 3, "Number": 9, "Twin": 9, "Fraction": 5, "Absent": 6, "Cut": 7, "Text": 4})");
    config.Set("Empty", "");
    config.Set("List", "[1]");
    config.Set("Null", R"({"ConfigVersion": null})");
    config.Set("Number", R"({"ConfigVersion": 12})");
    config.Set("Twin", R"({"ConfigVersion": 13})");
    config.Set("Fraction", R"({"ConfigVersion": 1.5})");
    config.Set("Cut", "{");
    config.Set("Text", R"({"ConfigVersion": "7"})");

    Kestrel::Template::Configs::ConfigVersionsAnalytics versions;
    EXPECT_FALSE(versions.IsReady());
    versions.Init(config);
    // Number and Twin share 9 and the first wins with 12. The order follows the synonyms, so 9
    // stands before 4.
    EXPECT_EQ(versions.GetVersions(), R"({"9":12,"4":7})");

    // A removed synonyms record leaves the old text in place.
    config.Remove("ConfigSynonyms");
    config.Update();
    EXPECT_EQ(versions.GetVersions(), R"({"9":12,"4":7})");

    // A record that is present but null counts as an empty list, which clears the text.
    config.Set("ConfigSynonyms", "null");
    config.Update();
    EXPECT_FALSE(versions.IsReady());
}

} // namespace
} // namespace Testing
