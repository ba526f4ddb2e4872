/*
 * Checks the rectangle left to a safe zone as the screen's insets and the banners change, with one
 * zone that makes room for banners and one that does not.
 */
#include "engine/scene/Screen.h"
#include "kestrel/template/advertising/EmptyAdvertisingService.h"
#include "kestrel/template/safezone/SafeZoneService.h"
#include "support/SceneTest.h"

#include <QRectF>

namespace Testing {
namespace {

using namespace Kestrel::Platform::Advertising;
using namespace Kestrel::Template::UI::SafeZone;

struct MeasuredBanner final : Kestrel::Template::Advertising::EmptyAdvertisingService {
    float Height = 50;

    bool IsPlaceCanBeDisplayed(const std::string&) const override { return true; }
    float GetBannerHeight() const override { return Height; }
    float GetScreenDensity() const override { return 2.75f; }
};

using SafeZoneTest = SceneTest;

TEST_F(SafeZoneTest, KeepsClearOfNotchesAndOfTheTallestBannerSoFar)
{
    auto& ads = m_Container.Create<MeasuredBanner>();
    auto& callbacks = m_Container.Create<EmptyAdvertisingManagerCallbacks>();
    m_Container.Bind<ISafeZoneService>().FromInstance(MakeShared<SafeZoneService>(ads, callbacks));
    const auto zone = "Item { anchors.fill: parent; SafeZone {} }";
    const SceneObject padded = Show(zone);
    const SceneObject plain = Show("Item { anchors.fill: parent; SafeZone { disablePaddingForBanner: true } }");

    Screen::Current().SetSafeArea({.Left = 10, .Top = 100, .Bottom = 60});
    // Not a banner, so it must not move anything.
    callbacks.AdUnitDisplayRequested.Invoke("unit", AdvertisingType::Interstitial, "place");
    // On a screen of 1080 by 1920: 1080 - 10 = 1070 wide and 1920 - 100 - 60 = 1760 high.
    const QRectF safeArea(10, 100, 1070, 1760);
    EXPECT_EQ(padded.WorldRect(), safeArea);

    // The first banner takes 50 * 2.75 = 137.5 from the top. The second would take 82.5, but the
    // room for the taller one stays.
    for (const float height : {50, 30}) {
        ads.Height = height;
        callbacks.AdUnitDisplayRequested.Invoke("unit", AdvertisingType::Banner, "place");
        EXPECT_EQ(padded.WorldRect(), safeArea.adjusted(0, 137.5, 0, 0));
    }
    EXPECT_EQ(plain.WorldRect(), safeArea);
    // A zone made after the banners gets the same room at once.
    EXPECT_EQ(Show(zone).WorldRect(), padded.WorldRect());
}

} // namespace
} // namespace Testing
