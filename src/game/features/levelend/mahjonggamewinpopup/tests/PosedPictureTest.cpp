#include "engine/scene/Incubation.h"
#include "engine/scene/pictures/PictureProvider.h"
#include "support/SceneTest.h"

#include <QQuickItem>

namespace Testing {
namespace {

// White, with a red edge on the left, inside a clear margin as the halo's glow is: every turn and scale of it draws
// other pixels.
constexpr auto Flag = R"(source: '<svg viewBox="0 0 100 100"><rect x="10" y="10" width="80" height="80" fill="#fff"/>)"
                      R"(<rect x="10" y="10" width="10" height="80" fill="#f00"/></svg>')";

struct Pose {
    double Rotation = 0;
    double Scale = 1;
    const char* Color = "white";
};

std::ostream& operator<<(std::ostream& out, const Pose& pose)
{
    return out << pose.Rotation << "° at " << pose.Scale << " in " << pose.Color;
}

/// How many pixels differ by more than the last bits of a transform's rounding move an edge's shade: a pose of another
/// turn, place, scale or colour moves whole edges.
int Differing(const QImage& one, const QImage& other)
{
    if (one.size() != other.size())
        return std::max(one.width() * one.height(), other.width() * other.height());
    constexpr int Shades = 8;
    int differing = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            differing += std::abs(qRed(a) - qRed(b)) > Shades || std::abs(qGreen(a) - qGreen(b)) > Shades
                || std::abs(qBlue(a) - qBlue(b)) > Shades;
        }
    }
    return differing;
}

class PosedPictureTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        Engine::PictureProvider::ForgetUnused();
    }

    /// What the window shows with `item` in that pose, with a box that moves over it at each frame.
    QImage Draw(const char* item, const Pose& pose, int frame)
    {
        if (!m_Root || m_Item != item) {
            m_Item = item;
            m_Root = Show(Format("Rectangle {{ anchors.fill: parent; color: 'black'; {0} {{ objectName: 'halo'; "
                                 "x: 140; y: 560; width: 800; height: 800; opacity: 0.8; {1} }} "
                                 "Rectangle {{ objectName: 'box'; width: 60; height: 60; color: '#8000ff00' }} }}",
                item, Flag));
        }
        QQuickItem& halo = *m_Root.Find("halo").Item();
        halo.setRotation(pose.Rotation);
        halo.setScale(pose.Scale);
        halo.setProperty("color", QColor(pose.Color));
        QQuickItem& box = *m_Root.Find("box").Item();
        box.setPosition(QPointF(40, 90) * frame);
        Frames();
        return Engine::Stage::Current().DrawChanges();
    }

    SceneObject m_Root;
    std::string m_Item;
};

// Each pose is drawn beside the frames, and the next step of a turn ahead: whatever comes, each frame shows what a
// picture shows that goes through the same poses, where a step comes as foreseen, where it does not (as where a sway
// turns back), and as its scale or its colour changes.
TEST_F(PosedPictureTest, ShowsEachPoseAsAPictureDoes)
{
    const std::vector<Pose> poses{{0}, {0}, {5}, {10}, {15}, {15}, {40}, {45}, {45, 0.62}, {45, 0.62}, {50, 0.62},
        {55, 0.62}, {60, 0.62, "gold"}, {65, 0.62, "gold"}, {70, 0.62, "gold"}, {65, 0.62, "gold"}, {60, 0.62, "gold"},
        {65, 0.62, "gold"}};
    std::vector<QImage> expected;
    for (size_t frame = 0; frame < poses.size(); ++frame)
        expected.push_back(Draw("Picture", poses[frame], static_cast<int>(frame)));

    for (size_t frame = 0; frame < poses.size(); ++frame) {
        EXPECT_EQ(Differing(Draw("PosedPicture", poses[frame], static_cast<int>(frame)), expected[frame]), 0)
            << poses[frame];
        // As the game's own window does, from the second frame on.
        Engine::Stage::Current().Incubator().SetSharesFrames(true);
    }
}

} // namespace
} // namespace Testing
