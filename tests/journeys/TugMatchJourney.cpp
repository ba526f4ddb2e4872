#include "engine/scene/Button.h"
#include "engine/scene/pictures/Picture.h"
#include "game/features/common/gametutorial/TutorialLevelsConfigAsset.h"
#include "game/features/events/tugmatch/ITugMatchService.h"
#include "game/features/events/tugmatch/TugMatchParticipants.h"
#include "game/features/events/tugmatch/TugMatchProviders.h"
#include "game/features/events/tugmatch/TugMatchTable.h"
#include "journeys/WildTaps.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/template/tutorial/ITutorialService.h"
#include "kestrel/template/tutorial/ITutorialSystem.h"
#include "support/BoardPlay.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"
#include "support/LosePlay.h"
#include "support/TutorialPlay.h"
#include "support/WinPlay.h"

namespace Testing {
namespace {

using namespace Features::TugMatch;
constexpr QPointF BareSpot{30, 300};

class TugMatchJourney : public Journey {
protected:
    int Paid() const
    {
        return static_cast<int>(std::ranges::count_if(Analytics("balance_changed"), [](const auto& change) {
            return change.at("reason") == "TugMatch_reward" && change.at("model") == "CurrencyCoinsUserModel";
        }));
    }
    ITugMatchGeneralDataProvider& Data() { return Resolve<ITugMatchGeneralDataProvider>(); }
    /// The last report of the start page's opening.
    AnalyticsParams StartPageOpened() const
    {
        auto opened = Analytics("popup_opened");
        std::erase_if(opened, [](const auto& event) { return event.at("popup_name") != "TugMatchStartingPopup"; });
        return opened.empty() ? AnalyticsParams() : opened.back();
    }
    ITugMatchTableGameSubService& Table() { return Resolve<ITugMatchTableGameSubService>(); }
    std::vector<std::string> Opponents()
    {
        std::vector<std::string> names;
        for (const auto& participant : Resolve<ITugMatchParticipantsFactory>().Participants()) {
            if (const auto looks = participant->TryGetModel<TugMatchOpponentModel>())
                names.push_back(looks->Name());
        }
        return names;
    }

    /// A result panel shows both sides of the rope: faces from the catalogue, names and counts.
    void ExpectBothSidesIn(const std::string& panel, std::string_view player, std::string_view opponent)
    {
        Wait(0.7); // they come in as it shows
        const auto faces = FindAll(panel + " > face");
        ASSERT_EQ(faces.size(), 2u) << Tree();
        for (const SceneObject& face : faces)
            EXPECT_THAT(face.Get<Picture>()->Source(), testing::StartsWith("Profile/Atlases/Avatars/"));
        EXPECT_TRUE(Sees(panel + " > tugMatchPlayerCount > " + std::string(player)));
        EXPECT_TRUE(Sees(panel + " > tugMatchOpponentCount > " + std::string(opponent)));
        EXPECT_THAT(Opponents(), testing::Contains(TextOf(panel + " > tugMatchOpponentName")));
    }

    /// On the screen, and not switched off.
    bool TakesTaps(std::string_view button) const
    {
        return CanTap(button) && Find(button).Get<Button>()->IsInteractable();
    }

    /// The bracket's figures whose faces have greyed out.
    int KnockedOut() const
    {
        int grey = 0;
        for (int figure = 0; figure < 8; ++figure)
            grey += Find(Format("tugMatchFigure{0} > face", figure)).Get<Picture>()->IsGrey() ? 1 : 0;
        return grey;
    }

    /// Taps through the blocks of the win popup that come before the match's, as a player who waits for it does.
    void UntilMatchBlock()
    {
        Until("winPopup");
        Until([&] {
            if (Sees("tugMatchWinBlock"))
                return true;
            TapAt(BareSpot);
            return false;
        });
    }

    /// From level 22 on the board: the win popup offers the match, and Start shows the search and the bracket.
    void StartMatchInWinPopup()
    {
        StartAtLevel(*this, 22);
        UntilBoardReady(*this);
        StartMatchFromTheBoard();
    }

    /// On the board of level 22, as above.
    void StartMatchFromTheBoard()
    {
        ASSERT_TRUE(Resolve<ITugMatchService>().IsAvailable());
        WinLevel(*this);
        UntilMatchBlock();
        Until("tugMatchStart");
        StartFromThePage();
        Until("tugMatchPlay");
    }

    /// Start on the start page: the search, then the bracket, from which a touch goes on to the match.
    void StartFromThePage()
    {
        Tap("tugMatchStart");
        Until("tugMatchSearch");
        Until("tugMatchBracketView");
        UntilGone("tugMatchSearch");
        Wait(1);
        Tap("tugMatchTableTouch");
    }

    /// Wins the levels of the first round offline, where the match cannot decide it, and goes to the lobby.
    void WinTheFirstRoundOfflineForTheLobby()
    {
        StartMatchInWinPopup();
        SetOnline(false);
        Tap("tugMatchPlay");
        UntilBoardReady(*this);
        WinLevel(*this);
        GoToNextLevel(*this);
        WinLevel(*this);
        LeaveWinPopupForLobby(*this);
        CloseDuePopups(*this);
    }

    /// Plays on from the match's block. The coins rush's invitation may follow it in the same win popup: the first
    /// touch then moves on to that block, which is closed, and the level starts from the end of the win popup.
    void PlayOn()
    {
        Until([&] {
            if (!Sees("winPopup"))
                return true;
            for (const char* button : {"tugMatchPlay", "coinsRushStart > close", "nextLevel"}) {
                if (CanTap(button)) {
                    Tap(button);
                    break;
                }
            }
            Wait(0.2);
            return false;
        });
        UntilBoardReady(*this);
    }

    /// Closes what the coins rush, on offer from level 18, opens by itself in the lobby.
    void UntilIconFree()
    {
        Until([&] {
            if (CanTap("CoinsRushMainLobby > close"))
                Tap("CoinsRushMainLobby > close");
            return CanTap("TugMatchIcon");
        });
    }

    /// Plays the levels that the round needs, each won level opening the match in the win popup.
    void WinRound(int levels)
    {
        for (int level = 0; level < levels; ++level) {
            PlayOn();
            WinLevel(*this);
            UntilMatchBlock();
        }
    }
};

TEST_F(TugMatchJourney, ThreeRoundsWonInTheWinPopupPaySmallMidAndBigOnceEach)
{
    StartMatchInWinPopup();
    ASSERT_FALSE(StartPageOpened().empty());
    EXPECT_FALSE(StartPageOpened().contains(" popup_game_place")) << "the win popup's pages have no place";
    EXPECT_TRUE(Sees("tugMatchPlayerName > You"));
    EXPECT_TRUE(Sees("tugMatchPlayerCount > 0/2"));
    EXPECT_TRUE(Sees("tugMatchOpponentCount > 0/2"));
    EXPECT_TRUE(Sees("tugMatchStage > Round 1"));
    const auto started = Analytics("tm_stage_started");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_THAT(started[0].at("tm_stat"), testing::HasSubstr("\"att\": 1"));
    EXPECT_THAT(started[0].at("tm_stat"), testing::HasSubstr("\"stg\": 1"));
    Tap("tugMatchInfo");
    Until("TugMatchInfo");
    Wait(0.5);
    Tap("tugMatchInfoTouch");
    UntilGone("TugMatchInfo");

    const char* rewards[] = {"TugMatchSmallReward", "TugMatchMidReward", "TugMatchBigReward"};
    for (int round = 0; round < 3; ++round) {
        WinRound(round + 2);
        Until(rewards[round]);
        EXPECT_EQ(Paid(), round + 1);
        Tap("tugMatchRewardTouch");
        UntilGone(rewards[round]);
        if (round < 2) {
            Until("tugMatchBracketView");
            Wait(2);
            EXPECT_EQ(KnockedOut(), round == 0 ? 4 : 6) << "the losers of the round fall over and grey out";
            Tap("tugMatchTableTouch");
            Until(Format("tugMatchStage > Round {0}", round + 2));
        }
    }
    EXPECT_TRUE(Data().IsWonGame());
    EXPECT_EQ(Data().WinCount(), 1);
    EXPECT_EQ(Analytics("tm_stage_completed").size(), 3u);

    LeaveWinPopupForLobby(*this);
    Until("tugMatchIconCooldown");
    Kill();
    StartInLobby(*this);
    Wait(1);
    EXPECT_EQ(Paid(), 3) << "no round is paid twice";
}

TEST_F(TugMatchJourney, TheBotWinsByItsClockAndTheTimeRunningOutInTheLobbyLosesOnce)
{
    StartMatchInWinPopup();
    const auto opponents = Opponents();
    Kill();
    StartInLobby(*this);
    EXPECT_EQ(Opponents(), opponents) << "a kill keeps the bracket";

    // The bot's two wins come due while the player is away.
    Skip(3 * 3600);
    GoToLobby(*this);
    UntilIconFree();
    Tap("TugMatchIcon");
    Until("tugMatchLostByOpponent");
    ExpectBothSidesIn("tugMatchLostByOpponentFaces", "0/2", "2/2");
    EXPECT_EQ(Data().FailCount(), 1);
    EXPECT_FALSE(Data().Loser()) << "seen";
    Wait(1);
    Tap("tugMatchLostByOpponentTouch");
    UntilGone("TugMatchPopup");
    EXPECT_EQ(Paid(), 0);

    // After the cooldown the next match runs out of time in the lobby.
    Skip(1801);
    Until("tugMatchIconReady");
    Tap("TugMatchIcon");
    StartFromThePage();
    Until("tugMatchPlay");
    Tap("close");
    UntilGone("TugMatchPopup");
    Skip(4 * 3600 + 1);
    Wait(1);
    EXPECT_EQ(Data().FailCount(), 2);
    EXPECT_TRUE(Data().Loser());
    Tap("TugMatchIcon");
    Until("tugMatchLostByTime");
    ExpectBothSidesIn("tugMatchLostByTimeFaces", "0/2", "0/2");
    EXPECT_EQ(Data().FailCount(), 2) << "a match ends once";
    EXPECT_EQ(Analytics("tm_stage_completed").size(), 2u);
}

TEST_F(TugMatchJourney, TheTutorialRunsOnTheFirstProgressPageAndEndsOnPlay)
{
    TutorialsShown = {"TugMatch"};
    StartInLobby(*this, 22);
    // The lobby's other popups come first by their priorities; the match's opens by itself after them.
    Until([&] {
        if (!Sees("TugMatchPopup") && CanTap("close"))
            Tap("close");
        return Sees("tugMatchStart");
    });
    EXPECT_EQ(StartPageOpened().at(" popup_game_place"), "EnterLobby");
    StartFromThePage();
    UntilTutorialStage(*this, "TugMatch", "Progress");
    EXPECT_TRUE(FollowTutorial(*this));
    UntilBoardReady(*this);
    EXPECT_TRUE(Resolve<Kestrel::Template::Features::Tutorial::ITutorialService>().IsTutorialPassed("TugMatch"));
    EXPECT_TRUE(Data().InGame());
}

TEST_F(TugMatchJourney, AMatchThatRunsOutOfTimeUnderTheTutorialEndsItAndLeavesTheWayOn)
{
    TutorialsShown = {"TugMatch"};
    StartInLobby(*this, 22);
    Until([&] {
        if (!Sees("TugMatchPopup") && CanTap("close"))
            Tap("close");
        return Sees("tugMatchStart");
    });
    StartFromThePage();
    UntilTutorialStage(*this, "TugMatch", "Progress");

    Skip(4 * 3600 + 1);
    Until("tugMatchLostByTime");
    Wait(1);
    EXPECT_FALSE(Resolve<Kestrel::Template::Features::Tutorial::ITutorialSystem>().HasTutorial());
    Tap("tugMatchLostByTimeTouch");
    UntilGone("TugMatchPopup");
    EXPECT_FALSE(Resolve<Kestrel::Template::Features::Tutorial::ITutorialService>().IsTutorialPassed("TugMatch"))
        << "it shows again in the next match";
}

TEST_F(TugMatchJourney, TheNextMatchStartedBesideALossInTheWinPopupTakesTapsUnderAnotherFeaturesTutorial)
{
    using namespace Kestrel::Template::Features::Tutorial;
    // Another feature's tutorial that lets every tap through and stays for the whole journey: the match's page waits
    // for it before it tells that its activity has ended.
    TutorialsShown = {"Waiting"};
    StartAtLevel(*this, 22);
    UntilBoardReady(*this);
    Resolve<ITutorialService>().LoadData({Deserialize<Features::GameTutorial::TutorialLevelAsset>(
        R"({"m_Id": "Waiting", "m_AssignedLevelId": "*", "m_Stages": [{"m_Description": "Stay",
            "m_AllowClicksThrough": true, "m_FinishCondition": {"m_FinishEvents": ["LobbyPaperCutBuyButtonClicked"]}}]})")
            .GetLevelConfig()});
    Resolve<ITutorialSystem>().StartTutorial();
    ASSERT_TRUE(Resolve<ITutorialSystem>().HasTutorial());
    StartMatchFromTheBoard();

    // The match's time runs out in the lobby, where no page shows it: the next win popup does. The page waits for
    // the tutorial to end before the win popup offers its ways on, so it is closed first.
    Tap("winBlockClose");
    LeaveWinPopupForLobby(*this);
    CloseDuePopups(*this);
    Skip(4 * 3600 + 1);
    Wait(1);
    ASSERT_TRUE(Data().Loser());
    Tap("play");
    UntilBoardReady(*this);
    WinLevel(*this);
    UntilMatchBlock();
    Until("tugMatchLostByTime");
    EXPECT_EQ(Data().FailCount(), 1);
    // Its cooldown ends while the loss is shown: the next match's start page comes beside it.
    Skip(1801);
    Until("tugMatchStart");
    Wait(1);
    Tap("tugMatchLostByTimeTouch");
    UntilGone("tugMatchLostByTime");
    Wait(0.5);
    EXPECT_TRUE(TakesTaps("winBlockClose")) << "the start page can be declined";
    Snap("tug-match-start-after-a-loss.png");

    StartFromThePage();
    Until("tugMatchPlay");
    Wait(1);
    ASSERT_TRUE(Resolve<ITutorialSystem>().HasTutorial());
    EXPECT_TRUE(TakesTaps("tugMatchPlay")) << "the next match's page takes taps";
    EXPECT_TRUE(TakesTaps("winBlockClose"));
    EXPECT_TRUE(Sees("tugMatchPlayerCount > 0/2")) << "the sides that the loss's panel took over are back";
    Snap("tug-match-next-match-after-a-loss.png");

    // That match is lost on the same page too, and its panel closes the page as the first did.
    Skip(4 * 3600 + 1);
    Until("tugMatchLostByTime");
    Wait(1);
    Snap("tug-match-second-loss-on-one-page.png");
    Tap("tugMatchLostByTimeTouch");
    UntilGone("tugMatchLostByTime");
    EXPECT_EQ(Data().FailCount(), 2);
}

TEST_F(TugMatchJourney, OfflineTheIconAndThePagesWaitAndTheRoundIsDecidedBackOnline)
{
    WinTheFirstRoundOfflineForTheLobby();
    Until("tugMatchIconOffline");
    EXPECT_EQ(Table().Stage(), 0) << "not decided offline";
    EXPECT_EQ(Table().PlayerWinCount(), 2);

    SetOnline(true);
    Until("tugMatchIconRound");
    Tap("TugMatchIcon");
    Until("TugMatchSmallReward");
    EXPECT_EQ(Table().Stage(), 1);
    EXPECT_EQ(Paid(), 1);
}

TEST_F(TugMatchJourney, TheRoundsRewardShowsOverTheMatchBeforeAPopupThatWaitsAndTheMatchThenCloses)
{
    using namespace Kestrel::Platform::PopupManager;
    WinTheFirstRoundOfflineForTheLobby();
    SetOnline(true);
    Until("tugMatchIconRound");
    Tap("TugMatchIcon");
    Until("TugMatchPopup");
    // Another popup asks for the layer while the match's page decides the round.
    Resolve<IPopupManager>().ShowPopup("Lives/MainPopup", ShowParams::Silent(PopupLayers::Game));

    Until("TugMatchSmallReward");
    EXPECT_FALSE(Sees("LivesPopup")) << "it waits for the layer";
    Wait(1);
    Tap("tugMatchRewardTouch");
    UntilGone("TugMatchSmallReward");
    Until("tugMatchBracketView");
    Wait(2);
    Tap("TugMatchPopup > close");
    UntilGone("TugMatchPopup");
    Until("LivesPopup");
    Tap("LivesPopup > close");
    UntilGone("LivesPopup");
    EXPECT_EQ(Paid(), 1);
}

TEST_F(TugMatchJourney, ARetryShowsTheRunningMatchFirst)
{
    StartMatchInWinPopup();
    Tap("tugMatchPlay");
    UntilBoardReady(*this);
    LoseLevel(*this);
    GiveUp(*this);
    Until("TugMatchBeforeTryAgain");
    EXPECT_TRUE(Sees("tugMatchPlayerCount > 0/2"));
    Wait(1);
    Tap("tugMatchBeforeTryAgainTouch");
    UntilGone("TugMatchBeforeTryAgain");
}

TEST_F(TugMatchJourney, WildTappingThroughTheMatchStartsItOncePaysOnceAndLeavesAWayOut)
{
    StartMatchInWinPopup();
    WildTaps taps{*this};
    const Names popups{"winPopup", "TugMatchPopup", "TugMatchInfo", "TugMatchSmallReward"};
    const Names buttons{"tugMatchStart", "tugMatchTableTouch", "tugMatchPlay", "tugMatchInfo", "tugMatchBracket",
        "tugMatchInfoTouch", "tugMatchRewardTouch", "nextLevel", "close"};
    for (int level = 0; level < 2; ++level) {
        if (Sees("tugMatchPlay"))
            Tap("tugMatchPlay");
        UntilBoardReady(*this);
        WinLevel(*this);
        Until("winPopup");
        // Spared: the lobby's own popups would end the taps before the match could.
        taps.Through(popups, buttons, "winLobby");
        if (!Sees("gameView"))
            Tap("play");
    }
    EXPECT_EQ(Analytics("tm_stage_started").size(), Table().Stage() + 1u) << "one start a round";
    EXPECT_EQ(Paid(), Table().Stage());
    EXPECT_LE(Data().FailCount() + Data().WinCount(), 1);
}

} // namespace
} // namespace Testing
