/*
 * Checks the how-to-play guide: which demonstration runs, in what order, and when locked features
 * open. The tests start at a chosen level, open the guide through the settings popup and ask its
 * blocks which of them are animating. Level, settings and what has been scrolled into view
 * together decide what is locked. Shown unlocks are remembered across restarts, so one test looks
 * at the same lock twice.
 */
#include "game/features/progress/howtoplay/views/BlockButton.h"
#include "support/BoardPlay.h"
#include "support/Journey.h"

#include <QQuickItem>

namespace Testing {
namespace {

using Features::HowToPlay::BlockButton;
using ::testing::HasSubstr;

class HowToPlayJourney : public Journey {
protected:
    // Closing the guide leaves the settings popup open, so on a second call the settings button
    // must not be tapped again.
    void OpenGuide()
    {
        if (!Sees("settingsPopup"))
            Tap("settings");
        Tap("howToPlay");
        Until("HowToPlayPopup");
        Wait(0.5);
    }

    void CloseGuide()
    {
        Tap("HowToPlayPopup > close");
        UntilGone("HowToPlayPopup");
    }

    /// The features whose demonstrations are running.
    std::string Playing() const
    {
        // Names are joined without a separator, so equality with a single name also proves that no
        // other demonstration runs. An empty text means that none does.
        std::string names;
        for (const auto& block : Find("HowToPlayPopup").GetAllInChildren<BlockButton>())
            names += block->IsAnimating() ? block->FeatureName() : "";
        return names;
    }

    // Skips the pause in which nothing plays and waits for a different name. It needs at least two
    // demonstrations in turn, since a lone one repeating would never count as next.
    std::string NextToPlay()
    {
        const std::string before = Playing();
        Until([&] { return !Playing().empty() && Playing() != before; });
        return Playing();
    }

    bool WasUnlockShown(const std::string& feature) const
    {
        return Resolve<Features::HowToPlay::IHowToPlayService>().WasShownUnlockedAnimation(feature);
    }
};

TEST_F(HowToPlayJourney, DemonstrationsPlayInTurnAndSkipWhatIsLocked)
{
    StartAtLevel(*this, 2);
    OpenGuide();
    EXPECT_EQ(Playing(), "Match");
    EXPECT_EQ(FindAll("guideMatch > guideSlot").size(), 7) << "The tray of the game";
    Tap("guideMatch");
    EXPECT_EQ(NextToPlay(), "Layers");
    EXPECT_EQ(NextToPlay(), "FullHand");
    EXPECT_EQ(NextToPlay(), "Match");
    // A tap starts the chosen demonstration within a few frames instead of leaving it to wait for
    // its turn.
    Tap("guideFullHand");
    Frames(4);
    EXPECT_EQ(Playing(), "FullHand");

    Tap("guideBoosters");
    Wait(0.5);
    EXPECT_EQ(TextOf("guideShuffle"), "??? Unlocks at level 5");
    // Everything in this tab is locked at level 2, so nothing may animate.
    EXPECT_EQ(Playing(), "");

    Tap("guideBasics");
    Frames(2);
    EXPECT_EQ(Playing(), "Match");
    CloseGuide();
    EXPECT_TRUE(CanTap("howToPlay"));
}

TEST_F(HowToPlayJourney, ALockOpensOnceWhenThePlayerCanSeeIt)
{
    StartAtLevel(*this, 9);
    OpenGuide();
    EXPECT_FALSE(WasUnlockShown("Undo")) << "Its tab has not been opened";
    Tap("guideBoosters");
    Wait(0.2);
    EXPECT_THAT(TextOf("guideUndo"), HasSubstr("Undo"));
    EXPECT_EQ(Playing(), "Undo");
    // Level 9 is enough for this feature, yet its lock stays until the block has been seen.
    EXPECT_EQ(TextOf("guideEightCell"), "??? Unlocks at level 9") << "It lies below the list's edge";
    EXPECT_TRUE(FindAll("guideEightCell > guideSlot").empty()) << "a demo is hidden under its lock";

    // Tells apart what was seen from what was merely reached: the first must stay open after the
    // restart, the second must still be waiting.
    Restart();
    EXPECT_TRUE(WasUnlockShown("Undo"));
    EXPECT_FALSE(WasUnlockShown("EightCell"));
    OpenGuide();
    Tap("guideBoosters");
    EXPECT_FALSE(Sees("guideUndo > guideLock"));
    // Drags the list upwards to bring the lower block into view, which is what opens its lock.
    Drag({540, 1400}, {540, 700});
    Until("Extra slot");
    EXPECT_TRUE(WasUnlockShown("EightCell"));
    // The unlock already counts as shown while the lock is still opening, so the demo needs a
    // short wait of its own.
    Until([&] { return !FindAll("guideEightCell > guideSlot").empty(); }, 2, "the demo, as its lock opens");
}

TEST_F(HowToPlayJourney, TheSettingsDecideTheOrderAndTheLocks)
{
    StartAtLevel(*this, 2);
    // The order differs from the default one, Layers is placed beyond the player's level, and a
    // name without a known feature is thrown in.
    Config("HowToPlayFeaturesInfo",
        R"({"FeaturesInfos": [{"Name": "FullHand"}, {"Name": "Layers", "UnlockLevel": 9}, {"Name": "Match"}, {"Name": "X"}]})");
    OpenGuide();
    EXPECT_LT(Find("guideFullHand")->y(), Find("guideLayers")->y());
    EXPECT_LT(Find("guideLayers")->y(), Find("guideMatch")->y());
    EXPECT_THAT(TextOf("guideWinStreak"), HasSubstr("Win streak")) << "What is not configured is not locked";
    Tap("guideLayers");
    Frames(4);
    EXPECT_EQ(Playing(), "FullHand") << "A feature that is not reached ignores taps";
    // Layers refused the tap but still gets its turn, so the cycle follows the configured order:
    // FullHand, Layers, Match.
    EXPECT_EQ(NextToPlay(), "Layers");
    EXPECT_EQ(NextToPlay(), "Match");
    EXPECT_EQ(NextToPlay(), "FullHand");
    CloseGuide();

    // Settings without content must still give a guide that opens, with its texts readable. The
    // change takes effect on the next opening, without a restart.
    Config("HowToPlayFeaturesInfo", "null");
    OpenGuide();
    Tap("guideTiles");
    EXPECT_THAT(TextOf("guideGoldTile"), HasSubstr("Gold tiles"));
    EXPECT_EQ(Playing(), "");
}

} // namespace
} // namespace Testing
