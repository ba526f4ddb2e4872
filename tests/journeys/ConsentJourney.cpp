/*
 * Launches the game under a chosen locale, answers the consent form or the game's own dialog, and
 * checks what reached the hosted analytics. The helpers read that record from its start and keep
 * what follows the last consent entry, so a test can look at the state after its latest answer.
 * The locale, launch link and data directory are set before the launch they are meant for.
 * Restarts then show whether an answer is remembered.
 */
#include "engine/device/JsonLinesRecorder.h"
#include "engine/device/Preferences.h"
#include "hosted/analytics/LocalHostedAnalytics.h"
#include "hosted/consent/LocalConsentSdk.h"
#include "kestrel/template/gdpr/Gdpr.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"
#include "support/TestLocale.h"

namespace Testing {
namespace {

using Hosted::Consent::ConsentFault;
using Hosted::Consent::ConsentSettings;

/// The player's consent, asked before the first screen where the region needs it.
class ConsentJourney : public Journey {
protected:
    // Set in the constructor, so it already holds when a test body launches the game.
    ConsentJourney() { AsksForConsent = true; }

    static std::vector<Json> HostedRecord()
    {
        return JsonLinesRecorder(Hosted::Analytics::LocalHostedAnalytics::RecordName).ReadAll();
    }

    /// The last consent that the hosted analytics was given, as "Type=Status" joined by blanks.
    static std::string LastConsent()
    {
        std::string last;
        for (const Json& entry : HostedRecord()) {
            if (const Json* consent = entry.Find("consent")) {
                // A later consent replaces an earlier one instead of being added to it. With no
                // consent in the record the result is empty.
                last.clear();
                for (const auto& [type, status] : consent->Members())
                    last += (last.empty() ? "" : " ") + type + "=" + status.AsString();
            }
        }
        return last;
    }

    /// Whether every event recorded after the last consent carries the user id.
    static std::vector<bool> UserIdsSinceLastConsent()
    {
        std::vector<bool> withId;
        for (const Json& entry : HostedRecord()) {
            // Each consent starts the list anew. A record of consent, event with id, consent,
            // event without id gives one element, false.
            if (entry.Contains("consent"))
                withId.clear();
            else if (entry.Contains("event"))
                withId.push_back(entry.Contains("userId"));
        }
        return withId;
    }

    // The error code comes back as the init code "2" after an update error, while a stall is
    // reported as "1000".
    static void Fail(ConsentFault fault) { ConsentSettings{.Fault = fault, .ErrorCode = 2}.Write(); }

    // Compared as whole text, so the types must stand in the order in which the record lists them.
    static constexpr auto AllDenied =
        "AnalyticsStorage=Denied AdStorage=Denied AdPersonalization=Denied AdUserData=Denied";
    static constexpr auto AllGranted =
        "AnalyticsStorage=Granted AdStorage=Granted AdPersonalization=Granted AdUserData=Granted";
};

TEST_F(ConsentJourney, AGermanPlayerWhoRefusesIsAskedOnceAndHisEventsComeWithoutHim)
{
    const ScopedLocale german("de_DE");
    Start();
    Until("consentForm");
    EXPECT_TRUE(Sees("Nicht einwilligen"));
    EXPECT_FALSE(Sees("lobby") || Sees("gameView"));
    Tap("consentRefuse");
    UntilGone("consentForm");
    // Either screen may be the first one after the form, so both are accepted.
    Until([this] { return Sees("gameView") || Sees("lobby"); });
    ASSERT_EQ(Analytics("gdpr_google_status").size(), 1u);
    EXPECT_EQ(Analytics("gdpr_google_status")[0].at("status"), "1");
    EXPECT_EQ(LastConsent(), AllDenied);
    EXPECT_THAT(UserIdsSinceLastConsent(), testing::Each(false));
    // The saved flag is true after a refusal too: it does not tell whether storage was granted.
    // That is in the consent record, which stays all denied after the restart.
    EXPECT_EQ(Preferences::GetString("UserModel-GdprUserModel"), R"({"GdprAccepted":true})");

    Restart();
    Wait(1);
    EXPECT_FALSE(Sees("consentForm"));
    EXPECT_EQ(LastConsent(), AllDenied);
    EXPECT_THAT(UserIdsSinceLastConsent(), testing::Each(false));
}

TEST_F(ConsentJourney, AConsentGrantsAllAndAnEnglishRegionIsNotAsked)
{
    {
        const ScopedLocale german("de_DE");
        Start();
        Tap("consentAccept");
        UntilGone("consentForm");
        Wait(1);
        EXPECT_EQ(LastConsent(), AllGranted);
        EXPECT_THAT(UserIdsSinceLastConsent(), testing::Each(true));
        // The first game ends inside the block, before the German locale goes out of scope and the
        // American one is set.
        Quit();
    }
    // The second launch must not go on from the German player's data, where the answer is already
    // given; a missing form would then say nothing about the region.
    Options.Device.DataDir.clear();
    const ScopedLocale american("en_US");
    Launch();
    Wait(3);
    EXPECT_FALSE(Sees("consentForm"));
    EXPECT_EQ(LastConsent(), AllGranted);
}

TEST_F(ConsentJourney, AFailingPlatformHoldsTheStartOnTheGamesOwnDialogOnce)
{
    const ScopedLocale german("de_DE");
    Launch();
    Fail(ConsentFault::Stall);
    Until("dialogButton0");
    EXPECT_TRUE(Sees("Ich stimme zu"));
    // Time for the start to go on by itself if it were not held; neither first screen may show
    // until the button is tapped.
    Wait(5);
    EXPECT_FALSE(Sees("lobby") || Sees("gameView"));
    Tap("dialogButton0");
    Until([this] { return Sees("gameView") || Sees("lobby"); });
    const auto status = Analytics("gdpr_google_status").at(0);
    EXPECT_EQ(status.at("status"), "0");
    EXPECT_EQ(status.at("init_code"), "1000");
    EXPECT_EQ(LastConsent(), AllGranted);

    Fail(ConsentFault::UpdateError);
    Restart();
    Wait(1);
    EXPECT_FALSE(Sees("dialogButton0"));
    // Index 1 is the second start's event. The platform fails again, with code 2 this time, yet
    // the dialog is not repeated.
    EXPECT_EQ(Analytics("gdpr_google_status").at(1).at("init_code"), "2");
}

TEST_F(ConsentJourney, ThePrivacyOptionsWithdrawAConsentFromTheSettings)
{
    const ScopedLocale german("de_DE");
    Start();
    Tap("consentAccept");
    UntilGone("consentForm");
    Wait(1);
    Quit();
    StartInLobby(*this, 12);
    Tap("settings");
    Tap("privacyOptions");
    Until("consentConfirm");
    // The options open on the purposes with a confirm button, not on the first question with its
    // accept button.
    EXPECT_FALSE(Sees("consentAccept"));
    Tap("consentPurpose1");
    Tap("consentConfirm");
    UntilGone("consentForm");
    Wait(1);
    // Starting from all granted, switching off purpose 1 denies both storages and the ad user
    // data; ad personalization stays granted.
    EXPECT_EQ(LastConsent(), "AnalyticsStorage=Denied AdStorage=Denied AdPersonalization=Granted AdUserData=Denied");
}

TEST_F(ConsentJourney, ALaunchLinkWithThisDevicesTestHashMakesAnEnglishMachineAsk)
{
    const ScopedLocale american("en_US");
    Launch();
    // The first launch serves to get the hash. The link built from it is set after the quit, for
    // the next launch to pick up.
    const std::string hash = Hosted::Consent::LocalConsentSdk::DeviceHash();
    Quit();
    Options.Device.LaunchLink = "wayfarer://GdprDebug?hash=" + hash + "&loc=true";
    Launch();
    // An American locale alone brings no form, so its showing here comes from the link.
    Until("consentForm");
    Options.Device.LaunchLink.clear();
    Tap("consentRefuse");
    UntilGone("consentForm");
    Wait(1);
    EXPECT_EQ(LastConsent(), AllDenied);
}

} // namespace
} // namespace Testing
