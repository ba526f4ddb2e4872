/*
 * Runs the service against a table of remote records and checks both the decision and the priority
 * for version 1.4.0 in "EnterLobby". The cases cover exact matches, the wildcard, near misses,
 * missing members and unreadable text.
 */
#include "kestrel/template/applicationupdater/ApplicationUpdaterService.h"
#include "support/RuleTest.h"
#include "support/TestConfigService.h"

namespace Testing {
namespace {

using ApplicationUpdaterTest = RuleTest;

TEST_F(ApplicationUpdaterTest, AsksOnlyListedVersionsAtListedPlaces)
{
    TestConfigService config;
    const Kestrel::Template::ApplicationUpdater::ApplicationUpdaterService service(config);
    // Checked before the test sets any record of its own.
    EXPECT_FALSE(service.CanDisplayInPlace("EnterLobby", "3.0.0")) << "as shipped";

    // Registered before the loop, because unreadable records in the table are meant to log this
    // error and still give a plain no.
    m_Log.ExpectError("Can't read \"ApplicationUpdater\"");
    // Each case is record, decision, priority. "1.4" does not match "1.4.0", as versions are
    // compared whole. A priority of 3 without a version list still gives 0, because half a record
    // counts as none.
    const std::tuple<const char*, bool, int> cases[] = {
        {R"({"RecommendedToUpdateVersions": ["1.4.0"], "AutoOpenSettings": {"Places": ["EnterLobby"], "Priority": 3}})",
            true, 3},
        {R"({"RecommendedToUpdateVersions": ["1.3.0", "Any"], "AutoOpenSettings": {"Places": ["EnterLobby"]}})", true,
            0},
        {R"({"RecommendedToUpdateVersions": ["1.4", "1.5.0"], "AutoOpenSettings": {"Places": ["EnterLobby"]}})", false,
            0},
        {R"({"RecommendedToUpdateVersions": ["Any"], "AutoOpenSettings": {"Places": ["enterlobby"]}})", false, 0},
        {R"({"RecommendedToUpdateVersions": ["Any"]})", false, 0},
        {R"({"AutoOpenSettings": {"Places": ["EnterLobby"], "Priority": 3}})", false, 0},
        {"", false, 0},
        {R"({"RecommendedToUpdateVersions": "Any"})", false, 0},
    };
    for (const auto& [record, shows, priority] : cases) {
        // Replaces the record under the same service object, which must pick up the new one at the
        // next call.
        config.Set("ApplicationUpdater", record);
        EXPECT_EQ(service.CanDisplayInPlace("EnterLobby", "1.4.0"), shows) << record;
        EXPECT_EQ(service.GetDisplayPriority(), priority) << record;
    }
}

} // namespace
} // namespace Testing
