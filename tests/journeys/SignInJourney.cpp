/*
 * Signs in and out of simulated networks through the connect popup, which is reached from the
 * settings on the board, and once through a testers' screen. The sheet's buttons choose an
 * account, cancel or fail, and stored settings inject faults such as a slow start or a lost token.
 * The tests then check the popups, the stored list of active networks, the avatar files and the
 * authentication service. Several of them restart the game, because connections and faults carry
 * over into the next launch.
 */
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/device/Preferences.h"
#include "hosted/signin/SignInAccounts.h"
#include "hosted/signin/SignInSettings.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/platform/socialauthentication/ISocialAuthenticationService.h"
#include "support/BoardPlay.h"
#include "support/Journey.h"

namespace Testing {
namespace {

using Hosted::SignIn::SampleAccountNumbered;
using Hosted::SignIn::SignInFault;
using Kestrel::Platform::SocialAuthentication::ISocialAuthenticationService;

/// The player connects accounts from the settings popup of the first level, on the simulated sheet.
class SignInJourney : public Journey {
protected:
    void StartOnTheBoard()
    {
        Start();
        UntilBoardReady(*this);
        // The connect popup leaves out networks that are still starting when it opens, so opening
        // it earlier would hide the rows the tests tap.
        Until([this] { return Resolve<ISocialAuthenticationService>().AreAllNetworksInitialized(); });
    }

    void OpenConnect()
    {
        Tap("settings");
        Tap("connect");
        Until("connectPopup");
        // The popup is visible before it takes taps, hence the second wait.
        Until([this] { return CanTap("close"); });
    }

    void CloseAll()
    {
        // The connect popup lies over the settings, so one tap is not enough; the loop ends when
        // neither is visible.
        while (Sees("connectPopup") || Sees("settingsPopup")) {
            Tap("close");
            Wait(0.5);
        }
    }

    static void SetFault(SignInFault fault)
    {
        // Reads the stored settings first, so that changing the fault keeps the other values, such
        // as the length of a slow start.
        auto settings = Hosted::SignIn::SignInSettings::Read();
        settings.Fault = fault;
        settings.Write();
    }

    // The file is named after the account's id on the network. The number has to belong to a
    // sample account, because the result is dereferenced unchecked.
    std::filesystem::path Avatar(int account) const
    {
        return Options.Device.DataDir / "player/files/Avatars/Facebook"
            / (SampleAccountNumbered(account)->UserIdOn("Facebook") + ".png");
    }
};

TEST_F(SignInJourney, FacebookStaysConnectedAcrossLaunchesUntilThePlayerDisconnects)
{
    StartOnTheBoard();
    OpenConnect();
    EXPECT_TRUE(Sees("FacebookSignIn"));
    EXPECT_TRUE(Sees("GoogleSignInSignIn"));
    EXPECT_FALSE(Sees("AppleSignInRow"));

    Tap("FacebookSignIn");
    Until("signInSheet");
    // The game's time stands still while the sheet is open and has to run again once it is gone.
    Until([] { return Time::Scale() == 0; });
    Tap("signInAccount1");
    Until("FacebookSignOut");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Sees("signInSheet"));
    EXPECT_TRUE(std::filesystem::exists(Avatar(1)));
    EXPECT_EQ(Preferences::GetString("UserModel-SocialAuthenticationStorage"), R"({"m_ActiveNetworks":["Facebook"]})");

    Kill();
    StartOnTheBoard();
    // The stored connection is taken up again without asking the player.
    EXPECT_FALSE(Sees("signInSheet"));
    OpenConnect();
    Tap("FacebookSignOut");
    Until("FacebookSignIn");
    EXPECT_EQ(Preferences::GetString("UserModel-SocialAuthenticationStorage"), R"({"m_ActiveNetworks":[]})");
}

TEST_F(SignInJourney, AFailedConnectionOffersToTryAgain)
{
    m_Log.ExpectError("[SignIn] Error: The simulated login failed");
    StartOnTheBoard();
    OpenConnect();
    Tap("FacebookSignIn");
    // Cancelling and failing lead to the same popup, so the first attempt is cancelled and the
    // second one fails.
    Tap("signInCancel");
    Until("connectFailPopup");
    EXPECT_EQ(TextOf("connectFailText"), "Couldn't connect to Facebook.");

    Tap("tryAgain");
    Until("signInSheet");
    EXPECT_FALSE(Sees("connectFailPopup"));
    Tap("signInFail");
    Until("connectFailPopup");

    // The game closes the connect popup under the fail popup: both go, and the next connection works.
    Resolve<Kestrel::Platform::PopupManager::IPopupManager>().ClosePopup("Features/SocialPopups/ConnectPopup");
    UntilGone("connectPopup");
    EXPECT_FALSE(Sees("connectFailPopup"));
    Tap("connect");
    Tap("FacebookSignIn");
    Tap("signInAccount2");
    Until("FacebookSignOut");
}

TEST_F(SignInJourney, ATryAgainThatTheGameOvertakesByClosingTheConnectPopupSignsInNoMore)
{
    StartOnTheBoard();
    OpenConnect();
    Tap("FacebookSignIn");
    Tap("signInCancel");
    Until("connectFailPopup");

    // The settings close right after the tap, as on the move to the reinitialising screen when another sign-in loads
    // a state. The connect popup goes once the fail popup has: a sign-in started in between would run on the next
    // screen, which may offer its loader no place.
    auto& popups = Resolve<Kestrel::Platform::PopupManager::IPopupManager>();
    Tap("tryAgain");
    popups.ClosePopup("Features/Settings/SettingsPopupView");
    // Remembers a sheet seen in any poll, since it could have gone again by the time the popups
    // are closed.
    bool asked = false;
    Until([&] {
        asked = asked || Sees("signInSheet");
        return asked || !popups.HasPopups();
    });
    // Catches a sign-in that would start only after the last popup has gone.
    Wait(1);
    EXPECT_FALSE(asked || Sees("signInSheet"));
    EXPECT_FALSE(Sees("connectFailPopup"));
}

TEST_F(SignInJourney, GoogleConnectsWithoutAPictureAndNamesItsFailure)
{
    m_Log.ExpectError("[Adapter] SignIn failed with status [InternalError]");
    StartOnTheBoard();
    OpenConnect();
    Tap("GoogleSignInSignIn");
    Tap("signInFail");
    Until("connectFailPopup");
    EXPECT_EQ(TextOf("connectFailText"), "Couldn't connect to Google.");
    Tap("connectFailPopup > close");
    UntilGone("connectFailPopup");

    Tap("GoogleSignInSignIn");
    Tap("signInAccount3");
    Until("GoogleSignInSignOut");
    // This network stores no picture, so not even its folder is created.
    EXPECT_FALSE(std::filesystem::exists(Options.Device.DataDir / "player/files/Avatars/GoogleSignIn"));
    Tap("GoogleSignInSignOut");
    Until("GoogleSignInSignIn");
}

TEST_F(SignInJourney, OfflineEachNetworkSaysSo)
{
    StartOnTheBoard();
    OpenConnect();
    Tap("FacebookSignIn");
    Tap("signInAccount1");
    Until("FacebookSignOut");

    SetOnline(false);
    Until("FacebookOffline");
    Until("GoogleSignInOffline");
    EXPECT_FALSE(Sees("FacebookSignOut"));
    // Back online, each row returns to its own state: the first network is still connected and the
    // second is not.
    SetOnline(true);
    Until("FacebookSignOut");
    Until("GoogleSignInSignIn");
}

TEST_F(SignInJourney, ANetworkThatIsStillStartingStaysHiddenForThatPopup)
{
    StartOnTheBoard();
    auto settings = Hosted::SignIn::SignInSettings::Read();
    settings.Fault = SignInFault::SlowInit;
    settings.SlowInitSeconds = 30;
    settings.Write();
    // The slow start takes effect with the next launch. StartOnTheBoard is not used after it
    // because it would wait for the networks, and the test needs them unfinished.
    Restart();
    UntilBoardReady(*this);
    ASSERT_FALSE(Resolve<ISocialAuthenticationService>().AreAllNetworksInitialized());
    OpenConnect();
    EXPECT_FALSE(Sees("FacebookRow"));
    EXPECT_FALSE(Sees("GoogleSignInRow"));

    // The limit of 40 seconds leaves room for the 30 seconds the start takes.
    Until([this] { return Resolve<ISocialAuthenticationService>().AreAllNetworksInitialized(); }, 40);
    // The rows are decided when the popup opens, so they appear only after it has been closed and
    // opened again.
    EXPECT_FALSE(Sees("FacebookRow"));
    Tap("connectPopup > close");
    UntilGone("connectPopup");
    Tap("connect");
    Until("FacebookSignIn");
    EXPECT_TRUE(Sees("GoogleSignInSignIn"));
}

TEST_F(SignInJourney, TheHostedSwitchHidesTheFeatureOrSingleNetworks)
{
    Config("SocialFeatures", R"({"Disabled": true})");
    StartOnTheBoard();
    Tap("settings");
    Until("settingsPopup");
    EXPECT_FALSE(Sees("connect"));
    CloseAll();

    Config("SocialFeatures", R"({"DisabledNetworks": ["Facebook"]})");
    // The changed switch is picked up by the new start. Now only the one network is missing and
    // the button to connect is back.
    Restart();
    UntilBoardReady(*this);
    OpenConnect();
    EXPECT_FALSE(Sees("FacebookRow"));
    EXPECT_TRUE(Sees("GoogleSignInSignIn"));
}

TEST_F(SignInJourney, AForgottenTokenAsksAgainAsTheGameStarts)
{
    StartOnTheBoard();
    OpenConnect();
    Tap("FacebookSignIn");
    Tap("signInAccount4");
    Until("FacebookSignOut");

    // Set after the sign-in and before the launch, so there is a stored connection whose token can
    // be lost.
    SetFault(SignInFault::ForgetToken);
    Kill();
    // The sheet comes up during the start and has to be answered before the board is awaited, so
    // the usual helper does not fit here.
    Launch();
    Until("signInSheet");
    Tap("signInCancel");
    UntilBoardReady(*this);
    Until([this] { return Resolve<ISocialAuthenticationService>().AreAllNetworksInitialized(); });
    // A network whose sign-in was cancelled still counts as initialised; it is just no longer
    // active.
    EXPECT_TRUE(Resolve<ISocialAuthenticationService>().IsNetworkInitialized("Facebook"));
    EXPECT_TRUE(Resolve<ISocialAuthenticationService>().ActiveNetworks().empty());
}

TEST_F(SignInJourney, ALoginWithoutIdIsTriedOnceMore)
{
    m_Log.ExpectError("We've detected that network UserId is empty");
    m_Log.ExpectError("The network UserId is still empty after the second login");
    StartOnTheBoard();
    SetFault(SignInFault::NoUserId);
    OpenConnect();
    Tap("FacebookSignIn");
    Tap("signInAccount1");
    // The sheet has to go before it is awaited again, otherwise the first one would pass for the
    // second.
    UntilGone("signInSheet");
    Until("signInSheet");
    Tap("signInAccount1");
    Until("connectFailPopup");
    EXPECT_FALSE(Sees("signInSheet"));
    // Two more seconds show that no third login follows.
    Wait(2);
    EXPECT_FALSE(Sees("signInSheet"));
}

TEST_F(SignInJourney, TheTestersScreenSignsInDirectlyAndShowsTheAvatar)
{
    // Has to be set before the start, as the testers' options used below depend on it.
    Options.Device.IsDevelopment = true;
    Start();
    Option("Authentication/Sign-in fault", "SlowInit");
    auto settings = Hosted::SignIn::SignInSettings::Read();
    // The option and the settings share one store, so the choice made in the menu can be read back
    // here.
    EXPECT_EQ(settings.Fault, SignInFault::SlowInit);
    settings.SlowInitSeconds = 40;
    settings.Write();
    Restart();
    Option("Authentication/Auth Test scene");
    Until("testAuth");
    Until("authWaiting");
    // The networks take 40 seconds to start, so the wait is allowed 60.
    Until([this] { return !Sees("authWaiting"); }, 60);
    EXPECT_TRUE(Sees("FacebookAuthSignIn"));
    EXPECT_TRUE(Sees("GoogleSignInAuthSignIn"));

    Tap("FacebookAuthSignIn");
    Tap("signInAccount2");
    Until([this] { return CanTap("FacebookAuthUserInfo"); });
    Tap("FacebookAuthUserInfo");
    EXPECT_THAT(TextOf("FacebookAuthInfo"), testing::HasSubstr("[UserInfo]: {"));
    EXPECT_THAT(TextOf("FacebookAuthInfo"), testing::HasSubstr("Jonas Weber"));
    Tap("FacebookAuthAvatar");
    Until("authAvatarImage");
    EXPECT_EQ(Find("authAvatarImage").Item()->width(), 200);
    Tap("authAvatarClose");
    UntilGone("authAvatarImage");

    Tap("back");
    UntilGone("testAuth");
    // The way back may end on the board or in the lobby; either will do.
    Until([this] { return Sees("gameView") || Sees("lobby"); });
}

TEST_F(SignInJourney, FranticTapsNeverRunTwoSignInsOfANetworkAtOnceNorStrandAPopup)
{
    m_Log.AllowError("[SignIn] Error: The simulated login failed");
    m_Log.AllowError("[Adapter] SignIn failed with status [InternalError]");
    StartOnTheBoard();
    auto& social = Resolve<ISocialAuthenticationService>();
    std::map<std::string, int> running;
    int most = 0;
    int started = 0;
    // Declared after the counters its callbacks refer to, so it is destroyed before them.
    const auto listener = std::make_unique<Owner>();
    social.NetworkSignInStarted.Subscribe(listener.get(), [&](const std::string& network) {
        ++started;
        // Counts per network, so two different networks signing in at once still give 1. Only a
        // second start before the first has finished on the same network raises it to 2.
        most = std::max(most, ++running[network]);
    });
    social.NetworkSignInFinished.Subscribe(
        listener.get(), [&](const Kestrel::Platform::SocialAuthentication::SocialAuthenticationSignInResult& result) {
            --running[result.Network];
        });

    OpenConnect();
    const char* buttons[] = {"FacebookSignIn", "GoogleSignInSignIn", "FacebookSignOut", "GoogleSignInSignOut",
        "signInAccount1", "signInCancel", "signInFail", "tryAgain", "connectFailPopup > close", "connect"};
    // The fixed seed gives the same sequence of buttons in each run.
    Random chance(3);
    for (int tap = 0; tap < 400; ++tap) {
        // Taps the place of the button even if something covers it, as a hasty player would. If
        // the button does not exist, a frame passes instead, so the game moves on.
        if (const SceneObject button = Find(buttons[chance.Next(std::size(buttons))]))
            TapAt(button.WorldPosition());
        else
            Frames();
    }
    // Guards against a run in which the taps hardly reached a sign-in and the next check would
    // prove nothing.
    EXPECT_GT(started, 3);
    EXPECT_LE(most, 1);

    // Whatever is left open can be closed.
    Until([this] {
        // The sheet is answered first, because it lies over the popups and would catch the taps
        // meant for them.
        if (Sees("signInSheet"))
            TapAt(Find("signInCancel").WorldPosition());
        else if (Sees("close"))
            TapAt(Find("close").WorldPosition());
        return !Resolve<Kestrel::Platform::PopupManager::IPopupManager>().HasPopups();
    });
    EXPECT_FALSE(Sees("signInSheet"));
}

} // namespace
} // namespace Testing
