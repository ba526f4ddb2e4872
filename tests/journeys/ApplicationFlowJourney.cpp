/*
 * Follows the game from its start to its first screen and checks which screen that is, along with
 * popups, sound, the game clock and developer tools. LaunchToFirstNavigation returns while the
 * first navigation is still under way and notes its target in m_FirstScreen and m_FirstParams, so
 * a test can still look at or change what that screen needs. Tests that need a finished screen
 * then wait for the board or the lobby. State that should carry over to the next start, such as
 * lives or sound switches, is set in one run and checked after a quit or a kill.
 */
#include "engine/console/IDebugService.h"
#include "engine/core/Resources.h"
#include "engine/core/SignalBus.h"
#include "engine/device/LinkOpener.h"
#include "engine/device/Vibrator.h"
#include "engine/device/audio/AudioMixer.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Toggle.h"
#include "game/features/board/mahjonggameview/MahjongGameViewSignals.h"
#include "game/features/progress/lives/ILivesService.h"
#include "game/features/shell/lobby/LobbyConstants.h"
#include "game/startup/TestLobbyInitCommand.h"
#include "hosted/backend/BackendApp.h"
#include "kestrel/platform/apptime/IAppTimeService.h"
#include "kestrel/platform/initialization/InitializationCommandExecutor.h"
#include "kestrel/platform/nativepopup/INativePopupSystem.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/template/userdata/UserModel.h"
#include "support/BoardPlay.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"
#include "support/ScriptedView.h"

namespace Testing {
namespace {

using namespace Kestrel::Platform::Navigator;
using namespace Kestrel::Platform::PopupManager;
using testing::ElementsAre;

class ApplicationFlowJourney : public Journey {
protected:
    /// Starts the game and stops as soon as it has set out for its first screen.
    void LaunchToFirstNavigation()
    {
        Launch();
        // Resolving the navigator before it is bound would be too early, so this waits for the
        // binding first.
        Until([this] { return Services().HasBinding<INavigator>(); });
        bool hasSetOut = false;
        Subscription watch = Resolve<INavigator>().OnNavigationProgressUpdated.Subscribe(
            this, [&](const INavigateState& state, NavigateProgress) {
                // exchange gives the old value, so the first update alone is stored. Later
                // updates, also those for another screen, change nothing.
                if (!std::exchange(hasSetOut, true)) {
                    m_FirstScreen = state.Config();
                    m_FirstParams = state.Params();
                }
            });
        // The callback holds a reference to the local hasSetOut, so the subscription must end with
        // this method, even when the wait below throws.
        const ScopeGuard stop([&] { watch.Cancel(); });
        Until([&] { return hasSetOut; });
    }

    // Writes a popup's QML on the fly and opens it. The override must come before ShowPopup, which
    // finds the popup by the same name. That name is also its objectName, so tests can tap "Later
    // > close". In the format text, doubled braces stand for single ones.
    PopupPtr Open(const std::string& name, std::string_view content, int priority = 0)
    {
        Resources::Override(name + ".qml",
            Format(R"(import QtQuick; import Wayfarer; PopupFrame {{ objectName: "{0}"; {1} }})", name, content));
        return Resolve<IPopupManager>().ShowPopup(name, {.PopupLayer = PopupLayers::Game, .Priority = priority});
    }

    // The two switches work in opposite senses: musicOn is on while music plays, and soundsOff,
    // without the reversed: false line, is on while sounds are muted.
    void OpenSoundSwitches()
    {
        Open("Switches", R"(
            Toggle { objectName: "musicOn"; AudioStateToggle { mode: "Music"; reversed: false } }
            Toggle { objectName: "soundsOff"; AudioStateToggle { mode: "Sounds" } })");
        Wait(1);
    }

    // The order is music, then sounds; the tests expect 0 for a group that plays and -80 for a
    // muted one.
    static std::vector<float> MusicAndSoundsVolume()
    {
        return {AudioMixer::Current().GroupVolume("Music"), AudioMixer::Current().GroupVolume("Sounds")};
    }

    // Refilled at each LaunchToFirstNavigation. In a test with several starts they hold the target
    // of the latest one, not the screen that is up now.
    NavigationConfig m_FirstScreen;
    ParamMap m_FirstParams;
};

TEST_F(ApplicationFlowJourney, TheBoardComesFirstEvenWithoutTheBackendAndWaitsForTheTitleScreen)
{
    using Features::MahjongGameView::MahjongGameViewSignals::LevelPreLoading;
    // Prepare sets the failing status ahead of the launch, so the game meets it during its
    // startup.
    Options.Prepare = [](Container&) {
        Hosted::Backend::BackendApp::Current().Status = Hosted::Backend::DependencyStatus::UnavailableOther;
    };
    m_Log.ExpectError("Could not resolve all Firebase dependencies: UnavailableOther");
    LaunchToFirstNavigation();
    EXPECT_EQ(m_FirstScreen.Name, "GameView");

    auto& signalBus = Resolve<SignalBus>();
    bool isHeld = false;
    // The signal comes with IsWait true when the level starts to wait and false when it may go on;
    // the two waits below follow that change.
    signalBus.Subscribe<LevelPreLoading>(this, [&](const LevelPreLoading& signal) { isHeld = signal.IsWait; });
    Until([&] { return isHeld; });
    EXPECT_TRUE(Sees("PreloaderOverlay"));
    Until([&] { return !isHeld; });
    EXPECT_THAT(AudioMixer::Current().PlayingClips(), testing::Contains("GameMusic"));
    EXPECT_FALSE(Sees("PreloaderOverlay"));
}

TEST_F(ApplicationFlowJourney, APlayerWithLeaguesStartsInTheLobby)
{
    // Lowering the level for leagues to 1 gives them to a new player, which is what moves the
    // first screen from the board to the lobby.
    Config("LeaguesGeneralSettings", R"({"MinLevel": 1})");
    LaunchToFirstNavigation();

    using Features::Lobby::EnterToLobbyReason;
    EXPECT_EQ(m_FirstScreen.Name, "GameLobby");
    EXPECT_EQ(m_FirstParams.Find<EnterToLobbyReason>("EnterReason"), EnterToLobbyReason::Preloader);
}

// A start compiles ahead the screen that the last start opened, and the other only once the first is up.
TEST_F(ApplicationFlowJourney, AStartCompilesFirstTheScreenThatTheLastOpened)
{
    using Features::Lives::ILivesService;
    constexpr char Board[] = "Scenes/MahjongGame";
    constexpr char Lobby[] = "Scenes/Lobby";
    LaunchToFirstNavigation();
    EXPECT_EQ(m_FirstScreen.Name, "GameView");
    // Checked as soon as the first navigation sets out: by then one template is compiled and the
    // other isn't.
    EXPECT_TRUE(Stage::Current().KnowsTemplate(Board));
    EXPECT_FALSE(Stage::Current().KnowsTemplate(Lobby));
    UntilBoardReady(*this);
    Wait(1.5);
    EXPECT_TRUE(Stage::Current().KnowsTemplate(Lobby)) << "once the board is up";
    // Adding the negative of the current count leaves 0 lives, which makes the next start open the
    // lobby.
    Resolve<ILivesService>().AddLives("cheats", -Resolve<ILivesService>().LivesCount());
    Quit();

    LaunchToFirstNavigation();
    EXPECT_EQ(m_FirstScreen.Name, "GameLobby");
    // The lobby has to be up before quitting, so that it is the screen last opened when the third
    // start chooses what to compile first.
    UntilLobbyReady(*this);
    Quit();
    LaunchToFirstNavigation();
    EXPECT_TRUE(Stage::Current().KnowsTemplate(Lobby));
    EXPECT_FALSE(Stage::Current().KnowsTemplate(Board));
    UntilLobbyReady(*this);
}

TEST_F(ApplicationFlowJourney, WithoutLivesTheLobbyComesFirstUnlessTheyAreInfinite)
{
    using Features::Lives::ILivesService;
    using Features::Lobby::EnterToLobbyReason;
    Start();
    Resolve<ILivesService>().AddLives("cheats", -Resolve<ILivesService>().LivesCount());
    Quit();

    LaunchToFirstNavigation();
    EXPECT_EQ(m_FirstScreen.Name, "GameLobby");
    EXPECT_EQ(m_FirstParams.Find<EnterToLobbyReason>("EnterReason"), EnterToLobbyReason::Preloader);
    UntilLobbyReady(*this);
    UntilGone("PreloaderOverlay");
    // Ten minutes last well beyond the quit and the next launch.
    Resolve<ILivesService>().AddInfinityLivesSeconds("cheats", 600);
    Quit();

    LaunchToFirstNavigation();
    // The count is still 0, so it is the infinite lives that let the board come first.
    EXPECT_EQ(Resolve<ILivesService>().LivesCount(), 0);
    EXPECT_EQ(m_FirstScreen.Name, "GameView");
    UntilBoardReady(*this);
}

TEST_F(ApplicationFlowJourney, AScreenThatThrowsLeadsBackToAPlayableBoard)
{
    Start();
    UntilBoardReady(*this);
    Services().Bind<Script>().ToSelf();
    // Names the step at which the scripted view with the mark "broken" throws, here on entering.
    Resolve<Script>().Failing = {"broken enter"};
    Resources::Override(
        "Scenes/Broken.qml", R"(import QtQuick; import Wayfarer; Item { ScriptedView { mark: "broken" } })");
    m_Log.ExpectError("Error while navigating");

    Resolve<INavigator>().AddConfig({.Name = "Broken", .SceneName = "Broken"});
    Resolve<INavigator>().Navigate("Broken");
    // The failed screen must still be left, and exactly once, before the game goes back.
    Until([this] { return std::ranges::count(Resolve<Script>().Lines, "broken leave") == 1; });
    UntilGone("NavigatorLoader");
    Until([] { return Scenes::CurrentName() != "Broken"; });
    UntilBoardReady(*this);
    // A tile that goes to the hand proves that the board takes input again and isn't merely
    // visible.
    TapTile(*this, FreeTiles(*this).front());
    EXPECT_EQ(HandTiles(*this).size(), 1u);
}

TEST_F(ApplicationFlowJourney, AFirstScreenThatFailsGivesWayToTheLobbyWithoutStartingTheGameTwice)
{
    for (const bool isLobbyBroken : {false, true}) {
        SCOPED_TRACE(isLobbyBroken);
        LaunchToFirstNavigation();
        ASSERT_EQ(m_FirstScreen.Name, "GameView");
        // In the first round the second name is empty and skipped, so the board alone can't load.
        // In the second round the lobby's scene fails too, and the game is left at the preloader
        // with startFailed showing.
        for (const std::string& scene : {m_FirstScreen.SceneName,
                 std::string(isLobbyBroken ? Features::Lobby::LobbyConstants::Navigation::SceneName : "")}) {
            if (!scene.empty())
                Resources::Override((Scenes::IsBuiltIn(scene) ? "Scenes/" + scene : scene) + ".qml", std::nullopt);
        }
        m_Log.ExpectError("load failed");
        Wait(5);

        EXPECT_EQ(Resolve<INavigator>().CurrentState()->Name(), isLobbyBroken ? "Preloader" : "GameLobby");
        EXPECT_EQ(m_Log.Count("Initialize Start"), isLobbyBroken ? 2 : 1);
        EXPECT_EQ(Sees("startFailed"), isLobbyBroken);
        EXPECT_FALSE(Sees("PreloaderOverlay") || Sees("NavigatorLoader"));
        Quit();
    }
}

TEST_F(ApplicationFlowJourney, PopupsQueueBeneathADialog)
{
    Start();
    int answer = -1;
    Resolve<Kestrel::Platform::NativePopup::INativePopupSystem>().Show({.Title = "Delete account",
        .PopupText =
            "Your progress will be lost for good. Read our <a>privacy policy</a> to see what we keep and for how long.",
        .Links = {"https://example.org"},
        .ButtonsCount = 2,
        .ButtonTexts = {"Yes", "No"},
        .ButtonClickedAction = [&](int index) { answer = index; }});
    Open("Later", "");
    // Asked for second but with the higher priority, so it must open before "Later" once the
    // dialog is gone.
    Open("Sooner", "", 1);
    Wait(1);
    EXPECT_FALSE(Sees("Sooner") || Sees("Later"));

    Tap("No");
    // Buttons are counted from 0, so "No" is 1; the starting -1 means that none was pressed.
    EXPECT_EQ(answer, 1);
    EXPECT_THAT(AudioMixer::Current().PlayingClips(), testing::IsSupersetOf({"Click", "PopupClose"}));
    Tap("Sooner > close");
    // The popup is still visible while it closes, which is why being seen and being tappable are
    // checked apart.
    EXPECT_TRUE(Sees("Sooner"));
    EXPECT_FALSE(CanTap("Sooner > close")) << "A closing popup takes no presses";
    Tap("Later > close");
    UntilGone("Later");
}

TEST_F(ApplicationFlowJourney, SettingTheDevicesClockMovesNotTheGamesTime)
{
    using Kestrel::Platform::AppTime::IAppTimeService;
    Start();
    const double started = Resolve<IAppTimeService>().GetCurrentTime();
    Quit();
    Clock.Utc = Clock.Utc.AddDays(1);
    // The device's clock jumps a day, but just 60 seconds really pass. The game's time must
    // therefore grow by about 60, not by 86,460.
    Skip(60);

    Start();
    EXPECT_NEAR(Resolve<IAppTimeService>().GetCurrentTime() - started, 60, 5);
    Restart();
    // Measured from the same starting value, so a restart that counted the jump or the 60 seconds
    // again would show.
    EXPECT_NEAR(Resolve<IAppTimeService>().GetCurrentTime() - started, 60, 5);
}

TEST_F(ApplicationFlowJourney, TheSoundSwitchesMuteAndSurviveARestart)
{
    Start();
    OpenSoundSwitches();
    EXPECT_THAT(MusicAndSoundsVolume(), ElementsAre(0, 0));
    Tap("musicOn");
    Wait(1);
    EXPECT_THAT(MusicAndSoundsVolume(), ElementsAre(-80, 0));
    // The kill follows without a wait, so the switch must be saved when it is tapped and not at an
    // orderly quit.
    Tap("soundsOff");

    Kill();
    Start();
    OpenSoundSwitches();
    EXPECT_THAT(MusicAndSoundsVolume(), ElementsAre(-80, -80));
    EXPECT_FALSE(Find("musicOn").Require<Toggle>()->IsOn());
    // On means muted for this switch, so it is on while musicOn is off, though both volumes are
    // -80.
    EXPECT_TRUE(Find("soundsOff").Require<Toggle>()->IsOn());
}

TEST_F(ApplicationFlowJourney, ADeveloperTriesTheMailTheVibratorAndALink)
{
    Options.Device.IsDevelopment = true;
    Start();
    Option("OpenSupport");
    const std::string userId = Resolve<Kestrel::Template::UserData::UserModel>().UserId();
    // The subject and body are percent-encoded: %3A%20 is a colon and a space, %2C a comma and %0A
    // a line break.
    EXPECT_THAT(LinkOpener::Current().LastOpened(),
        testing::StartsWith("mailto:support@wayfarer-puzzle.com?subject=Wayfarer%3A%20" + userId
            + "&body=Dear%20support%20team%2C%0A%0A"));

    std::vector<int> pulses;
    Vibrator::Current().Pulsed.Subscribe(
        this, [&](const std::string&, int milliseconds) { pulses.push_back(milliseconds); });
    Option("Test vibration");
    // The taps follow the order of the expected pulse lengths below, because ElementsAre compares
    // by position.
    for (const auto* button : {"Light", "Soft", "Medium", "Rigid", "Heavy", "Classic"})
        Tap(button);
    EXPECT_THAT(pulses, ElementsAre(10, 25, 50, 100, 150, Vibrator::ClassicMilliseconds));

    Kestrel::Platform::Initialization::InitializationCommandExecutor extra(Services());
    extra.Add<Game::Initialization::TestLobbyInitCommand>();
    // The command must have finished before the navigation to TestLobby that follows.
    Await(extra.ExecuteAsync());
    Resolve<INavigator>().Navigate("TestLobby");
    // Switched off first, so that the tap on enableConsole has a change to show.
    Resolve<IDebugService>().SetTriggerEnabled(false);
    Tap("enableConsole");
    EXPECT_TRUE(Resolve<IDebugService>().IsTriggerEnabled());
    Tap("address");
    Type("https://example.org/a");
    Tap("openAddress");
    EXPECT_EQ(LinkOpener::Current().LastOpened(), "https://example.org/a");
}

} // namespace
} // namespace Testing
