/*
 * Checks the remote switches through a fake config service, using one service object for all
 * cases. Each case sets or removes the hosted value and then asks the three questions again, which
 * also shows that the service keeps no old answer.
 */
#include "game/features/player/socialfeatures/SocialFeaturesService.h"
#include "support/RuleTest.h"
#include "support/TestConfigService.h"

namespace Features::SocialFeatures {
namespace {

using SocialFeaturesServiceTest = Testing::RuleTest;

TEST_F(SocialFeaturesServiceTest, TheHostedSwitchTurnsAllOrSingleNetworksOff)
{
    Testing::TestConfigService config;
    const SocialFeaturesService features(config);
    struct Case {
        std::optional<std::string> Value;
        bool Enabled;
        bool Facebook;
        bool Google;
    };
    // The third case leaves both networks on although everything is disabled, as the two switches
    // are independent. In the fifth, "facebook" doesn't match "Facebook", so only GoogleSignIn
    // goes off.
    const Case cases[] = {
        {std::nullopt, true, true, true},
        {R"({"Disabled": false, "DisabledNetworks": []})", true, true, true},
        {R"({"Disabled": true})", false, true, true},
        {R"({"DisabledNetworks": ["Facebook"]})", true, false, true},
        {R"({"DisabledNetworks": ["facebook", "GoogleSignIn"]})", true, true, false},
        {R"({"DisabledNetworks": null})", true, true, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Value.value_or("none"));
        if (each.Value)
            config.Set("SocialFeatures", *each.Value);
        else
            config.Remove("SocialFeatures");
        EXPECT_EQ(features.IsEnabled(), each.Enabled);
        EXPECT_EQ(features.IsNetworkEnabled("Facebook"), each.Facebook);
        EXPECT_EQ(features.IsNetworkEnabled("GoogleSignIn"), each.Google);
    }

    // The error is announced before the damaged value is read, since the read logs it.
    m_Log.ExpectError("SocialFeatures");
    config.Set("SocialFeatures", R"({"Disabled": [1]})");
    EXPECT_TRUE(features.IsEnabled());
}

} // namespace
} // namespace Features::SocialFeatures
