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

// A round one, as the halo is: a disc with sunbeams out to the circle inside its square, a red one to tell its turns
// apart.
constexpr auto Disc = R"(source: '<svg viewBox="0 0 100 100"><circle cx="50" cy="50" r="42" fill="#fff"/>)"
                      R"(<path d="M50 50L48 0.2L52 0.2ZM50 50L99.8 48L99.8 52Z" fill="#fff"/>)"
                      R"(<path d="M50 50L48 99.8L52 99.8Z" fill="#f00"/></svg>')";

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
    QImage Draw(const char* item, const Pose& pose, int frame, const std::string& picture = Flag)
    {
        if (!m_Root || m_Item != item || m_Picture != picture) {
            m_Item = item;
            m_Picture = picture;
            m_Root = Show(Format("Rectangle {{ anchors.fill: parent; color: 'black'; {0} {{ objectName: 'halo'; "
                                 "x: 140; y: 560; width: 800; height: 800; opacity: 0.8; {1} }} "
                                 "Rectangle {{ objectName: 'box'; width: 60; height: 60; color: '#8000ff00' }} }}",
                item, picture));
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
    std::string m_Picture;
};

// Each pose is drawn beside the frames, and the next step of a turn ahead: whatever comes, each frame shows what a
// picture shows that goes through the same poses, where a step comes as foreseen, where it does not (as where a sway
// turns back), as it grows in past its size at rest and back, each pose in the pixels that an earlier one of another
// size let go of, and as its scale or its colour changes.
TEST_F(PosedPictureTest, ShowsEachPoseAsAPictureDoes)
{
    const std::vector<Pose> poses{{0, 0.05}, {0, 0.3}, {0, 0.7}, {0, 1.12}, {0, 1.18}, {0, 1.05}, {0}, {0}, {5}, {10},
        {15}, {15}, {40}, {45}, {45, 0.62}, {45, 0.62}, {50, 0.62}, {55, 0.62}, {60, 0.62, "gold"}, {65, 0.62, "gold"},
        {70, 0.62, "gold"}, {65, 0.62, "gold"}, {60, 0.62, "gold"}, {65, 0.62, "gold"}};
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

// A round one keeps only its circle's box, whatever its turn: it draws every pixel that it draws as a square, none of
// its sunbeams' tips cut off, at the popup's two scales and at turns that take the square's corners furthest out.
// Each pose is drawn in its frame, so that both draw from the same upright picture.
TEST_F(PosedPictureTest, ShowsARoundOneWholeInItsCirclesBox)
{
    const std::vector<Pose> poses{{0}, {30}, {45}, {45, 0.62}, {60, 0.62}, {90, 0.62}};
    std::vector<QImage> square;
    for (size_t frame = 0; frame < poses.size(); ++frame)
        square.push_back(Draw("PosedPicture", poses[frame], static_cast<int>(frame), Disc));
    const std::string round = Disc + std::string("; round: true");
    for (size_t frame = 0; frame < poses.size(); ++frame) {
        // But for a few pixels of the red sunbeam's hard edge, where a pose that begins on other lines is drawn in
        // other bands: a box cut too small loses whole tips and rims.
        EXPECT_LE(Differing(Draw("PosedPicture", poses[frame], static_cast<int>(frame), round), square[frame]), 6)
            << poses[frame];
    }
}

} // namespace
} // namespace Testing
