#include "engine/core/Random.h"
#include "game/features/currencycoins/ICurrencyCoinsService.h"
#include "game/features/levels/ILevelsService.h"
#include "game/features/userprogress/IUserProgressService.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "support/AdPlay.h"
#include "support/BoardPlay.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"
#include "support/LosePlay.h"
#include "support/SpecialTiles.h"
#include "support/WinPlay.h"

namespace Testing {
namespace {

using namespace Features;
using Names = std::vector<std::string_view>;

/// What all the popups at the end of a level have in common.
class LevelEndJourney : public Journey {
protected:
    void PlayWideBoard() { PlayMaps(*this, {FlatMap("ABCDEFGHIJKLMNABCDEFGHIJKLMNABCDEFGHIJKLMN")}); }

    /// Many taps in each frame that shows one of the popups, anywhere and on those buttons; never on `spared`.
    /// Gives the number of levels that started.
    int TapWildly(const Names& popups, const Names& buttons, std::string_view spared = "nothing")
    {
        int starts = 0;
        const auto listener = std::make_unique<Owner>();
        Resolve<Levels::ILevelsService>().OnLevelStarted.Subscribe(listener.get(), [&] { ++starts; });

        Until([&] {
            if (!std::ranges::any_of(popups, [&](std::string_view name) { return Sees(name); }))
                return !HasPopups();
            const SceneObject sparedButton = Find(spared);
            for (const QPointF place : PlacesToTap(buttons)) {
                if (sparedButton && sparedButton.WorldRect().marginsAdded({40, 40, 40, 40}).contains(place))
                    continue;
                Press(place);
                Release(place);
            }
            return false;
        });

        Wait(1);
        if (Sees("gameView"))
            UntilBoardReady(*this);
        else
            UntilLobbyReady(*this);
        EXPECT_FALSE(HasPopups());
        return starts;
    }

    std::vector<QPointF> PlacesToTap(const Names& buttons)
    {
        std::vector<QPointF> places;
        for (int tap = 0; tap < 4; ++tap)
            places.emplace_back(m_Chance.Range(0, 1080), m_Chance.Range(0, 1920));
        for (const std::string_view name : buttons) {
            // The board's buttons slide in from above the window, where no finger gets.
            if (const SceneObject button = Find(name); button && button.WorldPosition().y() > 0)
                places.insert(places.begin() + m_Chance.Next(4), button.WorldPosition());
        }
        return places;
    }

    CurrencyCoins::ICurrencyCoinsService& Wallet() const { return Resolve<CurrencyCoins::ICurrencyCoinsService>(); }
    std::int64_t Coins() const { return Wallet().CoinsAmount(); }
    int Level() const { return Resolve<UserProgress::IUserProgressService>().GetLevel(); }
    bool HasPopups() const { return Resolve<Kestrel::Platform::PopupManager::IPopupManager>().HasPopups(); }

    Random m_Chance{1};
};

TEST_F(LevelEndJourney, WildTappingThroughAWinPaysOnceAndLeavesByOneWay)
{
    // The leagues' countdown, the win that opens them, and one with both buttons.
    StartAtLevel(*this, 9);
    for (int level = 9; level <= 11; ++level) {
        SCOPED_TRACE(level);
        PlayMaps(*this, {FlatMap("AAA")});
        WinLevel(*this);
        const auto paid = Coins();
        Until([&] { return HasPopups(); });

        const int starts = TapWildly({"winPopup"}, {"nextLevel", "winLobby", "exitLevel"});

        EXPECT_EQ(starts, Sees("gameView") ? 1 : 0);
        EXPECT_EQ(Level(), level + 1);
        EXPECT_EQ(Coins(), paid);
        EXPECT_EQ(TextOf("coins"), ToText(paid, "#,##"));
    }
}

TEST_F(LevelEndJourney, WildTappingThroughALossChargesOnceOrStartsOnce)
{
    StartAtLevel(*this, 12);
    UntilBoardReady(*this);
    Wallet().AddCoins("test", 1000);
    const auto coins = Coins();

    PlayWideBoard();
    LoseLevel(*this);
    EXPECT_EQ(TapWildly({"HandOverflowPopup"}, {"revive", "revive", "giveUp", "exitLevel"}), 0);
    EXPECT_EQ(Coins(), coins - 100);

    LoseLevel(*this);
    const int starts = TapWildly({"HandOverflowPopup", "RestartPopup"}, {"giveUp", "restart", "close"}, "revive");
    EXPECT_EQ(starts, Sees("gameView") ? 1 : 0);
    EXPECT_EQ(Coins(), coins - 100);

    PlayWideBoard();
    for (const auto* spared : {"giveUp", "playOn"}) {
        Tap("exitLevel");
        Until("ExitPopup");
        EXPECT_EQ(TapWildly({"ExitPopup"}, {"giveUp", "playOn"}, spared), 0) << spared;
    }
}

TEST_F(LevelEndJourney, ASkippedGoldBagStillReachesThePanel)
{
    StartAtLevel(*this, 8);
    const auto before = Coins();
    PlayMaps(*this, {MapOf({GoldTile(4, 4), GoldTile(6, 4), GoldTile(8, 4)})});
    WinLevel(*this);

    Until("goldBag");
    const SceneObject bag = Find("goldBag");
    TapAt({30, 300});
    Until("nextLevel", 0.3);

    EXPECT_EQ(bag->scale(), 0);
    Wait(0.6);
    EXPECT_EQ(TextOf("winCoins"), ToText(Coins() - before));
}

TEST_F(LevelEndJourney, EachEndOfALevelAsksForItsInterstitial)
{
    const auto expectAd = [&](const std::string& place) {
        CloseAdEarly(*this);
        EXPECT_EQ(Analytics("ad_display_started").back().at("ad_display_trigger"), place);
        UntilAdReady(*this, place);
    };
    StartAtLevel(*this, 12);
    UntilBoardReady(*this);
    Config("AdsConfig", R"({"AdUnits": [{"Key": "i", "AndroidAdUnit": "other"}], "Placements": [
        {"PlaceId": "round_compl_before_defeat", "AdUnitsKeys": ["i"]},
        {"PlaceId": "round_compl_after_defeat", "AdUnitsKeys": ["i"]},
        {"PlaceId": "round_compl_settings_exit", "AdUnitsKeys": ["i"]},
        {"PlaceId": "round_compl_before_win", "AdUnitsKeys": ["i"]},
        {"PlaceId": "round_compl_after_win", "AdUnitsKeys": ["i"]}]})");
    PlayWideBoard();
    UntilAdReady(*this, "round_compl_before_defeat");

    FillHand(*this);
    expectAd("round_compl_before_defeat");
    GiveUp(*this);
    expectAd("round_compl_after_defeat");
    TryAgain(*this);

    Tap("exitLevel");
    GiveUp(*this);
    expectAd("round_compl_settings_exit");
    UntilLobbyReady(*this);

    PlayMaps(*this, {FlatMap("AAA")});
    WinLevel(*this);
    expectAd("round_compl_before_win");
    Tap("nextLevel");
    expectAd("round_compl_after_win");
    UntilBoardReady(*this);
}

} // namespace
} // namespace Testing
