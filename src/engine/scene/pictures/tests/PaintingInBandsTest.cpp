#include "engine/scene/pictures/SoftwarePainting.h"
#include "support/SceneTest.h"

#include <QQuickWindow>

#include <algorithm>
#include <cstdlib>

namespace Testing {
namespace {

using namespace Engine;

// Bands far thinner than the window's, so that every picture of the scene is cut by several, in every frame.
constexpr int ThinBands = 8;

class PaintingInBandsTest : public SceneTest {
protected:
    // How many pixels differ by more than a rounding.
    static int PixelsApart(const QImage& one, const QImage& other)
    {
        int apart = 0;
        for (int y = 0; y < one.height(); ++y) {
            for (int x = 0; x < one.width(); ++x) {
                const QRgb a = one.pixel(x, y);
                const QRgb b = other.pixel(x, y);
                const int most = std::max(
                    {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
                apart += most > 2 ? 1 : 0;
            }
        }
        return apart;
    }

    // The whole window painted again, each layer over all of its region as Qt paints it, and the painting left in
    // bands.
    QImage DrawnLayerByLayer()
    {
        Stage& stage = Stage::Current();
        PaintLayersBandByBand(stage.Window(), 0);
        QImage whole = stage.DrawWholeAgain();
        PaintLayersBandByBand(stage.Window(), ThinBands, 0);
        return whole;
    }
};

// A meadow stretched under all, cards with opaque middles over each other, a tile scaled and one turned and
// see-through, a shade, a box of Qt's own between them, and over all sparks, stars too large for poses and scraps of
// paper turning: painted band by band, what changes and the whole are the same pixels as each layer painted whole, as
// each of them moves.
TEST_F(PaintingInBandsTest, PaintsThePixelsOfEachLayerPaintedWhole)
{
    const std::string meadow = R"(source: '<svg viewBox="0 0 10 10"><rect width="10" height="10" fill="#3a6"/>)"
                               R"(<circle cx="3" cy="4" r="3" fill="#8c4"/></svg>'; fit: Picture.Stretch)";
    const std::string card = R"(source: '<svg viewBox="0 0 10 14"><rect width="10" height="14" rx="3" fill="#fed"/>)"
                             R"(<circle cx="5" cy="7" r="3" fill="#c33" fill-opacity="0.6"/></svg>')";
    const SceneObject root = Show("Item { anchors.fill: parent; Picture { anchors.fill: parent; " + meadow
        + " } Picture { objectName: 'under'; x: 130; y: 210; width: 200; height: 280; " + card
        + " } Picture { objectName: 'over'; x: 250; y: 330; width: 200; height: 280; " + card
        + " } Picture { objectName: 'scaled'; x: 400; y: 150; width: 200; height: 280; scale: 1.37; opacity: 0.8; "
        + card
        + " } Rectangle { objectName: 'box'; x: 90; y: 600; width: 300; height: 130; color: '#806020c0'; radius: 20 }"
          " Picture { objectName: 'turned'; x: 560; y: 700; width: 260; height: 360; rotation: 17; opacity: 0.7; "
        + card
        + " } Shade { objectName: 'shade'; x: 0; y: 900; width: 1080; height: 170; color: '#70000000' }"
          " ParticleEffect { objectName: 'sparks'; x: 540; y: 640; colors: ['gold', 'white']; rate: 200; speed: 300;"
          " size: 40; spread: 360 } Confetti { width: 1080; colors: ['red', 'blue'] }"
          " Burst { x: 300; y: 300; colors: ['red']; size: 500; speed: 60 } }");
    Stage& stage = Stage::Current();
    PaintLayersBandByBand(stage.Window(), ThinBands, 0);
    Frames();
    stage.DrawChanges();
    EXPECT_EQ(stage.DrawWholeAgain(), DrawnLayerByLayer()) << "the whole";

    const auto moveBy = [&](const char* name, qreal x, qreal y) {
        QQuickItem& item = *root.Find(name).Item();
        item.setPosition(item.position() + QPointF(x, y));
    };
    for (int step = 0; step < 6; ++step) {
        moveBy("over", -13.5, 17);
        moveBy("scaled", 7, 11.25);
        moveBy("box", 21, -9);
        moveBy("turned", -30, -16.5);
        root.Find("shade")->setY(900 - step * 53);
        root.Find("under")->setVisible(step % 3 != 2);
        Frames();
        const QImage drawn = stage.DrawChanges();
        EXPECT_EQ(drawn, DrawnLayerByLayer()) << "step " << step;
    }
}

// A turned card held still over frames is copied from its pose; turned again under the opaque middle of a lid over its
// top, it is painted in bands as a whole drawing paints it, but for the few edge pixels by which a pose's copy and a
// drawing of it differ.
TEST_F(PaintingInBandsTest, APoseHeldThenTurnedAgainUnderALidPaintsAsAWholeDrawing)
{
    const std::string card = R"(source: '<svg viewBox="0 0 10 14"><rect width="10" height="14" rx="3" fill="#fed"/>)"
                             R"(<circle cx="5" cy="7" r="3" fill="#c33" fill-opacity="0.6"/></svg>')";
    const std::string lid = R"(source: '<svg viewBox="0 0 10 14"><rect width="10" height="14" rx="1" fill="#9ab"/>)"
                            R"(</svg>')";
    const SceneObject root = Show("Item { anchors.fill: parent; Rectangle { anchors.fill: parent; color: '#3a6' }"
                                  " Rectangle { objectName: 'stir'; x: 300; y: 760; width: 500; height: 60;"
                                  " color: '#c84' } Picture { objectName: 'turned'; x: 400; y: 500; width: 260;"
                                  " height: 360; rotation: 17; opacity: 0.9; "
        + card + " } Picture { x: -20; y: 380; width: 1120; height: 260; " + lid + " } }");
    Stage& stage = Stage::Current();
    PaintLayersBandByBand(stage.Window(), ThinBands, 0);
    Frames();
    stage.DrawChanges();
    // What moves under it paints it again, its turn held, so that it is copied from its pose.
    for (int step = 0; step < 3; ++step) {
        root.Find("stir")->setX(300 + 7 * (step + 1));
        Frames();
        stage.DrawChanges();
    }
    EXPECT_LT(PixelsApart(stage.DrawChanges(), DrawnLayerByLayer()), 99) << "held";
    root.Find("turned")->setRotation(23);
    Frames();
    const QImage drawn = stage.DrawChanges();
    EXPECT_LT(PixelsApart(drawn, DrawnLayerByLayer()), 99) << "turned again";
}

} // namespace
} // namespace Testing
