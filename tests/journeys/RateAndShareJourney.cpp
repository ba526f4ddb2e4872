#include "engine/device/Clipboard.h"
#include "engine/device/LinkOpener.h"
#include "game/features/player/rateus/RateUsPopupService.h"
#include "hosted/share/LocalShareChooser.h"
#include "hosted/store/LocalInAppReview.h"
#include "kestrel/template/rateus/RateUsService.h"
#include "support/BoardPlay.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"
#include "support/WinPlay.h"

namespace Testing {
namespace {

/// The rating asked after a win, and the link to the game shared with friends.
class RateAndShareJourney : public Journey {
protected:
    // Starts at the given level, wins it and ends in the lobby, where the popups due after that
    // win appear. It starts the game itself, so a running one has to be quit first.
    void WinInto(int level)
    {
        StartAtLevel(*this, level);
        UntilBoardReady(*this);
        WinLevel(*this);
        LeaveWinPopupForLobby(*this);
    }

    int ReviewsShown()
    {
        // Casting a reference throws if another review service is registered, so the count can't
        // silently come from the wrong one.
        return dynamic_cast<Hosted::Store::LocalInAppReview&>(Resolve<Hosted::Store::IInAppReview>()).SheetsShown();
    }
};

TEST_F(RateAndShareJourney, AGoodRatingOpensTheStoresReviewAndThePopupNeverReturns)
{
    WinInto(27);
    Until("RateUsPopup");
    // The rate button is missing until a star is chosen, and then shows only for a good rating;
    // two stars in the next test lead to another button.
    EXPECT_FALSE(Sees("rate"));
    Tap("star5");
    Tap("rate");
    Until("reviewSheet");
    EXPECT_THAT(TextOf("reviewSheet"), testing::HasSubstr("simulated and posts nothing"));
    Tap("reviewStar5");
    Tap("reviewSubmit");
    UntilGone("reviewSheet");
    EXPECT_EQ(ReviewsShown(), 1);
    // Asserted rather than expected, because the lines below read the first element.
    ASSERT_EQ(Analytics("button_click").size(), 1u);
    EXPECT_EQ(Analytics("button_click")[0].at("button_name"), "Rate");
    EXPECT_EQ(Analytics("button_click")[0].at("rateus_stars"), "5");
    EXPECT_TRUE(LinkOpener::Current().LastOpened().empty()) << "no browser";

    // The check comes after a restart, so it is the saved rating that must hold the popup back.
    Restart();
    EXPECT_FALSE(Resolve<Features::RateUs::IRateUsPopupService>().CanShowRateUs(
        Features::RateUs::RateUsPopupTriggerType::Levels, 50))
        << "rated well, it never returns";
}

TEST_F(RateAndShareJourney, APoorRatingLeadsToTheSupportAndAFailedReviewToTheStoresPage)
{
    WinInto(27);
    Until("RateUsPopup");
    Tap("star2");
    EXPECT_FALSE(Sees("rate"));
    Tap("tellUs");
    UntilGone("RateUsPopup");
    EXPECT_TRUE(LinkOpener::Current().LastOpened().starts_with("mailto:"));
    EXPECT_EQ(Analytics("button_click").back().at("button_name"), "TellUs");

    // A store that can't run its review leaves the page of the game, which its stand-in answers with its sheet.
    Hosted::Store::ReviewSettings{.Fault = Hosted::Store::ReviewSettings::ReviewFault::ErrorRequestingFlow}.Write();
    // Calls the service directly, as the poor rating has already closed the popup. The fault is
    // written before this, so that it is in place when the review is requested.
    Resolve<Kestrel::Template::Features::RateUs::IRateUsService>().Open();
    Until("reviewSheet");
    EXPECT_TRUE(LinkOpener::Current().LastOpened().starts_with("https://store.invalid/"));
    Tap("reviewNotNow");
    UntilGone("reviewSheet");
}

TEST_F(RateAndShareJourney, FromLevelTwentyFourTheLinkIsSharedFromItsIconItsPopupAndTheSettings)
{
    // One level too early, to show that the icon is missing. The game is then quit and started
    // again at level 24.
    StartInLobby(*this, 23);
    EXPECT_FALSE(Sees("shareLinkIcon"));
    Quit();
    WinInto(24);
    Until("ShareLinkPopup");
    EXPECT_EQ(Analytics("popup_opened").back().at("popup_game_place"), "ExitLobbyVictory");
    Tap("shareLink");
    Until("shareSheet");
    EXPECT_TRUE(Sees("Share via"));
    Tap("shareCopy");
    UntilGone("shareSheet");
    EXPECT_EQ(Clipboard::Current().Text(), "https://store.invalid/apps/details?id=com.wayfarer.game");
    const auto click = Analytics("button_click").back();
    EXPECT_EQ(click.at("popup_name"), "ShareLink/ShareLinkPopup");
    EXPECT_EQ(click.at("popup_game_place"), "ExitLobbyVictory");
    Tap("ShareLinkPopup > close");
    UntilGone("ShareLinkPopup");

    // Other popups waiting in the lobby could cover the settings button.
    CloseDuePopups(*this);
    Tap("settings");
    Tap("share");
    Until("shareSheet");
    Tap("shareEmail");
    UntilGone("shareSheet");
    EXPECT_TRUE(LinkOpener::Current().LastOpened().starts_with("mailto:?body="));
    EXPECT_EQ(Analytics("button_click").back().at("popup_name"), "Features/Settings/SettingsPopupView");
    EXPECT_EQ(Analytics("button_click").back().at("popup_game_place"), "") << "no share-link popup is open";
    Tap("settingsPopup > close");
    UntilGone("settingsPopup");

    Tap("shareLinkIcon");
    Until("ShareLinkPopup");
    EXPECT_EQ(Analytics("popup_opened").back().at("popup_game_place"), "LobbyLeft");
    // The network goes while the popup is open, so the popup has to swap its button for the
    // offline notice without being opened again.
    SetOnline(false);
    Until("shareLinkOffline");
    EXPECT_FALSE(Sees("shareLink"));
    SetOnline(true);
    Tap("ShareLinkPopup > close");
    UntilGone("ShareLinkPopup");
}

} // namespace
} // namespace Testing
