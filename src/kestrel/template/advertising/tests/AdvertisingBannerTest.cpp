/*
 * Checks how the banner component keeps trying to show a banner and how it lets go of it. A fake
 * service counts the attempts and lets the test decide whether they succeed.
 */
#include "kestrel/template/advertising/views/AdvertisingBanner.h"

#include "kestrel/template/advertising/EmptyAdvertisingService.h"
#include "support/SceneTest.h"

namespace Testing {
namespace {

using namespace Kestrel::Template::Advertising;

struct BannerOnlyService final : EmptyAdvertisingService {
    bool CanShow = false;
    bool IsShowing = false;
    int Attempts = 0;

    Task<bool> ShowBanner() override
    {
        ++Attempts;
        // Assigns and returns in one step, so a refused attempt also leaves IsShowing false.
        return TaskFromResult(IsShowing = CanShow);
    }
    bool IsBannerShowing() const override { return IsShowing; }
    void HideBanner() override { IsShowing = false; }
};

using AdvertisingBannerTest = SceneTest;

TEST_F(AdvertisingBannerTest, TriesUntilItShowsAndCanAlwaysBeAskedAgain)
{
    auto& service = m_Container.Create<BannerOnlyService>();
    m_Container.Bind<IAdvertisingService>().FromReference(service);
    const SceneObject screen = Show("Item { AdvertisingBanner {} }");
    const auto banner = screen.Require<AdvertisingBanner>();

    banner->SetVisible(true);
    Skip(5.1);
    // One attempt is made at once and one more within the 5.1 seconds.
    EXPECT_EQ(service.Attempts, 2);
    banner->SetVisible(false);
    Skip(5.1);
    // Hiding ends the retries, so the count stays at 2.
    EXPECT_EQ(service.Attempts, 2);

    // Somebody else shows the banner during the wait, and hides it later.
    banner->SetVisible(true);
    service.IsShowing = true;
    Skip(5.1);
    service.IsShowing = false;
    service.CanShow = true;
    // The component was already asked to be visible; asking again must still make a new attempt,
    // and at once.
    banner->SetVisible(true);
    EXPECT_TRUE(service.IsShowing);

    // Destroying the screen must take the banner with it, although nobody called
    // SetVisible(false).
    screen.Destroy();
    Frames();
    EXPECT_FALSE(service.IsShowing);
}

} // namespace
} // namespace Testing
