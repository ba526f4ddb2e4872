/*
 * Checks the lobby's opening, its way out to the board, the lives popup, the flying rewards and
 * the swiping between its pages. The tests enter the lobby for a certain reason or launch straight
 * into it, and then compare positions, popups and the running visual routines. Many checks are
 * made at a set moment in the middle of an animation, so the waits before them are part of what is
 * tested.
 */
#include "engine/core/SignalBus.h"
#include "engine/device/LinkOpener.h"
#include "engine/device/audio/AudioMixer.h"
#include "game/features/common/gamevisualroutines/IGameVisualRoutinesService.h"
#include "game/features/common/rewardanimations/RewardAnimationConstants.h"
#include "game/features/progress/lives/ILivesService.h"
#include "game/features/shell/lobby/ILobbyService.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/template/liveops/automaticdisplay/ILiveOpsAutomaticDisplaySystem.h"
#include "kestrel/template/userstate/IUserStateSystem.h"
#include "support/BoardPlay.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"

namespace Testing {
namespace {

using namespace Features::Lobby;
using namespace Kestrel::Template::Features::LiveOps::AutomaticDisplay;

class LobbyJourney : public Journey {
protected:
    void LoseAllLives()
    {
        auto& lives = Resolve<Features::Lives::ILivesService>();
        // Adding the negative of the current count leaves exactly none, whatever the player had.
        lives.AddLives("cheats", -lives.LivesCount());
    }

    // A page is 1080 units wide, so a scroll of 1080 gives 1 and a stop halfway between two pages
    // gives a fraction.
    double ScrolledPages() { return Find("pages")->property("contentX").toDouble() / 1080; }
};

TEST_F(LobbyJourney, TheLobbyOpensWithItsMusicAndPlaySlidesToTheBoard)
{
    StartInLobby(*this, 2);
    Quit();
    // StartInLobby has only set up the stored level. This second launch is watched from its
    // beginning, so the opening animation can be caught while it still blocks the play button.
    Launch();
    Until("lobby");
    auto& routines = Resolve<Features::GameVisualRoutines::IGameVisualRoutinesService>();
    Until([&] { return routines.IsConcreteRoutineRunning("LobbyInitAnimation"); });
    Frames(3);
    EXPECT_FALSE(CanTap("play"));
    UntilLobbyReady(*this);
    EXPECT_FALSE(routines.IsAnyRoutineRunning());
    EXPECT_THAT(AudioMixer::Current().PlayingClips(), testing::Contains("LobbyMusic"));
    EXPECT_EQ(TextOf("play"), "Level 2");

    Tap("play");
    const SceneObject background = Until("lobby > backgroundMeadow");
    Wait(0.2);
    // A fifth of a second into the slide the board's background has come about halfway across the
    // 1080 units. The tolerance allows for the frame at which the check happens.
    EXPECT_NEAR(background.WorldRect().left(), 540, 150);
    // The pages and the incoming background have to touch, or a gap would be seen between them
    // while they slide.
    EXPECT_NEAR(Find("pages").WorldRect().right(), background.WorldRect().left(), 1);
    UntilBoardReady(*this);
    EXPECT_FALSE(Sees("lobby"));
}

TEST_F(LobbyJourney, AnotherDestinationIsReachedWithoutTheSlide)
{
    StartInLobby(*this);
    Resolve<Kestrel::Template::UserState::IUserStateSystem>().NavigateToReinitializationScene.SafeInvoke();
    Resolve<Kestrel::Platform::Navigator::INavigator>().Navigate("Reinitialization");
    Until([this] {
        // Checked at each poll and not just at the end, so a background that appears only for a
        // moment is noticed too.
        EXPECT_FALSE(Sees("backgroundMeadow"));
        return !Sees("lobby");
    });
    EXPECT_EQ(Resolve<ILobbyService>().GetLeaveDestinationAndFlush(), "");
}

TEST_F(LobbyJourney, WithNoLivesPlayOpensTheLivesPopupAndARefillLetsThePlayerOn)
{
    StartInLobby(*this, 2);
    LoseAllLives();
    Tap("play");
    Tap("refill");
    EXPECT_TRUE(Sees("lobby"));
    // The refill brings the full five lives but does not start the level; the player closes the
    // popup and taps play again.
    EXPECT_EQ(TextOf("livesCount"), "5");
    Tap("close");
    Tap("play");
    UntilBoardReady(*this);
}

TEST_F(LobbyJourney, AfterTheLastLifeThePopupOpensOnlyWhenTheQueueWasTerminated)
{
    // Ends the display queue at every place except the plain entry, without showing anything
    // itself.
    struct Terminator : ILiveOpsAutomaticDisplaySimpleParticipant {
        std::string LiveOpsId() const override { return "Terminator"; }
        int DisplayPriority() const override { return 0; }
        std::int64_t DisplayCooldown() const override { return 0; }
        bool HasResourcesDownloaded() const override { return true; }
        bool CanBeDisplayed(const std::string& place) const override { return place != "EnterLobby"; }
        Task<LiveOpsAutomaticDisplayResult> Display(std::string) override
        {
            return TaskFromResult(LiveOpsAutomaticDisplayResult{.TerminateQueue = true});
        }
    };
    StartInLobby(*this);
    LoseAllLives();
    GoToLobby(*this, EnterToLobbyReason::AfterDefeat);
    // The first of three cases: a defeat without a terminated queue, then a victory with one, and
    // last a defeat with one. Only the last has both conditions and opens the popup.
    EXPECT_FALSE(Sees("refill"));

    Resolve<ILiveOpsAutomaticDisplaySystem>().RegisterParticipant(Services().Create<Terminator>());
    GoToLobby(*this, EnterToLobbyReason::AfterVictory);
    EXPECT_FALSE(Sees("refill"));
    GoToLobby(*this, EnterToLobbyReason::AfterDefeat);
    Until("refill");
}

TEST_F(LobbyJourney, ThePlayButtonWaitsWhileRewardsFlyToIt)
{
    StartInLobby(*this);
    // The button moves while the rewards reach it, so its place is noted beforehand to make sure
    // that it returns there.
    const QPointF home = Find("play").WorldPosition();
    Resolve<SignalBus>().Fire(
        Features::RewardAnimations::RewardAnimationSignals::FlyAnimation{{{"Undo", 1}, {"Coins", 5}}});
    Wait(0.5);
    EXPECT_FALSE(CanTap("play"));
    Wait(2);
    EXPECT_TRUE(CanTap("play"));
    EXPECT_EQ(Find("play").WorldPosition(), home);
}

TEST_F(LobbyJourney, TheValleyComesToRestOnAPage)
{
    StartInLobby(*this);
    const SceneObject bird = Until("bird");
    Wait(4);
    EXPECT_LT((bird.WorldPosition() - QPointF(805, 1012)).manhattanLength(), 2) << "the bird is in its house";

    // Each swipe goes on from the page where the last one ended, so the order of the rows matters.
    // At 200 units, one second is too slow to turn the page, while 0.2 seconds is a flick that
    // does. 50 units are too short even when fast, and 800 turn the page slowly because they pass
    // half of 1080. The second flick to the left stays on page 2, the last one.
    const struct {
        double Distance;
        double Seconds;
        int Page;
    } swipes[] = {{-200, 1, 1}, {-200, 0.2, 2}, {-200, 0.2, 2}, {50, 0.05, 2}, {800, 2, 1}, {200, 0.2, 0}};
    for (const auto& [distance, seconds, page] : swipes) {
        Drag({250, 1500}, {250 + distance, 1500}, seconds);
        Wait(0.5);
        EXPECT_NEAR(ScrolledPages(), page, 0.001) << distance << " in " << seconds;
    }

    Tap("settings");
    Until("settingsPopup");
    Wait(0.5);
    // 400 units in 0.2 seconds would turn the page in an open lobby. With the settings on top, the
    // swipe must not get through to the valley.
    Drag({700, 1000}, {300, 1000}, 0.2);
    Wait(0.5);
    EXPECT_EQ(ScrolledPages(), 0);
}

TEST_F(LobbyJourney, AnOutdatedVersionIsAskedToUpdate)
{
    // Set before the start, since the popup is due on the first entry to the lobby.
    Config("ApplicationUpdater",
        R"({"RecommendedToUpdateVersions": ["Any"], "AutoOpenSettings": {"Places": ["EnterLobby"]}})");
    StartInLobby(*this);
    Tap("Update");
    Until([] { return LinkOpener::Current().LastOpened() == "https://wayfarer-puzzle.com/download"; });
}

} // namespace
} // namespace Testing
