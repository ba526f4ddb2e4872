/*
 * Plays the picture collection, in which stars buy the steps of paper pictures, from its button in
 * the lobby to the last picture. The fixture wraps the repeated work: buying one step, finishing a
 * whole picture, and opening the collection online or offline. Tests set the stars through
 * options, buy steps by tapping a zone's button, and compare stars, coins, progress and history
 * with what the steps cost and pay. Further tests cover the tutorial, a kill during the last step,
 * and pictures that have to be loaded or fetched again. The services describe the current picture,
 * which changes as soon as one is finished.
 */
#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"
#include "engine/scene/FrameCosts.h"
#include "engine/scene/Incubation.h"
#include "engine/scene/Stage.h"
#include "game/features/collection/papercutapplicationcollection/IPaperCutApplicationCollectionService.h"
#include "game/features/collection/papercutapplicationcollection/IPaperCutApplicationCollectionSystem.h"
#include "game/features/collection/papercutapplicationcollection/IPaperCutApplicationCollectionUserService.h"
#include "game/features/collection/papercutapplicationcollection/views/PaperCutApplicationScreenViews.h"
#include "game/features/economy/currencycoins/ICurrencyCoinsService.h"
#include "hosted/assetbundles/LocalAssetBundles.h"
#include "kestrel/template/internetconnection/IInternetConnectionService.h"
#include "kestrel/template/rewardsservice/IRewardsService.h"
#include "kestrel/template/tutorial/ITutorialService.h"
#include "kestrel/template/tutorial/ITutorialSystem.h"
#include "support/AdPlay.h"
#include "support/BoardPlay.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"
#include "support/TutorialPlay.h"

namespace Testing {
namespace {

using namespace Features::PaperCutApplicationCollection;

/// Stars won in levels build paper pictures, zone by zone.
class PictureCollectionJourney : public Journey {
protected:
    IPaperCutApplicationCollectionUserService& Stars() { return Resolve<IPaperCutApplicationCollectionUserService>(); }
    IPaperCutApplicationCollectionService& Collection() { return Resolve<IPaperCutApplicationCollectionService>(); }
    IRewardsService& Rewards() { return Resolve<IRewardsService>(); }
    std::int64_t Coins() { return Resolve<Features::CurrencyCoins::ICurrencyCoinsService>().CoinsAmount(); }
    // Counts the steps bought in a zone of the current picture, with 0 for a zone without an
    // entry. Once the picture changes, the same call speaks of the next one.
    int Progress(const std::string& zone)
    {
        return Collection().GetCurrentPaperApplicationStateInfo().ProgressCurrent.GetOr(zone);
    }

    /// Taps the zone's buy button once it has come in, and waits for the step.
    void Buy(const std::string& zone)
    {
        // Taken before the tap, since the wait below compares with it. The stars must suffice:
        // otherwise the tap opens a popup, the progress stays and the wait fails after 5 seconds.
        // For a colour step the progress already rises on the purchase, so the caller still has to
        // choose and apply a colour.
        const int before = Progress(zone);
        // A colour step holds the buttons back for a second after it ends.
        Until([&] {
            const auto button = Find("buy" + zone);
            // Opacity and scale are exactly 1 once the button's entrance has ended. Before that, a
            // tap could come too early.
            return button && button->opacity() == 1 && button->scale() == 1
                && Resolve<IPaperCutApplicationCollectionSystem>().IsApplicationUpgradeButtonsAvailable();
        });
        Tap("buy" + zone);
        Until([&] { return Progress(zone) == before + 1; }, 5, "the step");
    }

    /// Whether the zone's buy button has come in and takes taps.
    bool CanBuy(const std::string& zone)
    {
        const auto button = Find("buy" + zone);
        return button && button->isVisible() && button->opacity() == 1 && button->scale() == 1
            && Resolve<IPaperCutApplicationCollectionSystem>().IsApplicationUpgradeButtonsAvailable();
    }

    /// Buys every step of the current picture in the order its rules allow, choosing the first colour of each colour
    /// step, and collects its rewards.
    void FinishCurrentPicture()
    {
        // Kept from the start, because the service names the next picture once this one is passed,
        // and the checks below must go on asking about this one.
        const std::string name = Collection().GetCurrentPaperApplicationStateInfo().Name;
        // Each round applies one colour or buys one step. The limit of 40 ends the loop if the
        // picture makes no progress, and the assertion after it then reports the picture.
        for (int steps = 0; steps < 40 && !Collection().IsAppliquePassed(name); ++steps) {
            Until(
                [&] {
                    const auto info = Collection().GetCurrentPaperApplicationStateInfo();
                    // Three things can come next: the picture is done, a colour must be chosen, or
                    // some zone can be bought. Waiting for just one of them would hang on the
                    // others.
                    return Collection().IsAppliquePassed(name) || Sees("chooseColour")
                        || std::ranges::any_of(info.PiecesNames, [&](const std::string& zone) { return CanBuy(zone); });
                },
                20, "a step to buy");
            if (Collection().IsAppliquePassed(name))
                break;
            // Comes before the zones, because a colour step has to be closed before the next
            // purchase.
            if (Sees("chooseColour")) {
                Tap("colour0");
                Tap("applyColour");
                continue;
            }
            const auto info = Collection().GetCurrentPaperApplicationStateInfo();
            for (const auto& zone : info.PiecesNames) {
                if (CanBuy(zone)) {
                    Buy(zone);
                    // One purchase per round: it may open the colour choice or free a zone that
                    // waited for it, so the state is read again before the next.
                    break;
                }
            }
        }
        // An ASSERT in a helper leaves just the helper. The test that called it goes on with its
        // next line and is marked as failed.
        ASSERT_TRUE(Collection().IsAppliquePassed(name)) << name << " is not done";
        Until("PaperCutRewardPopup", 20);
        Tap("paperCutRewardCollect");
        UntilGone("PaperCutRewardPopup");
    }

    /// Offline, the collection waits 5 s for the internet and then says that the picture could not be loaded; back
    /// online, "Try again" loads it.
    void OpenOfflineAndTryAgainOnline()
    {
        SetOnline(false);
        // The game notices the lost connection after a delay. Opening the collection earlier could
        // start the load as if it were online.
        Until(
            [&] {
                return !Resolve<Kestrel::Template::Features::InternetConnection::IInternetConnectionService>()
                            .HasAccessToInternet();
            },
            20, "the game to see that it is offline");
        OpenCollectionWithoutPicture();
        EXPECT_TRUE(Sees("pictureLoading"));
        // Three seconds are inside the five that the game waits, so the error must not show yet.
        // The wait after it then allows for the rest.
        Wait(3);
        EXPECT_FALSE(Sees("pictureLoadError")) << "it waits 5 s for the internet";
        Until("pictureLoadError", 10);
        SetOnline(true);
        // Ends with the retry just started. Callers wait for the loading view or the picture
        // themselves.
        Tap("pictureTryAgain");
    }

    // Starts from the lobby and waits for the screen but not for a picture, for the cases in which
    // the picture can't load or a reward popup comes first.
    void OpenCollectionWithoutPicture()
    {
        CloseDuePopups(*this);
        Tap("pictureCollectionButton");
        Until("paperCutApplications");
    }

    // The usual way in: it returns once the picture is on the screen and has had a second to
    // settle.
    void OpenCollection()
    {
        CloseDuePopups(*this);
        Tap("pictureCollectionButton");
        Until("paperCutPicture");
        Wait(1);
    }
};

TEST_F(PictureCollectionJourney, ItsTutorialLeadsFromTheLobbyThroughTheFirstStepsAndBack)
{
    // Set before the start, so that the game comes up with its lessons on.
    ShowsTutorials = true;
    StartInLobby(*this, 13);
    UntilTutorialStage(*this, "Tutorial12PaperCutButton", "OpenCollection");
    Snap("collection-tutorial-lobby.png");
    Tap("pictureCollectionButton");
    UntilTutorialStage(*this, "Tutorial12PaperCutFirstPicture", "BuyPiece");
    Snap("collection-tutorial-buy.png");
    Buy("Meadow");
    UntilTutorialStage(*this, "Tutorial12PaperCutFirstPicture", "BuyColour");
    Buy("Meadow");
    UntilTutorialStage(*this, "Tutorial12PaperCutFirstPicture", "ChooseColour");
    Until([&] { return CanTap("colour0"); });
    Snap("collection-tutorial-colour.png");
    Tap("colour0");
    UntilTutorialStage(*this, "Tutorial12PaperCutFirstPicture", "Apply");
    Tap("applyColour");
    // The way out follows the lesson: a tap where the hand points, and the tutorial takes the player back itself.
    UntilTutorialStage(*this, "Tutorial12PaperCutExitScene", "Back");
    Snap("collection-tutorial-back.png");
    EXPECT_FALSE(CanTap("paperCutApplications > close")) << "the stage takes the tap";
    // A tap by name needs an element that takes it, and the lesson's stage lies over this button.
    // Tapping the position reaches whatever is on top there, which is what a player's finger does.
    TapAt(Find("paperCutApplications > close").WorldPosition());
    Until("lobby");
    UntilTutorialStage(*this, "Tutorial12PaperCutLevelButton", "Play");
    Snap("collection-tutorial-level.png");
    EXPECT_TRUE(Resolve<Kestrel::Template::Features::Tutorial::ITutorialService>().IsTutorialPassed(
        "Tutorial12PaperCutExitScene"));
    EXPECT_EQ(Stars().ApplicationPointsAmount(), 2) << "the tutorial's two steps cost 1 and 2 of the first 5 stars";
}

TEST_F(PictureCollectionJourney, ALessonLeftForALevelEndsWithItsScreenAndStartsAgainAtTheNextVisit)
{
    ShowsTutorials = true;
    StartInLobby(*this, 13);
    UntilTutorialStage(*this, "Tutorial12PaperCutButton", "OpenCollection");
    Tap("pictureCollectionButton");
    UntilTutorialStage(*this, "Tutorial12PaperCutFirstPicture", "BuyPiece");
    auto& tutorials = Resolve<Kestrel::Template::Features::Tutorial::ITutorialSystem>();

    // Too few stars: the popup that says so leads to a level.
    Option("ApplicationPointsAmount", "0");
    // The button is ready even with no stars. Buy can't be used here, since it would wait for a
    // step that isn't bought.
    Until([&] { return CanBuy("Meadow"); });
    Tap("buyMeadow");
    Until("PaperCutGetStarsPopup");
    Tap("paperCutGetStarsPlay");
    UntilBoardReady(*this);
    const auto lesson = tutorials.GetCurrentLevel();
    // No lesson at all or another one is fine at this point. What must not happen is that the
    // picture's lesson follows the player into the level.
    EXPECT_FALSE(lesson && lesson->Id() == "Tutorial12PaperCutFirstPicture") << "it stays with its screen";
    EXPECT_FALSE(Resolve<Kestrel::Template::Features::Tutorial::ITutorialService>().IsTutorialPassed(
        "Tutorial12PaperCutFirstPicture"));

    Option("ApplicationPointsAmount", "5");
    GoToLobby(*this);
    CloseDuePopups(*this);
    Tap("pictureCollectionButton");
    // The lesson begins again at its first stage, which still fits because no step has been bought
    // yet.
    UntilTutorialStage(*this, "Tutorial12PaperCutFirstPicture", "BuyPiece");
    Buy("Meadow");
    UntilTutorialStage(*this, "Tutorial12PaperCutFirstPicture", "BuyColour");
}

TEST_F(PictureCollectionJourney, BelowItsLevelTheButtonSaysWhenItOpens)
{
    StartInLobby(*this, 11);
    CloseDuePopups(*this);
    Until("pictureCollectionLocked");
    EXPECT_FALSE(Sees("pictureCollectionButton"));
    EXPECT_TRUE(Sees("From level 13"));
    Rewards().Collect("Level_reward", {{"ApplicationPoints", 3}});
    // The five are the initial stars. Had the three from the level been counted, it would be 8.
    EXPECT_EQ(Stars().ApplicationPointsAmount(), 5) << "no stars before the collection opens";
}

// As on the real clock, where the first picture shows once what it shows is rasterised beside the frames: it is made
// out of sight, the loading view stands in its place until its rasters are made, and then its steps can be bought.
TEST_F(PictureCollectionJourney, TheFirstPictureShowsOnceItIsRasterisedAndThenTakesTaps)
{
    StartInLobby(*this, 13);
    CloseDuePopups(*this);
    // Lets the scene be built over several frames, so that there is a time in which the picture
    // exists but isn't shown yet.
    Stage::Current().Incubator().SetSharesFrames(true);
    FrameCosts::Keep(true);
    Tap("pictureCollectionButton");
    bool isMadeUnseen = false;
    bool isLoadingSeenMeanwhile = false;
    bool areBothSeen = false;
    std::vector<FrameCosts::Cost> whileUnseen;
    // Polls until the picture is seen, noting along the way what was on the screen in the
    // meantime. The checks come afterwards, because the states in question pass during the wait.
    Until([&] {
        const bool shown = Sees("paperCutPicture");
        // Noted before any return, so that the poll in which the picture first shows is included.
        // That is when the two views would overlap.
        areBothSeen |= shown && Sees("pictureLoading");
        auto costs = FrameCosts::Take();
        // Ends the wait once the picture is seen. While the picture's object doesn't exist yet, it
        // returns false here and drops the costs taken, as they belong to work done before it.
        if (shown || !SceneObject(&Stage::Current().Canvas()).GetInChildren<PaperCutApplicationZonesManager>())
            return shown;
        isMadeUnseen = true;
        isLoadingSeenMeanwhile |= Sees("pictureLoading");
        // Reached when the picture exists but isn't seen, so the list holds the costs of that time
        // alone. The check below looks in it for rasters made ahead.
        whileUnseen.insert(whileUnseen.end(), costs.begin(), costs.end());
        return false;
    });
    FrameCosts::Keep(false);
    EXPECT_TRUE(isMadeUnseen);
    EXPECT_TRUE(isLoadingSeenMeanwhile);
    EXPECT_FALSE(areBothSeen);
    EXPECT_TRUE(std::ranges::any_of(
        whileUnseen, [](const auto& cost) { return cost.What.starts_with("raster ahead Engine::Picture"); }));
    Buy("Meadow");
    // The first of the five initial stars paid for the meadow's first step.
    EXPECT_EQ(Stars().ApplicationPointsAmount(), 4);
}

TEST_F(PictureCollectionJourney, StarsBuyTheFirstPicturesZonesAndAColourStepOffersThreeColours)
{
    StartInLobby(*this, 13);
    OpenCollection();
    Snap("collection-open.png");
    EXPECT_EQ(Stars().ApplicationPointsAmount(), 5);
    EXPECT_FALSE(Sees("buyRoof")) << "the roof waits for the house";
    Tap("pictureRewards");
    Until("pictureRewardsHint");
    Wait(0.5);
    Snap("collection-hint.png");
    EXPECT_TRUE(Sees("pictureRewardsHint > 100"));
    UntilGone("pictureRewardsHint", 5);

    Buy("Meadow");
    EXPECT_EQ(Stars().ApplicationPointsAmount(), 4);
    Buy("Meadow");
    Wait(2);
    Snap("collection-colour.png");
    EXPECT_TRUE(CanTap("colour1"));
    EXPECT_FALSE(CanTap("paperCutApplications > close")) << "no way out while a colour is chosen";
    // Pressed while the colour choice is still open. After the colour is applied, the same key
    // leaves the collection, as the end of this test shows.
    Key(Qt::Key_Escape);
    Wait(0.5);
    EXPECT_TRUE(Sees("paperCutApplications")) << "nor with the back key";
    Tap("colour1");
    Tap("applyColour");
    Wait(2);
    Snap("collection-applied.png");
    // The buttons count from 0 while the stored keys are letters: colour0 stores "a", colour1 "b"
    // and colour2 "c".
    EXPECT_EQ(Stars().GetCurrentColors().at("Meadow").at("grass"), "b");
    Key(Qt::Key_Escape);
    Until("lobby");
}

TEST_F(PictureCollectionJourney, TheLastStepCompletesThePictureOncePaysItsRewardsAndTheAlbumShowsIt)
{
    StartInLobby(*this, 13);
    // More than the whole picture costs, so that no popup about stars gets in the way.
    Option("ApplicationPointsAmount", "40");
    OpenCollection();
    // Read before the first step, so that the picture's reward of 100 can be told from coins the
    // player already had.
    const auto coins = Coins();
    Buy("Meadow");
    Buy("Meadow");
    Until("chooseColour");
    Tap("colour2");
    Tap("applyColour");
    // The order follows the picture's rules: the roof can be bought after the house. The sun comes
    // last and completes the picture, as the six steps are then done.
    for (const char* zone : {"House", "House", "Roof", "Sun"})
        Buy(zone);
    Until("PaperCutRewardPopup", 20);
    Wait(1);
    Snap("collection-reward.png");
    EXPECT_EQ(TextOf("paperCutRewardCoins"), "100");
    Tap("paperCutRewardCollect");
    UntilGone("PaperCutRewardPopup");
    Until([&] { return Collection().GetCurrentPaperApplicationStateInfo().Name == "Windmill"; });
    Wait(4);
    Snap("collection-next.png");
    EXPECT_EQ(Analytics("balance_changed").back().at("reason"), "Meta_reward");
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_TRUE(Collection().IsAppliquePassed("Farmhouse"));

    Tap("pictureCollection");
    Until("PaperCutCollectionPopup");
    Wait(2);
    Snap("collection-album.png");
    EXPECT_EQ(FindAll("paperCutItem").size(), 7u);
    Tap("paperCutDoneItem");
    Until("paperCutFullSize");
    Wait(1);
    Snap("collection-fullsize.png");
    Tap("paperCutFullSizeBack");
    Wait(1);
    Tap("PaperCutCollectionPopup > close");
    UntilGone("PaperCutCollectionPopup");

    // A reward stored as still to be paid would be paid again on the next start, and the coins
    // would then be 200 above the first reading.
    Restart();
    EXPECT_EQ(Coins(), coins + 100) << "paid once";
}

TEST_F(PictureCollectionJourney, TheNextPictureTakesNoTapsUntilTheFinishedOneHasGoneAndThenTheBackControlLeaves)
{
    StartInLobby(*this, 13);
    Option("ApplicationPointsAmount", "40");
    OpenCollection();
    Buy("Meadow");
    Buy("Meadow");
    Until("chooseColour");
    Tap("colour2");
    Tap("applyColour");
    for (const char* zone : {"House", "House", "Roof", "Sun"})
        Buy(zone);
    // The windmill comes in behind the farmhouse while that one completes.
    Until([&] { return Sees("buyHills"); }, 10, "the next picture");
    EXPECT_FALSE(CanTap("buyHills"));
    Until("PaperCutRewardPopup", 20);
    Tap("paperCutRewardCollect");
    UntilGone("PaperCutRewardPopup");
    // By now the windmill is the current picture, so this reads its own progress and would show a
    // tap that had got through.
    EXPECT_EQ(Progress("Hills"), 0) << "nothing was bought on the picture behind";
    Until([&] { return CanBuy("Hills"); }, 10, "the windmill to take taps");
    Tap("paperCutApplications > close");
    UntilLobbyReady(*this);
}

TEST_F(PictureCollectionJourney, AGameClosedDuringTheLastStepCompletesThePictureAtTheNextVisit)
{
    StartInLobby(*this, 13);
    Option("ApplicationPointsAmount", "40");
    OpenCollection();
    const auto coins = Coins();
    Buy("Meadow");
    Buy("Meadow");
    Until("chooseColour");
    Tap("colour0");
    Tap("applyColour");
    for (const char* zone : {"House", "House", "Roof"})
        Buy(zone);
    // The last step is tapped by hand, because Buy would wait for it to finish and the game has to
    // die while it runs.
    Until([&] { return CanBuy("Sun"); });
    Tap("buySun");
    Kill();

    StartInLobby(*this);
    // The picture isn't awaited: the finished farmhouse brings its reward popup on this visit, and
    // that is what the next wait looks for.
    OpenCollectionWithoutPicture();
    Until("PaperCutRewardPopup", 20);
    Tap("paperCutRewardCollect");
    UntilGone("PaperCutRewardPopup");
    EXPECT_TRUE(Collection().IsAppliquePassed("Farmhouse"));
    // The reward is paid after the restart, and once: the killed session had not paid it, or the
    // sum would be higher.
    EXPECT_EQ(Coins(), coins + 100);
    Until([&] { return Collection().GetCurrentPaperApplicationStateInfo().Name == "Windmill"; });
}

TEST_F(PictureCollectionJourney, FastTapsBuyOneStepATime)
{
    StartInLobby(*this, 13);
    Option("ApplicationPointsAmount", "40");
    OpenCollection();
    Until([&] { return CanBuy("House"); });
    // Found once and then tapped by position. The button hides with the first purchase, so a tap
    // by name would fail from then on, while the other taps should still land on the same spot.
    const auto button = Find("buyHouse");
    for (int i = 0; i < 6; ++i)
        TapAt(button.WorldPosition());
    Wait(3);
    EXPECT_EQ(Progress("House"), 1) << "the button hides as the step is bought";
    // One step at a price of 2 was paid out of 40. A second purchase would have raised the
    // progress and lowered the stars further.
    EXPECT_EQ(Stars().ApplicationPointsAmount(), 38);
}

TEST_F(PictureCollectionJourney, TooFewStarsOpenTheGetStarsPopupAndOnTheLastStepAnAdPaysWhatIsMissing)
{
    StartInLobby(*this, 13);
    // One star is less than the 2 that the house's first step costs. As other steps are still
    // open, the plain popup without an ad comes up.
    Option("ApplicationPointsAmount", "1");
    OpenCollection();
    Until([&] { return CanBuy("House"); });
    Tap("buyHouse");
    Until("PaperCutGetStarsPopup");
    Tap("PaperCutGetStarsPopup > close");
    UntilGone("PaperCutGetStarsPopup");

    Option("ApplicationPointsAmount", "40");
    Buy("Meadow");
    Buy("Meadow");
    Until("chooseColour");
    Tap("colour1");
    Tap("applyColour");
    for (const char* zone : {"House", "House", "Roof"})
        Buy(zone);
    // Every step but the sun is bought now. With 1 star against a price of 3, 2 are missing, and
    // on the last step the game offers them for an ad.
    Option("ApplicationPointsAmount", "1");
    Until([&] { return CanBuy("Sun"); });
    Tap("buySun");
    Until("PaperCutStarAdsPopup");
    EXPECT_EQ(TextOf("paperCutStarAdsAmount"), "2") << "the sun costs 3";
    // The ad for this place must be loaded before the button is tapped, or there would be nothing
    // to watch.
    UntilAdReady(*this, "applique_stars");
    Tap("paperCutStarAdsWatch");
    WatchAd(*this);
    UntilGone("PaperCutStarAdsPopup");
    // The star that was left and the two from the ad make exactly the price of the sun.
    EXPECT_EQ(Stars().ApplicationPointsAmount(), 3);
    EXPECT_EQ(Analytics("balance_changed").back().at("reason"), "PaperCutApplicationStarAdsPopup_reward");
    Wait(0.6); // the button takes one tap in half a second, and game time stood still behind the ad
    Buy("Sun");
    Until("PaperCutRewardPopup", 20);
}

TEST_F(PictureCollectionJourney, TheLastPictureWaitsForItsRulesAndThenComesSoonAndDone)
{
    StartInLobby(*this, 13);
    // Seven passes make the eighth picture, VillageFair, the current one without playing the
    // others.
    for (int passed = 0; passed < 7; ++passed)
        Option("Pass Current Applique");
    Option("ApplicationPointsAmount", "250");
    OpenCollection();
    EXPECT_EQ(Collection().GetCurrentPaperApplicationStateInfo().Name, "VillageFair");
    EXPECT_FALSE(CanBuy("Bunting")) << "the bunting waits for the tent and the wheel";
    EXPECT_FALSE(CanBuy("Wheel")) << "the wheel waits for the green";
    FinishCurrentPicture();
    Until("picturesComingSoon", 20);
    EXPECT_EQ(TextOf("pictureProgress"), "Done");
    EXPECT_TRUE(Collection().AllApplicationsPassed());
    Snap("collection-done.png");
    // Read from the history, where the finished picture keeps the colours chosen for each of its
    // zones. The flags got theirs without a choice being asked for.
    const auto fair = Stars().GetHistory().at("VillageFair").ZonesColorSelections.value();
    EXPECT_EQ(fair.at("Flags").at("tent"), fair.at("Tent").at("tent")) << "the flags take the tent's colour";
}

TEST_F(PictureCollectionJourney, TheSecondFinishedPictureAsksForARating)
{
    StartInLobby(*this, 13);
    // Enough for two whole pictures in a row. The rating popup is awaited after the collection is
    // closed, so the way back to the lobby is part of the test.
    Option("ApplicationPointsAmount", "200");
    OpenCollection();
    FinishCurrentPicture();
    FinishCurrentPicture();
    Wait(3);
    Tap("paperCutApplications > close");
    Until("RateUsPopup", 20);
    EXPECT_EQ(Stars().GetHistory().size(), 2u);
}

TEST_F(PictureCollectionJourney, ARemotePictureWaitsForTheInternetShowsTheErrorAndLoadsOnTryAgain)
{
    StartInLobby(*this, 13);
    // Makes the windmill the current picture, since that is the one turned into a download below.
    Option("Pass Current Applique");
    auto& bundles = dynamic_cast<Hosted::LocalAssetBundles&>(Resolve<Hosted::IAssetBundles>());
    // The size is three times what is loaded in a second, so the download takes about three
    // seconds. The wait of 1.5 seconds further down therefore finds it about halfway, with a
    // percentage to read.
    bundles.MakeRemote(
        "PaperCutApplications/Pictures/Windmill", {.Bytes = 3 * Hosted::LocalAssetBundles::BytesPerSecond});
    OpenOfflineAndTryAgainOnline();
    Until("pictureLoading");
    Wait(1.5);
    EXPECT_THAT(TextOf("pictureLoadingPercent"), testing::EndsWith("%"));
    Snap("collection-loading.png");
    Until("paperCutPicture", 10);
    EXPECT_TRUE(CanBuy("Hills") || Sees("buyHills"));
}

TEST_F(PictureCollectionJourney, TheRewardPopupSetsTheMiddleRewardsApartAndShowsInfiniteLivesAsTime)
{
    StartInLobby(*this, 13);
    OpenCollection();
    // Collects rewards under the reason a finished picture uses and opens the popup directly, so
    // that sets of rewards which no picture has to offer can be shown.
    const auto show = [&](const RewardsList& rewards) {
        Rewards().Collect("Meta_reward", rewards);
        Resolve<IPaperCutApplicationCollectionSystem>().ShowWinPopup();
        Until("PaperCutRewardPopup");
        Wait(1);
    };
    // The coins have their own place in the popup, which leaves four for the row: Undo,
    // InfinityLives, Shuffle and Magnet. The middle two are set apart and the outer two are side
    // rewards. The 3600 seconds appear as "1h".
    show({{"Coins", 50}, {"Undo", 1}, {"InfinityLives", 3600}, {"Shuffle", 2}, {"Magnet", 1}});
    EXPECT_EQ(TextOf("paperCutRewardCoins"), "50");
    EXPECT_EQ(FindAll("paperCutCenterReward").size(), 2u) << "the two middle ones of four";
    EXPECT_EQ(FindAll("paperCutSideReward").size(), 2u);
    EXPECT_EQ(TextOf("paperCutRewardItems"), "×1 1h ×2 ×1") << "in their order, infinite lives as time";
    Snap("collection-reward-row.png");
    Tap("paperCutRewardCollect");
    UntilGone("PaperCutRewardPopup");
    Wait(1);

    // Without coins the row holds three, so Shuffle alone is in the middle and the coins' text
    // must be gone.
    show({{"Undo", 1}, {"Shuffle", 2}, {"Magnet", 1}});
    EXPECT_EQ(FindAll("paperCutCenterReward").size(), 1u) << "the middle one of three";
    EXPECT_EQ(FindAll("paperCutSideReward").size(), 2u);
    EXPECT_FALSE(Sees("paperCutRewardCoins"));
}

TEST_F(PictureCollectionJourney, APictureThatDoesNotShipComesFromTheContentServerAndWaitsForTheInternet)
{
    // The content server holds a picture that the game does not ship: its description and the layers that it names.
    const auto server = Options.Device.DataDir / "hosted/content/Production/PaperCutApplications/Pictures";
    // "Steps" has one entry more than the zone has prices, as its first stands for the state
    // before a purchase. The tree's five entries go with four prices: purchases 1 and 2 add paper,
    // 3 and 4 choose colours. The test relies on this when it expects the colour choice after the
    // third and fourth purchase.
    Files::Write(server / "Orchard.json", R"({"Name": "Orchard", "Sky": "#cdeefd", "Zones": [
        {"Name": "Grass", "Steps": ["Application", "Application"], "BuyPosition": [250, 860],
         "Pieces": [{"Layer": "PaperCutApplications/Pictures/Orchard/Grass", "Step": 1, "Rect": [0, 700, 1000, 300],
                     "Color": "#8fd16a"}]},
        {"Name": "Tree", "Steps": ["Application", "Application", "Application", "ColorSelection", "ColorSelection"],
         "BuyPosition": [640, 560],
         "ColorGroups": [
            {"Key": "bark", "Colors": [{"Key": "0", "Color": "#efe6d2"}, {"Key": "a", "Color": "#a86b3c"},
                                       {"Key": "b", "Color": "#7a4a2a"}, {"Key": "c", "Color": "#c98d5a"}]},
            {"Key": "leaves", "Colors": [{"Key": "0", "Color": "#efe6d2"}, {"Key": "a", "Color": "#4fb55a"},
                                         {"Key": "b", "Color": "#e0a030"}, {"Key": "c", "Color": "#e06060"}]}],
         "Pieces": [{"Layer": "PaperCutApplications/Pictures/Orchard/Trunk", "Step": 1, "Rect": [580, 460, 120, 300],
                     "Group": "bark"},
                    {"Layer": "PaperCutApplications/Pictures/Orchard/Crown", "Step": 2, "Rect": [440, 180, 400, 360],
                     "Group": "leaves"}]}]})");
    // The sizes repeat the width and height of each layer's "Rect" in the description above, so
    // they have to be changed together.
    const std::pair<const char*, std::pair<int, int>> layers[] = {
        {"Grass", {1000, 300}}, {"Trunk", {120, 300}}, {"Crown", {400, 360}}};
    // Draws each layer as a plain rounded rectangle whose radius is half its shorter side: the
    // trunk, 120 by 300, gets 60.
    for (const auto& [layer, size] : layers)
        Files::Write(server / "Orchard" / (std::string(layer) + ".svg"),
            Format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {1}" width="{0}" height="{1}">)"
                   R"(<rect width="{0}" height="{1}" rx="{2}" fill="#ffffff"/></svg>)",
                size.first, size.second, std::min(size.first, size.second) / 2));
    // Written before the start, so that the game reads it. The Orchard becomes the sole picture,
    // first and last at once, which is why "picturesComingSoon" follows it. Its five steps cost 1
    // star each, and the 5 initial stars just cover them.
    Config("PaperCutApplicationCollections", R"({"MinLevel": 13, "InitialApplicationPoints": 5,
        "PaperCutApplications": [{"Name": "Orchard", "Label": "The Orchard",
            "ResourcePath": "PaperCutApplications/Pictures/Orchard", "ZonesPrices": {"Grass": [1], "Tree": [1, 1, 1, 1]},
            "Rewards": [{"Type": "Coins", "Amount": 50}]}]})");
    StartInLobby(*this, 13);
    // The button shows once the first picture is at hand; in this lobby it had not yet arrived.
    Until([&] {
        return Resolve<IPaperCutApplicationCollectionSystem>().IsAppliqueResourcesPreloaded(
            "PaperCutApplications/Pictures/Orchard");
    });
    GoToLobby(*this);
    OpenCollection();
    const auto stored = DataFolder::Persistent() / "PaperCutApplications/Pictures";
    // The description and all three layers must be in the player's folder, as the picture can't be
    // drawn from there unless they are complete.
    for (const char* file : {"Orchard.json", "Orchard/Grass.svg", "Orchard/Trunk.svg", "Orchard/Crown.svg"})
        EXPECT_TRUE(std::filesystem::exists(stored / file)) << file;
    Buy("Grass");
    Buy("Tree");
    Wait(2);
    Snap("collection-remote.png");

    // Without its files and offline, it waits for the internet and says so; online again, "Try again" fetches it.
    Option("Delete everything downloaded");
    // The deletion is awaited before the collection is left, so that the next visit can't still
    // find the files.
    Until([&] { return !std::filesystem::exists(stored / "Orchard.json"); }, 5, "the files to go");
    Tap("paperCutApplications > close");
    Until("pictureCollectionButton");
    OpenOfflineAndTryAgainOnline();
    Until("paperCutPicture", 20);
    EXPECT_TRUE(std::filesystem::exists(stored / "Orchard/Crown.svg"));
    // The progress is kept apart from the downloaded files, so deleting them costs the player
    // nothing.
    EXPECT_EQ(Progress("Grass"), 1) << "the steps bought stay";
    EXPECT_EQ(Progress("Tree"), 1);

    // Its tree has two colour steps: trying colours for the second takes back only the second's.
    Buy("Tree");
    Buy("Tree");
    Until("chooseColour");
    Tap("colour0");
    Tap("applyColour");
    Buy("Tree");
    Until("chooseColour");
    // Two colours are tried before one is applied. The second replaces the first for the leaves,
    // while the bark must keep the "a" that was applied in the step before.
    Tap("colour1");
    Tap("colour2");
    EXPECT_EQ(Stars().GetCurrentColors().at("Tree").at("bark"), "a");
    EXPECT_EQ(Stars().GetCurrentColors().at("Tree").at("leaves"), "c");
    Tap("applyColour");
    Until("PaperCutRewardPopup", 20);
    Tap("paperCutRewardCollect");
    Until("picturesComingSoon", 20);
    // The picture has moved to the history by now, and the same two colours must have gone with
    // it.
    const auto orchard = Stars().GetHistory().at("Orchard").ZonesColorSelections.value();
    EXPECT_EQ(orchard.at("Tree").at("bark"), "a");
    EXPECT_EQ(orchard.at("Tree").at("leaves"), "c");

    // The album draws it from the player's files too.
    Tap("pictureCollection");
    Until("paperCutDoneItem");
    // The album's entry appears before its drawing, so the preview is awaited separately.
    Until("previewSpot", 5);
    Snap("collection-remote-album.png");
    Tap("paperCutDoneItem");
    Until("paperCutFullSize");
    Wait(1);
    Snap("collection-remote-fullsize.png");

    // Its files gone, the album fetches them again before it draws the picture.
    Tap("paperCutFullSizeBack");
    Wait(1);
    Tap("PaperCutCollectionPopup > close");
    UntilGone("PaperCutCollectionPopup");
    Option("Delete everything downloaded");
    Until([&] { return !std::filesystem::exists(stored / "Orchard/Trunk.svg"); }, 5, "the files to go");
    // The game is online again here, so opening the album is enough to bring the files back. The
    // preview is awaited before they are looked for, because it is drawn from them.
    Tap("pictureCollection");
    Until("paperCutDoneItem");
    Until("previewSpot", 5);
    for (const char* file : {"Orchard.json", "Orchard/Grass.svg", "Orchard/Trunk.svg", "Orchard/Crown.svg"})
        EXPECT_TRUE(std::filesystem::exists(stored / file)) << file;
}

} // namespace
} // namespace Testing
