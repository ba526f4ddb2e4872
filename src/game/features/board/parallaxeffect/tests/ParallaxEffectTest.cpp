/*
 * Shows the same scene with a usual and a reversed view, tilts the sensor and checks that the
 * items shift in opposite directions.
 */
#include "engine/device/GravitySensor.h"
#include "support/SceneTest.h"

namespace Testing {
namespace {

using ParallaxEffectTest = SceneTest;

TEST_F(ParallaxEffectTest, ItemsMoveAgainstTheTiltAsFarAsTheirDepthAllows)
{
    // A multiplier of 1000 drives the offset to its limit of 10, so an item of depth 2 moves by 2
    // x 10 = 20 on each axis.
    const auto layers = [this](bool isReversed) {
        return Show(Strings::Replace(R"(Item {
            anchors.fill: parent
            ParallaxEffectView { maxMovement: Qt.point(10, 10); deltaMult: 1000; reversed: REVERSED }
            Item { objectName: "deep"; x: 100; y: 100; ParallaxEffectItem { depth: 2 } }
            Item { objectName: "still"; x: 100; y: 100; ParallaxEffectItem {} }
        })",
            "REVERSED", isReversed ? "true" : "false"));
    };
    GravitySensor::Current().Enable();
    const SceneObject usual = layers(false);
    const SceneObject reversed = layers(true);
    Frames();
    EXPECT_EQ(usual.Find("deep").Position(), QPointF(100, 100));

    GravitySensor::Current().SetTilt(1, 1);
    Frames();
    EXPECT_EQ(usual.Find("deep").Position(), QPointF(80, 120));
    EXPECT_EQ(reversed.Find("deep").Position(), QPointF(120, 80));
    // Its depth is left at the default 0, so the view skips it.
    EXPECT_EQ(usual.Find("still").Position(), QPointF(100, 100));
}

} // namespace
} // namespace Testing
