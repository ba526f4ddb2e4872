#include "game/features/currencycoins/ICurrencyCoinsService.h"
#include "game/features/papercutapplicationcollection/IPaperCutApplicationCollectionService.h"
#include "game/features/papercutapplicationcollection/IPaperCutApplicationCollectionSystem.h"
#include "game/features/papercutapplicationcollection/IPaperCutApplicationCollectionUserService.h"
#include "kestrel/template/rewardsservice/IRewardsService.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"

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
    int Progress(const std::string& zone)
    {
        return Collection().GetCurrentPaperApplicationStateInfo().ProgressCurrent.GetOr(zone);
    }

    /// Taps the zone's buy button once it has come in, and waits for the step.
    void Buy(const std::string& zone)
    {
        const int before = Progress(zone);
        // A colour step holds the buttons back for a second after it ends.
        Until([&] {
            const auto button = Find("buy" + zone);
            return button && button->opacity() == 1 && button->scale() == 1
                && Resolve<IPaperCutApplicationCollectionSystem>().IsApplicationUpgradeButtonsAvailable();
        });
        Tap("buy" + zone);
        Until([&] { return Progress(zone) == before + 1; }, 5, "the step");
    }

    void OpenCollection()
    {
        CloseDuePopups(*this);
        Tap("pictureCollectionButton");
        Until("paperCutPicture");
        Wait(1);
    }
};

TEST_F(PictureCollectionJourney, BelowItsLevelTheButtonSaysWhenItOpens)
{
    StartInLobby(*this, 11);
    CloseDuePopups(*this);
    Until("pictureCollectionLocked");
    EXPECT_FALSE(Sees("pictureCollectionButton"));
    EXPECT_TRUE(Sees("Opens at level 13"));
    Rewards().Collect("Level_reward", {{"ApplicationPoints", 3}});
    EXPECT_EQ(Stars().ApplicationPointsAmount(), 5) << "no stars before the collection opens";
}

TEST_F(PictureCollectionJourney, StarsBuyTheFirstPicturesZonesAndAColourStepOffersThreeColours)
{
    StartInLobby(*this, 13);
    OpenCollection();
    if (const char* dir = std::getenv("WAYFARER_SHOTS"))
        Shot(std::filesystem::path(dir) / "collection-open.png");
    EXPECT_EQ(Stars().ApplicationPointsAmount(), 5);
    EXPECT_FALSE(Sees("buyRoof")) << "the roof waits for the house";

    Buy("Meadow");
    EXPECT_EQ(Stars().ApplicationPointsAmount(), 4);
    Buy("Meadow");
    Wait(2);
    if (const char* dir = std::getenv("WAYFARER_SHOTS"))
        Shot(std::filesystem::path(dir) / "collection-colour.png");
    EXPECT_TRUE(CanTap("colour1"));
    EXPECT_FALSE(CanTap("exitScene")) << "no way out while a colour is chosen";
    Tap("colour1");
    Tap("applyColour");
    Wait(2);
    if (const char* dir = std::getenv("WAYFARER_SHOTS"))
        Shot(std::filesystem::path(dir) / "collection-applied.png");
    EXPECT_EQ(Stars().GetCurrentColors().at("Meadow").at("grass"), "b");
    Tap("exitScene");
    Until("lobby");
}

TEST_F(PictureCollectionJourney, TheLastStepCompletesThePictureOncePaysItsRewardsAndTheAlbumShowsIt)
{
    StartInLobby(*this, 13);
    Option("ApplicationPointsAmount", "40");
    OpenCollection();
    const auto coins = Coins();
    Buy("Meadow");
    Buy("Meadow");
    Until("chooseColour");
    Tap("colour2");
    Tap("applyColour");
    for (const char* zone : {"House", "House", "Roof", "Sun"})
        Buy(zone);
    Until("PaperCutRewardPopup", 20);
    if (const char* dir = std::getenv("WAYFARER_SHOTS"))
        Shot(std::filesystem::path(dir) / "collection-reward.png");
    EXPECT_EQ(TextOf("paperCutRewardCoins"), "100");
    Tap("paperCutRewardCollect");
    UntilGone("PaperCutRewardPopup");
    Until([&] { return Collection().GetCurrentPaperApplicationStateInfo().Name == "Windmill"; });
    Wait(4);
    if (const char* dir = std::getenv("WAYFARER_SHOTS"))
        Shot(std::filesystem::path(dir) / "collection-next.png");
    EXPECT_EQ(Analytics("balance_changed").back().at("reason"), "Meta_reward");
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_TRUE(Collection().IsAppliquePassed("Farmhouse"));

    Tap("pictureCollection");
    Until("PaperCutCollectionPopup");
    Wait(2);
    if (const char* dir = std::getenv("WAYFARER_SHOTS"))
        Shot(std::filesystem::path(dir) / "collection-album.png");
    EXPECT_EQ(FindAll("paperCutItem").size(), 7u);
    Tap("paperCutDoneItem");
    Until("paperCutFullSize");
    Wait(1);
    if (const char* dir = std::getenv("WAYFARER_SHOTS"))
        Shot(std::filesystem::path(dir) / "collection-fullsize.png");
    Tap("paperCutFullSizeBack");
    Wait(1);
    Tap("PaperCutCollectionPopup > close");
    UntilGone("PaperCutCollectionPopup");

    Restart();
    EXPECT_EQ(Coins(), coins + 100) << "paid once";
}

} // namespace
} // namespace Testing
