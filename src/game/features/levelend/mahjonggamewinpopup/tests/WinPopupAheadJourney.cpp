#include "engine/core/Time.h"
#include "engine/scene/FrameCosts.h"
#include "engine/scene/Incubation.h"
#include "engine/scene/Stage.h"
#include "support/BoardPlay.h"
#include "support/Journey.h"
#include "support/WinPlay.h"

namespace Testing {
namespace {

class WinPopupAheadJourney : public Journey {};

bool AnyCost(const std::vector<FrameCosts::Cost>& costs, std::string_view prefix)
{
    return std::ranges::any_of(costs, [&](const auto& cost) { return cost.What.starts_with(prefix); });
}

// As on the real clock: the first sub-popup is made and rasterised while the cat cheers, hidden, and shows as the
// emotion ends, so that no frame that shows it rasterises its panel or makes the rewards that it puts out.
TEST_F(WinPopupAheadJourney, TheWinPopupsFirstSubPopupIsMadeDuringTheEmotionAndShowsAsItEnds)
{
    StartAtLevel(*this, 12);
    UntilBoardReady(*this);
    Stage::Current().Incubator().SetSharesFrames(true);
    WinLevel(*this);
    FrameCosts::Keep(true);
    Until("winPopup");
    const double opened = Time::Now();
    Until("dailyTasksWinBlock");
    EXPECT_GE(Time::Now() - opened, 1.3 - FrameSeconds) << "not before the emotion has ended";
    const auto ahead = FrameCosts::Take();
    EXPECT_TRUE(AnyCost(ahead, "raster ahead Panel"));
    EXPECT_FALSE(AnyCost(ahead, "raster Panel")) << "not in the frame that shows it";
    EXPECT_TRUE(AnyCost(ahead, "compile WinPopup/RewardsContainers/CoinsContainer")) << "the rewards are prepared";
    // The frames that show it, and what its view puts out as it plays.
    Wait(1);
    const auto shown = FrameCosts::Take();
    FrameCosts::Keep(false);
    EXPECT_FALSE(AnyCost(shown, "raster Panel"));
    SkipWinSequence(*this);
}

} // namespace
} // namespace Testing
