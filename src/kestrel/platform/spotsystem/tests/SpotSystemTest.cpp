/*
 * Shows spots from templates in a test scene and checks which one GetSpot returns and which
 * moments the listeners hear.
 */
#include "kestrel/platform/spotsystem/SpotSystem.h"
#include "support/SceneTest.h"

namespace Testing {
namespace {

using namespace Kestrel::Platform::SpotSystem;
using SpotSystemTest = SceneTest;

// Two spots named "Coins" are each created and started, then the first is destroyed. The second
// now answers, but the third spot adds nothing to the heard text, because the listeners went with
// the first.
TEST_F(SpotSystemTest, TheOldestSpotAnswersAndItsEndForgetsTheListeners)
{
    m_Container.Bind<SignalBus>().ToSelf();
    auto& spots = m_Container.Create<SpotSystem>(Logger());
    spots.Init();
    std::string heard;
    const auto events = spots.GetSpotEvent("Coins");
    events->OnSpotAwake.Subscribe(this, [&] { heard += "created "; });
    events->OnSpotStart.Subscribe(this, [&] { heard += "started "; });
    events->OnSpotDestroy.Subscribe(this, [&] { heard += "destroyed "; });

    const auto* const coins = R"(Item { Spot { spotName: "Coins" } })";
    const SceneObject first = Show(coins);
    const SceneObject second = Show(coins);
    EXPECT_EQ(spots.GetSpot("Coins")->Transform(), first);
    EXPECT_FALSE(spots.GetSpot("coins"));

    first.Destroy();
    Frames();
    EXPECT_EQ(spots.GetSpot("Coins")->Transform(), second);
    Show(coins);
    EXPECT_EQ(heard, "created started created started destroyed ");
}

} // namespace
} // namespace Testing
