/*
 * Opens the game by links and watches for the pin pad. A link can come as a launch option, through
 * AppLinks in the running game, or from the attribution settings, and a restart begins a new run
 * in which it may act again.
 */
#include "engine/device/AppLinks.h"
#include "hosted/attribution/LocalAttributionSdk.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"

namespace Testing {
namespace {

/// The links that open the game: at its start, while it runs, and the one that the attribution service defers.
class DeepLinkJourney : public Journey {
protected:
    static constexpr auto DevLink = "wayfarer://setuserisdev";

    void Open(const std::string& link)
    {
        AppLinks::Activate(link);
        Wait(0.5);
    }

    void EnterWrongPin()
    {
        // No digit is tapped. Waiting for the pad to go keeps later checks from seeing the old
        // one.
        Tap("pinCancel");
        UntilGone("pinPad");
    }
};

TEST_F(DeepLinkJourney, TheDeveloperLinkOpensThePinPadAtTheStartAndAtOnceInTheRunningGameButOnceARun)
{
    Options.Device.LaunchLink = DevLink;
    Launch();
    Until("pinPad");
    EnterWrongPin();
    Until([this] { return Sees("gameView") || Sees("lobby"); });
    Options.Device.LaunchLink.clear();

    Restart();
    Open(DevLink);
    EXPECT_TRUE(Sees("pinPad"));
    EnterWrongPin();
    Open(DevLink);
    EXPECT_FALSE(Sees("pinPad")) << "A link acts once a run";
    // Neither a control character nor a link of 5000 letters may bring up the pad.
    Open("wayfarer://nothing\x01");
    Open(std::string("wayfarer://") + std::string(5000, 'a'));
    EXPECT_FALSE(Sees("pinPad"));
}

TEST_F(DeepLinkJourney, TheDeferredLinkOfAFreshInstallActsLikeALaunchLink)
{
    Launch();
    Hosted::Attribution::AttributionSettings{.DeferredDeepLink = DevLink}.Write();
    Until("pinPad");
    EnterWrongPin();
    Restart();
    Wait(2);
    EXPECT_FALSE(Sees("pinPad")) << "Only a fresh install has it";
}

} // namespace
} // namespace Testing
