#include "engine/core/Json.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Button.h"
#include "engine/scene/Incubation.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "game/features/boosters/boosterundo/IBoosterUndoService.h"
#include "game/features/economy/currencycoins/ICurrencyCoinsService.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeDaysService.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeLevelsService.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeService.h"
#include "game/features/progress/lives/ILivesService.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/template/tutorial/ITutorialService.h"
#include "kestrel/template/tutorial/ITutorialSystem.h"
#include "support/Balances.h"
#include "support/BoardPlay.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"
#include "support/LoopbackServer.h"
#include "support/LosePlay.h"
#include "support/TutorialPlay.h"

namespace Testing {
namespace {

using namespace Features::DailyWeeklyChallenge;
using ::testing::ElementsAre;

class ChallengeJourney : public Journey {
protected:
    std::int64_t Coins() { return Resolve<Features::CurrencyCoins::ICurrencyCoinsService>().CoinsAmount(); }
    IDailyWeeklyChallengeDaysService& Days() { return Resolve<IDailyWeeklyChallengeDaysService>(); }

    /// From the lobby to the first day's level, with its countdown running.
    void PlayFirstDay()
    {
        Tap("dwcOpen");
        Until("DwcPopup");
        Tap("dwcPlay0");
        Until("DwcTimerPopup");
        Until("dwcTimer");
        EXPECT_EQ(TextOf("dwcTimerValue"), Format("{0}:{1:00}", Timer() / 60, Timer() % 60));
        EXPECT_THAT(TextOf("dwcTimer"), ::testing::StartsWith(Format("{0:00}:{1:00}", Timer() / 60, Timer() % 60)))
            << "the countdown stands while a popup is open";
        Tap("dwcGo");
        UntilBoardReady(*this);
    }

    /// Whether `below` is drawn before `above`: later children are drawn over earlier ones.
    static bool IsDrawnBelow(const SceneObject& below, const SceneObject& above)
    {
        std::vector<QQuickItem*> upper;
        for (SceneObject object = above; object; object = object.Parent())
            upper.push_back(object.Item());
        for (SceneObject child = below, object = below.Parent(); object; child = object, object = object.Parent()) {
            const auto common = std::ranges::find(upper, object.Item());
            if (common != upper.end())
                return common != upper.begin() && child.SiblingIndex() < SceneObject(*std::prev(common)).SiblingIndex();
        }
        return false;
    }

    /// Where frames are shared, the week's popup, the challenge's screen and the lobby are made across frames in shares
    /// of the real clock, with Qt's loading thread and the raster pool beside them: on a loaded machine that takes
    /// longer than any count of stepped frames.
    void UntilByTheClock(const std::function<bool()>& condition)
    {
        PumpUntil(condition, [&] { Frames(); }, std::chrono::minutes(1));
    }

    int Timer() const { return m_Timer; }
    void SetTimer(int seconds)
    {
        m_Timer = seconds;
        Config("DWCTimers",
            Format(R"({{"TimersData": [{{"WeekId": -1, "Data": {{"Timers": [{{"Level": 1, "Time": {0}}}]}}}}]}})",
                seconds));
    }

    std::vector<std::string> Paid(std::string_view reason)
    {
        std::vector<std::string> paid;
        for (const auto& event : Analytics("balance_changed")) {
            if (event.at("reason") == reason)
                paid.push_back(Json::Parse(event.at("extraParams")).Dump());
        }
        return paid;
    }

private:
    int m_Timer = 300;
};

TEST_F(ChallengeJourney, BelowItsLevelTheIconIsLockedAndFromItsLevelItOpensTheWeekOverItsScreen)
{
    StartInLobby(*this, 12);
    CloseDuePopups(*this);
    Until("dwcLocked");
    EXPECT_FALSE(Sees("dwcOpen"));
    Tap("dwcLocked");
    Until("Opens at level 15");
    Tap("dwcHintCloser");
    UntilGone("dwcLockedHint");

    StartInLobby(*this, 15);
    CloseDuePopups(*this);
    Tap("dwcOpen");
    Until("DwcPopup");
    Until("dwcScreen");
    const auto opened = Analytics("popup_opened");
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back().at("popup_name"), "DwcPopup");
    EXPECT_EQ(opened.back().at("popup_game_place"), "lobby_icon");
    EXPECT_EQ(Resolve<IDailyWeeklyChallengeService>().CurrentWeekIndex(), -2);

    Tap("dwcClose");
    UntilLobbyReady(*this);
    EXPECT_FALSE(Sees("DwcPopup"));
}

// As on the real clock, where the popup is made across frames and shows while the screen under it is still being made.
TEST_F(ChallengeJourney, TheWeeksCloseWaitsForTheChallengesScreenToLoad)
{
    StartInLobby(*this, 15);
    CloseDuePopups(*this);
    const auto& navigator = Resolve<Kestrel::Platform::Navigator::INavigator>();
    const auto isCloseable = [&] { return Find("dwcClose").Require<Engine::Button>()->IsInteractable(); };
    Stage::Current().Incubator().SetSharesFrames(true);
    // A slow device, on which the screen takes longer still.
    auto held = std::make_unique<Engine::Scenes::HoldBack>();
    Tap("dwcOpen");
    UntilByTheClock([&] { return Sees("DwcPopup"); });
    Wait(1.5);
    ASSERT_TRUE(navigator.IsNavigating());
    EXPECT_FALSE(isCloseable()) << "greyed, and no tap closes it";
    Tap("dwcClose");
    Frames(5);
    EXPECT_TRUE(Sees("DwcPopup"));

    held.reset();
    UntilByTheClock([&] { return Sees("dwcScreen") && !navigator.IsNavigating(); });
    EXPECT_TRUE(isCloseable());
    Tap("dwcClose");
    // The lobby is made again across frames, on the way back as on the way out.
    UntilByTheClock([&] { return Sees("lobby"); });
    UntilLobbyReady(*this);
    EXPECT_FALSE(Sees("DwcPopup"));
}

// As on a slow device, the challenge's screen finishes loading at any frame of the week's popup's making across frames,
// between the popup's start and its end too: whenever it does, the week takes taps and a day's Play starts the day.
class ChallengeScreenLoadJourney : public ChallengeJourney, public ::testing::WithParamInterface<int> {};

TEST_P(ChallengeScreenLoadJourney, ADayPlaysWheneverTheScreenUnderTheWeekComes)
{
    StartInLobby(*this, 15);
    CloseDuePopups(*this);
    const auto& navigator = Resolve<Kestrel::Platform::Navigator::INavigator>();
    Stage::Current().Incubator().SetSharesFrames(true);
    auto held = std::make_unique<Engine::Scenes::HoldBack>();
    Tap("dwcOpen");
    Frames(GetParam());
    held.reset();
    UntilByTheClock([&] {
        return !navigator.IsNavigating() && CanTap("dwcClose")
            && Find("dwcClose").Require<Engine::Button>()->IsInteractable();
    });
    Tap("dwcPlay0");
    UntilByTheClock([&] { return Sees("DwcTimerPopup"); });
}

INSTANTIATE_TEST_SUITE_P(AfterFrames, ChallengeScreenLoadJourney, ::testing::Range(0, 13));

// The hints fill once the week has sprung in and what it made ahead of them is there; a star tapped as soon as the
// popup takes taps still shows what it pays while its bubble is up.
TEST_F(ChallengeJourney, AStarTappedAsTheWeekOpensShowsItsRewardsInItsHint)
{
    StartInLobby(*this, 15);
    CloseDuePopups(*this);
    Stage::Current().Incubator().SetSharesFrames(true);
    Tap("dwcOpen");
    Tap("dwcDay0 > dwcStar0");
    Until("dwcDay0 > dwcStarHint0");
    Until("dwcDay0 > dwcStarHint0 > 15", 2);
    EXPECT_FALSE(Sees("dwcDay0 > dwcStarHint1")) << "one bubble, of the star tapped";
}

TEST_F(ChallengeJourney, ADaysLevelPaysEachStarOnceAndLeavesThePlayersProgressAlone)
{
    StartInLobby(*this, 15);
    CloseDuePopups(*this);
    const int lives = Resolve<Features::Lives::ILivesService>().LivesCount();
    const std::int64_t coins = Coins();
    PlayFirstDay();
    WinBoard(*this);
    WinBoard(*this);
    Until("DwcWinPopup");
    EXPECT_EQ(Days().GetCollectedStarsByDayIndex(0), 3);
    // Each reward of a star is a change of its own: coins, then an undo, then a magnet and the no-ads games.
    EXPECT_THAT(Paid("DWCIntermediate_reward"),
        ElementsAre(R"({"dwc_stars":1})", R"({"dwc_stars":2})", R"({"dwc_stars":2})", R"({"dwc_stars":3})",
            R"({"dwc_stars":3})", R"({"dwc_stars":3})"));
    EXPECT_EQ(Coins(), coins + 15 + 30 + 45);
    Until("DwcWinPopup > amount");
    Tap("dwcWinContinue");
    Frames(2);
    ASSERT_TRUE(Sees("DwcWinPopup")) << "while the rewards fly";
    EXPECT_FALSE(Sees("DwcWinPopup > amount")) << "their views have gone";
    EXPECT_EQ(TextOf("DwcWinPopup > dwcWinText"), "Your stars earned:");
    Until("DwcPopup");
    Until("dwcDone0");
    EXPECT_EQ(Paid("DWCIntermediate_reward").size(), 6U) << "paid once";
    EXPECT_EQ(Resolve<Features::UserProgress::IUserProgressService>().GetLevel(), 15);
    EXPECT_EQ(Resolve<Features::Lives::ILivesService>().LivesCount(), lives);
    // A day has no difficulty name, so a caller that asks for one is given none.
    EXPECT_EQ(Await(Resolve<IDailyWeeklyChallengeLevelsService>().GetDifficultLevelName(0)), std::nullopt);
}

TEST_F(ChallengeJourney, TimeRunsOutAndCoinsBuyMoreOfItThenGivingUpPaysTheStarsOnce)
{
    StartInLobby(*this, 15);
    CloseDuePopups(*this);
    SetTimer(4);
    const std::int64_t coins = Coins();
    PlayFirstDay();
    Until("DwcInterruptionPopup", 30);
    EXPECT_EQ(TextOf("dwcRevivePrice"), "100");
    EXPECT_EQ(TextOf("dwcAddedTime"), "+30 s");
    Tap("dwcRevive");
    UntilGone("DwcInterruptionPopup");
    Until("dwcTimeGlow");
    EXPECT_EQ(TextOf("dwcTimeGlow"), "+30");
    EXPECT_EQ(Coins(), coins - 100);
    EXPECT_THAT(Paid("AddTime_used"), ElementsAre(R"({"add_time":30})"));

    Until("DwcInterruptionPopup", 60);
    EXPECT_EQ(TextOf("dwcRevivePrice"), "200") << "the next time-out costs more";
    Tap("dwcGiveUp");
    Until("dwcDecline");
    Tap("dwcDecline");
    Until("DwcPopup");
    EXPECT_TRUE(
        Paid("DWCIntermediate_reward").size() == static_cast<std::size_t>(Days().GetCollectedStarsByDayIndex(0)));
}

TEST_F(ChallengeJourney, TheLeavePopupPlaysOnOrEndsTheLevel)
{
    StartInLobby(*this, 15);
    CloseDuePopups(*this);
    PlayFirstDay();
    Wait(1);
    Tap("dwcExit");
    Wait(1);
    Until("DwcInterruptionPopup");
    EXPECT_FALSE(Sees("dwcRevive"));
    Tap("dwcPlayOn");
    UntilGone("DwcInterruptionPopup");
    UntilBoardReady(*this);

    Wait(1);
    Tap("dwcExit");
    Wait(1);
    Until("DwcInterruptionPopup");
    Tap("dwcGiveUp");
    Until("dwcDecline");
    Tap("dwcDecline");
    Until("DwcPopup");
    Tap("dwcClose");
    UntilLobbyReady(*this);
}

// The week's screen comes up without a board of its own, its bars hidden until its level starts. The rules still hold
// the board of the level that was left before it, with the taps of that level as the undo's history.
TEST_F(ChallengeJourney, BeforeItsLevelTheWeeksScreenUsesNoBoosterOnTheBoardLeftBeforeIt)
{
    StartInLobby(*this, 15);
    CloseDuePopups(*this);
    PlayMaps(*this, {FlatMap("AAABBBCCCDDD")});
    TapTile(*this, FreeTiles(*this).front());
    TapTile(*this, FreeTiles(*this).back());
    UntilHandSettled(*this);
    ASSERT_FALSE(Sees("gameView > noMoves"));
    ExitLevel(*this);
    CloseDuePopups(*this);

    // The week's popup waits its turn, as it does behind one that has just come up by itself.
    auto& popups = Resolve<Kestrel::Platform::PopupManager::IPopupManager>();
    popups.SetPaused(true);
    Tap("dwcOpen");
    const SceneObject screen = Until("dwcScreen");
    EXPECT_FALSE(Resolve<Features::BoosterUndo::IBoosterUndoService>().CanBeUsed()) << "the level left took its taps";
    const std::string before = CheckBalances(*this);
    // Where its boosters will show, as a player who taps ahead of them does.
    for (const char* booster : {"undo", "shuffle", "magnet"})
        TapAt(screen.Find(booster).WorldPosition());
    Frames(30);
    EXPECT_EQ(CheckBalances(*this), before);
    popups.SetPaused(false);
    Until("DwcPopup");
}

TEST_F(ChallengeJourney, TheTutorialLeadsFromTheLobbyIconToTodaysPlayButton)
{
    ShowsTutorials = true;
    // The picture collection's tutorial, due from level 13, would come first in the lobby.
    Config("PaperCutApplicationTutorial", R"({"TutorialAccessType": "ManualEntry"})");
    StartInLobby(*this, 15);
    CloseDuePopups(*this);
    UntilTutorialStage(*this, "Tutorial12DailyWeeklyPlay", "OpenChallenge");
    Wait(1);
    Snap("challenge-tutorial-hand.png");
    EXPECT_TRUE(IsDrawnBelow(Until("tutorialDim"), Find("dwcOpen"))) << "the icon is lifted over the dim";
    // Two days on, the third day is today's.
    Skip(2 * 24 * 3600);
    Tap("dwcOpen");
    UntilTutorialStage(*this, "Tutorial12DailyWeeklyPlay", "WaitForTheWeek");
    Until("DwcPopup");
    UntilTutorialStage(*this, "Tutorial12DailyWeeklyPlay", "PlayToday");
    EXPECT_TRUE(Sees("DwcPopup > tutorial > dwcPlay2")) << "lifted, and without an ad";
    EXPECT_TRUE(IsDrawnBelow(Until("DwcPopup > tutorial > tutorialDim"), Find("DwcPopup > tutorial > dwcPlay2")))
        << "the week is dimmed, and today's button over it";
    EXPECT_TRUE(Sees("DwcPopup > tutorial > tutorialHand"));
    EXPECT_FALSE(Sees("DwcPopup > tutorial > dwcPlayAd0"));
    Tap("dwcPlay2");
    Until("DwcTimerPopup");
    Until([&] {
        return Resolve<Kestrel::Template::Features::Tutorial::ITutorialService>().IsTutorialPassed(
            "Tutorial12DailyWeeklyPlay");
    });
}

// A week stored while the device's clock ran ahead, before the time server put it right, lies ahead with no day open:
// the tutorial does not lead there, where it would dim the week with no day's button to lift.
TEST_F(ChallengeJourney, AWeekAheadOfTheClockHoldsTheTutorialBack)
{
    ShowsTutorials = true;
    Config("PaperCutApplicationTutorial", R"({"TutorialAccessType": "ManualEntry"})");
    StartInLobby(*this, 15);
    CloseDuePopups(*this);
    UntilTutorialStage(*this, "Tutorial12DailyWeeklyPlay", "OpenChallenge");
    const std::string key = "UserModel-DailyWeeklyChallengeServiceStorage";
    Json week = Json::Parse(Preferences::GetString(key));
    Kill();
    const std::int64_t start = week["m_StartDateTimestamp"].AsLong();
    week["m_StartDateTimestamp"] = Json(start + 7 * 24 * 3600);
    Options.Prepare = [&](Container&) { Preferences::SetString(key, week.Dump()); };
    StartInLobby(*this);
    CloseDuePopups(*this);
    Wait(2);
    auto& tutorials = Resolve<Kestrel::Template::Features::Tutorial::ITutorialSystem>();
    EXPECT_FALSE(tutorials.HasTutorial()) << "no tutorial points at the challenge's icon";
    Tap("dwcOpen");
    Until("DwcPopup");
    Wait(1);
    EXPECT_FALSE(tutorials.HasTutorial());
    Tap("dwcClose");
    UntilLobbyReady(*this);
    EXPECT_FALSE(Resolve<Kestrel::Template::Features::Tutorial::ITutorialService>().IsTutorialPassed(
        "Tutorial12DailyWeeklyPlay"));

    // With the week's first day open again, the tutorial comes at the next start.
    Kill();
    week["m_StartDateTimestamp"] = Json(start);
    StartInLobby(*this);
    CloseDuePopups(*this);
    UntilTutorialStage(*this, "Tutorial12DailyWeeklyPlay", "OpenChallenge");
}

// A popup over the lobby holds the lobby's tutorial back: it neither lifts the icon over that popup, nor into the
// popup's own tutorial layer, from where a tap would leave the popup open over the challenge's screen.
TEST_F(ChallengeJourney, ThePopupOverTheLobbyHoldsTheTutorialBackUntilItCloses)
{
    namespace Tutorial = Kestrel::Template::Features::Tutorial;
    ShowsTutorials = true;
    // The picture collection's tutorial, due from level 13, would come first in the lobby.
    Config("PaperCutApplicationTutorial", R"({"TutorialAccessType": "ManualEntry"})");
    StartInLobby(*this, 15);
    CloseDuePopups(*this);
    for (const auto* passed : {"ProfileCreation", "ProfileEdit"})
        Resolve<Tutorial::ITutorialService>().RecordTutorialPassed(passed);
    // Ended halfway, the tutorial is due again; the lobby asks for it once the popups that came meanwhile have gone.
    UntilTutorialStage(*this, "Tutorial12DailyWeeklyPlay", "OpenChallenge");
    Resolve<Tutorial::ITutorialSystem>().TerminateTutorial();
    // The first tap asks for a name; closed, it leaves a guest, whose card the next tap shows.
    Tap("profileButton");
    Tap("EnterNamePopup > close");
    UntilGone("EnterNamePopup");
    UntilTutorialStage(*this, "Tutorial12DailyWeeklyPlay", "OpenChallenge");
    Resolve<Tutorial::ITutorialSystem>().TerminateTutorial();

    Tap("profileButton");
    Until("ProfilePopup");
    // As the icon asks once the challenge's files are there, which may be after the popup has opened.
    Resolve<Tutorial::ITutorialSystem>().StartTutorial();
    Wait(2);
    EXPECT_FALSE(Sees("ProfilePopup > tutorial > dwcOpen"));
    EXPECT_EQ(Resolve<Tutorial::ITutorialService>().CurrentTutorial(), nullptr);

    Tap("ProfilePopup > close");
    UntilGone("ProfilePopup");
    UntilTutorialStage(*this, "Tutorial12DailyWeeklyPlay", "OpenChallenge");
    Tap("dwcOpen");
    Until("DwcPopup");
    UntilTutorialStage(*this, "Tutorial12DailyWeeklyPlay", "PlayToday");
}

} // namespace
} // namespace Testing
