/*
 * Drives the settings popup from the lobby and the board and checks both what it shows and what it
 * changes in the mixer, the vibration service, the clipboard and the link opener. The switches are
 * compared as lists in the fixed order sound, music, vibration, once as displayed and once as they
 * act. The other journeys cover the copied id, links that open or fail, and the way back to the
 * lobby.
 */
#include "engine/device/Clipboard.h"
#include "engine/device/LinkOpener.h"
#include "engine/device/audio/AudioMixer.h"
#include "engine/scene/Toggle.h"
#include "game/features/board/mahjonggamevibration/IMahjongGameVibration.h"
#include "kestrel/template/devicefeedback/UserDeviceFeedbackModel.h"
#include "kestrel/template/userdata/UserModel.h"
#include "kestrel/template/userstate/IUserStateSystem.h"
#include "support/BoardPlay.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"
#include "support/LosePlay.h"
#include "support/TestLocale.h"

namespace Testing {
namespace {

using testing::Each;
using testing::ElementsAre;

class SettingsJourney : public Journey {
protected:
    void OpenSettings()
    {
        Tap("settings");
        // The popup counts as open once a switch takes taps, because Shown and the taps that
        // follow need it in place.
        Until([this] { return CanTap("sound"); });
    }

    std::vector<bool> Shown() const
    {
        const auto isOn = [this](const char* name) { return Find(name).Require<Toggle>()->IsOn(); };
        return {isOn("sound"), isOn("music"), isOn("vibration")};
    }

    std::vector<bool> InEffect()
    {
        // The second gives a change time to reach the mixer before the volumes are read. A group
        // volume of exactly 0 counts as on, any other value as off.
        Wait(1);
        return {AudioMixer::Current().GroupVolume("Sounds") == 0, AudioMixer::Current().GroupVolume("Music") == 0,
            Resolve<Features::MahjongGameVibration::IMahjongGameVibrationService>().IsActive()};
    }
};

TEST_F(SettingsJourney, TheSwitchesActAndAreRemembered)
{
    StartInLobby(*this);
    OpenSettings();
    EXPECT_THAT(Shown(), Each(true));
    Tap("music");
    EXPECT_THAT(InEffect(), ElementsAre(true, false, true));
    Tap("sound");
    Tap("vibration");
    EXPECT_THAT(InEffect(), Each(false));

    // The game is killed rather than quit, so the choices must have been stored as they were made.
    Kill();
    StartInLobby(*this);
    // Checked before the popup is opened, which shows that the start applies the stored choices
    // and not the popup.
    EXPECT_THAT(InEffect(), Each(false));
    OpenSettings();
    EXPECT_THAT(Shown(), Each(false));
    Tap("vibration");
    EXPECT_THAT(InEffect(), ElementsAre(false, false, true));
    // The whole text is compared, so the names and order of the keys count too. Vibration alone
    // was switched on again, hence the single true.
    EXPECT_EQ(Resolve<Kestrel::Template::DeviceFeedback::UserDeviceFeedbackModel>().ToString(),
        R"({"MusicEnabled":false,"SfxEnabled":false,"VibrationEnabled":true})");

    Tap("close");
    UntilGone("settingsPopup");
    // The popup is closed first and opened anew at this 3:4 size, where it comes without the
    // vibration switch.
    Resize(720, 960);
    OpenSettings();
    EXPECT_FALSE(Sees("Vibration"));
}

TEST_F(SettingsJourney, TheIdIsCopiedAndTheLinksOpen)
{
    StartInLobby(*this);
    OpenSettings();
    EXPECT_FALSE(Sees("mainMenu"));

    Tap("copyUserId");
    EXPECT_EQ(Clipboard::Current().Text(), Resolve<Kestrel::Template::UserData::UserModel>().UserId());
    EXPECT_EQ(Clipboard::Current().Text(), TextOf("userId"));
    EXPECT_TRUE(Sees("copied"));
    // The notice has to be gone within 1.1 seconds.
    UntilGone("copied", 1.1);

    const std::pair<const char*, const char*> links[] = {{"terms", "https://wayfarer-puzzle.com/terms-of-service"},
        {"privacy", "https://wayfarer-puzzle.com/privacy-policy"}, {"support", "mailto:"}};
    // Comparing the beginning is enough: the support link carries a whole mail after "mailto:".
    for (const auto& [button, address] : links) {
        Tap(button);
        EXPECT_THAT(LinkOpener::Current().LastOpened(), testing::StartsWith(address));
    }

    const SceneObject popup = Find("settingsPopup");
    EXPECT_TRUE(popup.Find("share").IsActiveSelf());
    SetOnline(false);
    // The two share buttons swap while the popup stays open; both flags are tested together so
    // that a moment with both active does not pass.
    Until([&] { return popup.Find("shareOffline").IsActiveSelf() && !popup.Find("share").IsActiveSelf(); });

    Resolve<Kestrel::Template::UserState::IUserStateSystem>().NavigateToReinitializationScene.SafeInvoke();
    UntilGone("settingsPopup");
}

TEST_F(SettingsJourney, ALinkThatNothingOpensIsShownToCopyAndTheMailSpeaksTheGamesLanguage)
{
    // Set before the start and kept to the end of the test, so that the game runs in German
    // throughout.
    const ScopedLocale german("de_DE.UTF-8");
    StartInLobby(*this);
    // Each address is reported as failed as soon as it is opened, which sends the game down the
    // path with the dialog.
    LinkOpener::Current().Opened.Subscribe(
        this, [](const std::string& address) { LinkOpener::Current().ReportFailure(address); });
    OpenSettings();

    Tap("privacy");
    Until("dialogMessage");
    EXPECT_THAT(TextOf("dialogMessage"), testing::HasSubstr("https://wayfarer-puzzle.com/privacy-policy"));
    Tap("dialogButton0");
    UntilGone("dialogMessage");
    EXPECT_EQ(Clipboard::Current().Text(), "https://wayfarer-puzzle.com/privacy-policy");

    Tap("support");
    // The body is percent-encoded UTF-8: %2C is the comma, %0A a line feed and %C3%B6 the letter
    // ö.
    EXPECT_THAT(LinkOpener::Current().LastOpened(),
        testing::HasSubstr("&body=Liebes%20Support-Team%2C%0A%0Aich%20m%C3%B6chte"));
    Until("dialogMessage");
    EXPECT_THAT(TextOf("dialogMessage"), testing::EndsWith("support@wayfarer-puzzle.com"));
    EXPECT_EQ(TextOf("dialogButton0"), "Kopieren");
    Tap("dialogButton1");
    UntilGone("dialogMessage");
    // The second button closes the dialog without copying, so the address copied by the first
    // dialog is still there.
    EXPECT_EQ(Clipboard::Current().Text(), "https://wayfarer-puzzle.com/privacy-policy");
    EXPECT_TRUE(Sees("settingsPopup"));
}

TEST_F(SettingsJourney, TheBoardOffersTheMainMenuOnceTheLobbyIsOpen)
{
    StartAtLevel(*this, 2);
    OpenSettings();
    EXPECT_FALSE(Sees("mainMenu"));

    StartInLobby(*this);
    Tap("play");
    UntilBoardReady(*this);
    OpenSettings();
    Tap("mainMenu");
    // Leaving by the main menu counts as giving up the level, so that has to be gone through
    // before the lobby appears.
    GiveUp(*this);
    UntilLobbyReady(*this);
    EXPECT_TRUE(CanTap("play"));
}

} // namespace
} // namespace Testing
