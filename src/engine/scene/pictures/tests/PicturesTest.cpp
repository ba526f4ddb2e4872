#include "engine/core/ScopeGuard.h"
#include "engine/scene/FrameCosts.h"
#include "engine/scene/Incubation.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/pictures/Fonts.h"
#include "engine/scene/pictures/GlyphOutlines.h"
#include "engine/scene/pictures/GlyphRasters.h"
#include "engine/scene/pictures/Picture.h"
#include "engine/scene/pictures/PictureProvider.h"
#include "engine/scene/pictures/RasterAhead.h"
#include "engine/scene/pictures/RasterFiles.h"
#include "engine/scene/pictures/RasterJobs.h"
#include "engine/scene/pictures/Shade.h"
#include "engine/scene/pictures/SoftwarePainting.h"
#include "engine/scene/pictures/TextLabel.h"
#include "support/LoopbackServer.h"
#include "support/SceneTest.h"

#include <QFont>
#include <QPainter>
#include <QQuickWindow>
#include <QRawFont>
#include <QSGRectangleNode>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QThread>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <optional>

namespace Testing {
namespace {

// White, with a red edge ten units wide on the left.
const std::string Flag = R"(source: '<svg viewBox="0 0 100 100"><rect width="100" height="100" fill="#fff"/>)"
                         R"(<rect width="10" height="100" fill="#f00"/></svg>';)";

class PicturesTest : public SceneTest {
protected:
    // The pictures' cache is the process's: what earlier tests left in it would be found, or counted, here.
    void SetUp() override
    {
        SceneTest::SetUp();
        PictureProvider::ForgetUnused();
    }

    SceneObject ShowOnBlack(const std::string& qml)
    {
        m_Root = Show("Rectangle { anchors.fill: parent; color: 'black'; " + qml + " }");
        return m_Root.Children().at(0);
    }

    // The window is half the size of the canvas.
    QColor ColorAt(QPoint place) const { return m_Root->window()->grabWindow().pixelColor(place / 2); }

    Ref<TextLabel> ShowLabel(const std::string& settings)
    {
        return ShowOnBlack("TextLabel { family: 'Quicksand'; size: 60; color: 'white'; " + settings + " }")
            .Get<TextLabel>();
    }

    SceneObject m_Root;
};

TEST_F(PicturesTest, TintsFillsAndSlices)
{
    struct Case {
        std::string Settings;
        QPoint Place;
        QColor Color;
    };
    const Case cases[] = {
        {"", {50, 100}, Qt::black},
        {"", {110, 100}, Qt::red},
        {"fit: Picture.Stretch", {30, 100}, Qt::red},
        {"fit: Picture.Cover", {200, 250}, Qt::black},
        {"border: 20", {4, 100}, Qt::red},
        {"border: 20", {30, 100}, Qt::white},
        {"color: '#00ff00'", {200, 100}, Qt::green},
        {"grey: true", {110, 100}, QColor(87, 87, 87)},
        {"fit: Picture.Stretch; radius: 60", {396, 4}, Qt::black},
        {"fit: Picture.Stretch; fillAmount: 0.5", {190, 100}, Qt::white},
        {"fit: Picture.Stretch; fillAmount: 0.5", {210, 100}, Qt::black},
        {"fillMethod: Picture.Vertical; fillAmount: 0.25", {200, 140}, Qt::black},
        {"fillMethod: Picture.Radial; fillAmount: 0.25", {250, 50}, Qt::white},
        {"fillMethod: Picture.Radial; fillAmount: 0.25", {150, 50}, Qt::black},
        {"fillMethod: Picture.Grow; border: 20; fillAmount: 0.5", {210, 100}, Qt::white},
        {"fillMethod: Picture.Grow; border: 20; fillAmount: 0.5", {230, 100}, Qt::black},
        {"fillMethod: Picture.Grow; border: 20; fillAmount: 0.01", {36, 100}, Qt::white},
    };
    for (const auto& [settings, place, color] : cases) {
        ShowOnBlack("Picture { width: 400; height: 200; " + Flag + settings + " }");
        EXPECT_EQ(ColorAt(place).name().toStdString(), color.name().toStdString()) << settings;
    }
}

// A bar that grows is drawn from its one raster at every amount, and shows what a picture sliced to that width shows,
// pixel for pixel: over a colour, half transparent, stretched along both axes.
TEST_F(PicturesTest, ABarThatGrowsIsOneRasterCutToEachAmount)
{
    const std::string source =
        R"svg(source: '<svg viewBox="0 0 100 60"><linearGradient id="g">)svg"
        R"svg(<stop offset="0" stop-color="#f00"/><stop offset="1" stop-color="#00f"/>)svg"
        R"svg(</linearGradient><rect width="100" height="60" rx="20" fill="url(#g)"/>)svg"
        R"svg(<rect x="10" y="10" width="80" height="20" fill="#fff" fill-opacity="0.5"/></svg>'; )svg";
    const auto scene = [&](const std::string& bar) {
        return "Item { anchors.fill: parent; Shade { width: 600; height: 300; color: '#3080c0' } Picture { x: 31; y: "
               "43; "
               "height: 131; border: 24; "
            + source + bar + " } }";
    };
    const auto sliced = [&](double amount) {
        ShowOnBlack(scene(Format("width: {0}", 48 + (503 - 48) * amount)));
        Frames();
        return Stage::Current().DrawChanges();
    };
    const double amounts[] = {0.5, 0.07, 0.93, 0.26};
    std::vector<QImage> expected;
    for (const double amount : amounts)
        expected.push_back(sliced(amount));

    ShowOnBlack(scene("visible: false"));
    Frames();
    const QImage empty = Stage::Current().DrawChanges();

    // An empty bar shows nothing, and has its raster already for the frame in which it first fills.
    ShowOnBlack(scene("objectName: 'bar'; width: 503; fillMethod: Picture.Grow; fillAmount: 0"));
    Frames();
    Stage& stage = Stage::Current();
    EXPECT_EQ(stage.DrawChanges(), empty);
    Picture& bar = *m_Root.Find("bar").Require<Picture>();
    FrameCosts::Keep(true);
    const ScopeGuard stopKeeping([] { FrameCosts::Keep(false); });
    for (std::size_t step = 0; step < std::size(amounts); ++step) {
        bar.SetFillAmount(static_cast<float>(amounts[step]));
        Frames();
        EXPECT_EQ(stage.DrawChanges(), expected[step]) << amounts[step];
        if (step == 1) {
            bar.SetFillAmount(0);
            Frames();
            EXPECT_EQ(stage.DrawChanges(), empty) << "emptied";
        }
    }
    EXPECT_EQ(
        std::ranges::count_if(FrameCosts::Take(), [](const auto& cost) { return cost.What.starts_with("raster"); }), 0);
}

// Covering a tall box, the flag is cut at both sides: its red edge is not shown.
TEST_F(PicturesTest, ACoveringPictureShowsItsMiddle)
{
    ShowOnBlack("Picture { width: 200; height: 400; fit: Picture.Cover; " + Flag + " }");
    EXPECT_EQ(ColorAt({4, 200}), Qt::white);
    EXPECT_EQ(ColorAt({196, 200}), Qt::white);
}

// Also when an ancestor further up was scaled, or the parent while it was hidden, when nothing looks at the pictures
// under it.
TEST_F(PicturesTest, IsSharpAfterItsParentIsScaled)
{
    for (const bool isHidden : {false, true}) {
        for (const std::string between : {"", "Item { x: 0; "}) {
            const auto parent = ShowOnBlack("Item { " + between + "Picture { width: 100; height: 100; " + Flag + " } }"
                + (between.empty() ? "" : " }"));
            ColorAt({});
            parent->setVisible(!isHidden);
            ColorAt({});
            parent->setScale(8);
            ColorAt({});
            parent->setVisible(true);
            EXPECT_EQ(ColorAt({78, 100}), Qt::red) << isHidden << between;
            EXPECT_EQ(ColorAt({80, 100}), Qt::white) << isHidden << between;
        }
    }
}

// A picture first seen in the overshoot of a spring is made at the scale that it comes to rest at and stretched through
// the spring: made once, and under the name that the next start reads, where a raster of the overshoot's moment was
// made, written and made again at rest. One that stays larger is made again once it holds still.
TEST_F(PicturesTest, APictureFirstSeenInTheOvershootOfASpringIsMadeAtItsRestingScale)
{
    const auto spring = ShowOnBlack("Item { scale: 1.12; Picture { width: 200; height: 200; " + Flag + " } }");
    const auto made = [&, before = PictureProvider::Made()](const std::vector<double>& scales) {
        for (const double scale : scales) {
            spring->setScale(scale);
            Frames();
            ColorAt({});
        }
        Frames(3);
        ColorAt({});
        return PictureProvider::Made() - before;
    };
    EXPECT_EQ(made({1.06, 1}), 1);
    const QImage rested = m_Root->window()->grabWindow();
    EXPECT_EQ(made({1.2, 1.2}), 2) << "made again at the scale that it holds";
    spring->setScale(1);
    Frames(3);
    EXPECT_EQ(m_Root->window()->grabWindow(), rested);
}

// A frame looks at the scale of the pictures that were scaled, turned or resized, or whose ancestors were, and not at
// those that held still or only moved.
TEST_F(PicturesTest, AFrameLooksOnlyAtThePicturesThatMayShowAtAnotherScale)
{
    std::string pictures;
    for (int index = 0; index < 20; ++index)
        pictures += "Picture { x: " + std::to_string(index * 20) + "; width: 20; height: 20; " + Flag + " } ";
    const auto row = ShowOnBlack("Item { " + pictures + "Item { Picture { width: 40; height: 40; " + Flag + " } } }");
    ColorAt({});
    ColorAt({});
    const auto lookAfter = [&](const std::function<void()>& change) {
        const long long before = RasterItem::Looks();
        change();
        ColorAt({});
        return RasterItem::Looks() - before;
    };
    EXPECT_EQ(lookAfter([] {}), 0);
    EXPECT_EQ(lookAfter([&] { row.Children().at(3)->setX(500); }), 0);
    EXPECT_EQ(lookAfter([&] { row->setPosition({5, 7}); }), 0);
    EXPECT_EQ(lookAfter([&] { row.Children().at(20)->setScale(2); }), 1);
    EXPECT_EQ(lookAfter([&] { row->setRotation(10); }), 21);
    EXPECT_EQ(lookAfter([&] { row.Children().at(3)->setWidth(30); }), 1);
}

// A picture that is stretched while its parent grows is looked at again at the game's next frame: a look at once,
// before anything moved, would find it still, make it anew, and draw every frame of a motion twice.
TEST_F(PicturesTest, WhileItsParentGrowsAPictureAsksForNoFrameOfItsOwnUntilTheGamesNext)
{
    const auto parent = ShowOnBlack("Item { Picture { width: 100; height: 100; " + Flag + " } }");
    ColorAt({});
    parent->setScale(1.1);
    ColorAt({});
    parent->setScale(1.2);
    ColorAt({});
    const long long requests = Stage::Current().FrameRequests();
    QCoreApplication::processEvents();
    EXPECT_EQ(Stage::Current().FrameRequests(), requests);

    Frames();
    EXPECT_GT(Stage::Current().FrameRequests(), requests);
}

// A label that cannot be seen, hidden itself or under a hidden parent, asks for no frame as its text changes, as a
// countdown under a screen that hides it: it is drawn with its last text as it shows again.
TEST_F(PicturesTest, AHiddenLabelAsksForNoFrameUntilItShows)
{
    const SceneObject parent = ShowOnBlack("Item { anchors.fill: parent; TextLabel { width: 400; height: 100; "
                                           "family: 'Quicksand'; size: 60; color: 'white'; text: '10:00' } }");
    const SceneObject child = parent.Children().at(0);
    const Ref<TextLabel> label = child.Get<TextLabel>();
    Frames();
    const QImage before = m_Root->window()->grabWindow();
    label->SetText("09:59");
    Frames();
    const QImage after = m_Root->window()->grabWindow();
    ASSERT_NE(after, before);

    for (const SceneObject& hidden : {child, parent}) {
        label->SetText("10:00");
        Frames();
        hidden->setVisible(false);
        Frames();
        m_Root->window()->grabWindow();
        const long long requests = Stage::Current().FrameRequests();
        label->SetText("09:59");
        Frames();
        EXPECT_EQ(Stage::Current().FrameRequests(), requests) << hidden.Path();

        hidden->setVisible(true);
        Frames();
        EXPECT_EQ(m_Root->window()->grabWindow(), after) << hidden.Path();
    }
}

// What a colour passes through while it is animated is not kept for others; where it ends is.
TEST_F(PicturesTest, AColourThatChangesAtEveryFrameKeepsOnlyWhereItEnds)
{
    const auto picture = ShowOnBlack("Picture { width: 400; height: 400; " + Flag + " }").Get<Picture>();
    ColorAt({});
    const qsizetype before = PictureProvider::UnusedBytes();
    constexpr qsizetype Raster = 200 * 200 * 4; // the window is half the canvas
    for (int step = 1; step <= 10; ++step) {
        picture->SetColor(QColor(255, 255 - 10 * step, 255));
        Frames();
        ColorAt({});
    }
    Frames(3);
    EXPECT_EQ(ColorAt({200, 200}), QColor(255, 155, 255));
    EXPECT_LE(PictureProvider::UnusedBytes() - before, 2 * Raster);
}

// Both are painted in bands of lines: each line once, none left out.
TEST_F(PicturesTest, ATurnedPictureAndAShadeCoverEachLineOnce)
{
    struct Case {
        std::string Qml;
        int Top;
        int Bottom;
    };
    const Case cases[] = {
        {"Picture { x: 140; y: 560; width: 800; height: 800; rotation: 30; opacity: 0.5; "
         "source: '<svg viewBox=\"0 0 10 10\"><rect width=\"10\" height=\"10\" fill=\"#fff\"/></svg>' }",
            600, 1320},
        {"Shade { anchors.fill: parent; color: '#80ffffff' }", 0, 1918},
    };
    for (const auto& [qml, top, bottom] : cases) {
        ShowOnBlack(qml);
        const QImage screen = m_Root->window()->grabWindow();
        const QColor grey = screen.pixelColor(270, top / 2);
        EXPECT_NEAR(grey.red(), 128, 2) << qml;
        for (int line = top / 2; line <= bottom / 2; ++line)
            ASSERT_EQ(screen.pixelColor(270, line), grey) << qml << " on line " << line;
    }
}

// A turned picture that holds its pose is copied from a drawing of that pose where something passes over it, and
// looks as it does when it is drawn anew: in the frames of one pose, and from the first frame of the next, whether the
// next pose's bounds are larger or smaller than the last's (each is drawn in the pixels of the poses before).
TEST_F(PicturesTest, ATurnedPictureThatHoldsItsPoseLooksAsWhenItIsDrawnAnew)
{
    const auto turned = [](int rotation) {
        return "Item { anchors.fill: parent; Picture { objectName: 'turned'; x: 140; y: 560; width: 800; height: 800; "
               "opacity: 0.8; rotation: "
            + std::to_string(rotation) + "; " + Flag
            + " } Shade { objectName: 'box'; width: 60; height: 60; color: '#8000ff00' } }";
    };
    const auto drawnAnew = [&](int rotation) {
        ShowOnBlack(turned(rotation));
        Frames();
        return Stage::Current().DrawChanges();
    };
    const QImage at20 = drawnAnew(20);
    const QImage at25 = drawnAnew(25);
    const QImage at10 = drawnAnew(10);

    ShowOnBlack(turned(20));
    Frames();
    Stage& stage = Stage::Current();
    stage.DrawChanges();
    QQuickItem& box = *m_Root.Find("box").Item();
    const auto passOver = [&] {
        for (int step = 1; step <= 6; ++step) {
            box.setPosition(QPointF(step * 150, 500 + step * 150));
            Frames();
            stage.DrawChanges();
        }
        box.setPosition({});
        Frames();
        return stage.DrawChanges();
    };
    EXPECT_EQ(passOver(), at20);
    for (const auto& [rotation, drawn] : {std::pair(25, at25), std::pair(10, at10)}) {
        m_Root.Find("turned")->setRotation(rotation);
        Frames();
        EXPECT_EQ(stage.DrawChanges(), drawn) << rotation;
        EXPECT_EQ(passOver(), drawn) << rotation;
    }
}

// A picture copied to the same pixels as at its last painting, as one that moves by a fraction of a pixel, is left as
// it is, and so is all around it; one that comes back to where it was painted before, or is shown again after it was
// hidden, is painted again. Qt paints again around it as far as the place that it tells: a picture copied to whole
// pixels tells those of its ink, without its clear edges, one that is stretched the pixels that it covers, and one that
// paints nothing a place outside the window.
TEST_F(PicturesTest, APictureOnTheSamePixelsIsNotPaintedAgain)
{
    const std::string dot = R"(source: '<svg viewBox="0 0 10 10"><circle cx="5" cy="5" r="4" fill="#f00"/></svg>')";
    ShowOnBlack("Picture { objectName: 'dot'; x: 100; y: 100; width: 200; height: 200; " + dot + " }");
    Frames();
    Stage& stage = Stage::Current();
    const QImage first = stage.DrawChanges();
    // The red pixels, in the window's pixels, half the canvas's units.
    QRect ink;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x)
            ink |= first.pixelColor(x, y).red() > 0 ? QRect(x, y, 1, 1) : QRect();
    }
    ASSERT_TRUE(QRect(50, 50, 100, 100).contains(ink));
    ASSERT_LT(ink.width(), 90);
    QQuickItem& picture = *m_Root.Find("dot").Item();
    struct Step {
        const char* What;
        std::function<void()> Change;
        // Where Qt paints again: where the picture's ink was and is.
        std::optional<QRect> Painted;
        // Or at most there.
        bool IsAtMost = false;
    };
    const QRect next = ink.translated(1, 0);
    const Step steps[] = {
        {"a fifth of a pixel aside", [&] { picture.setX(100.4); }, QRect()},
        {"onto the next pixel", [&] { picture.setX(101); }, ink | next},
        {"hidden", [&] { picture.setOpacity(0); }, next},
        {"moved while hidden", [&] { picture.setX(140); }, next, true},
        {"moved back while hidden", [&] { picture.setX(101); }, next, true},
        {"shown again", [&] { picture.setOpacity(1); }, next},
        {"back where it was first painted", [&] { picture.setX(100); }, ink | next},
        {"a fifth of a pixel down", [&] { picture.setY(100.4); }, QRect()},
        // About its middle, (100, 100.2) in the window's pixels, to 110 of them across: within what covers those.
        {"stretched, and sampled", [&] { picture.setScale(1.1); }, QRect(44, 44, 112, 113), true},
    };
    for (const auto& [what, change, painted, isAtMost] : steps) {
        change();
        Frames();
        const QImage drawn = stage.DrawChanges();
        const QRect sent = SentToTheDisplay(stage.Window()).boundingRect();
        if (painted && isAtMost)
            EXPECT_EQ(sent | *painted, *painted) << what;
        else if (painted)
            EXPECT_EQ(sent, *painted) << what;
        EXPECT_EQ(drawn, stage.DrawWholeAgain()) << what;
    }
}

// A picture moved out of its clipping parent paints nothing there, while what lay under it is painted again: back in
// one step where it was, it must be painted, though it looks as it last painted.
TEST_F(PicturesTest, APictureBackFromOutOfItsClipIsPaintedAgain)
{
    const std::string dot = R"(source: '<svg viewBox="0 0 10 10"><circle cx="5" cy="5" r="4" fill="#f00"/></svg>')";
    ShowOnBlack("Item { x: 50; y: 50; width: 300; height: 300; clip: true; Picture { objectName: 'dot'; x: 50; y: 50; "
                "width: 200; height: 200; "
        + dot + " } }");
    Frames();
    Stage& stage = Stage::Current();
    stage.DrawChanges();
    QQuickItem& picture = *m_Root.Find("dot").Item();
    for (const qreal x : {400.0, 50.0}) {
        picture.setX(x);
        Frames();
        const QImage drawn = stage.DrawChanges();
        EXPECT_EQ(drawn, stage.DrawWholeAgain()) << "at " << x;
    }
}

// A clip of a few rectangles is painted one at a time, one of many in bands: either way what it lets through, once.
TEST_F(PicturesTest, PaintingInPiecesLeavesThePictureOfOnePaint)
{
    QRegion few;
    for (int i = 0; i < 4; ++i)
        few += QRect(10 + 40 * i, 5 + 50 * i, 30, 70);
    QRegion many;
    for (int i = 0; i < 40; ++i)
        many += QRect(7 * i, 5 * i, 9, 20 + i);
    for (const QRegion& clip : {few, many, QRegion(0, 0, 200, 300)}) {
        const auto paint = [&](bool inPieces) {
            QImage image(200, 300, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::black);
            QPainter painter(&image);
            const QRectF area(23.5, 32.5, 150, 230);
            const QTransform turn = QTransform().translate(100, 150).rotate(20).translate(-100, -150);
            const auto fill = [&] {
                painter.setTransform(turn);
                painter.fillRect(area, QColor(255, 255, 255, 128));
            };
            if (inPieces) {
                PaintInBands(painter, clip, turn.mapRect(area), 1, fill);
            } else {
                painter.setClipRegion(clip);
                fill();
            }
            return image;
        };
        EXPECT_EQ(paint(true), paint(false)) << clip.rectCount() << " rectangles";
    }
}

// An opaque picture leaves what lies under it undrawn, so it must cover every pixel of its own, wherever it stands.
TEST_F(PicturesTest, AnOpaquePictureHidesWhatIsUnderItAndOnlyThat)
{
    const std::string white =
        R"(source: '<svg viewBox="0 0 10 10"><rect x="-1" y="-1" width="12" height="12" fill="#fff"/></svg>')";
    struct Case {
        std::string Settings;
        QPoint Place;
        QColor Color;
    };
    const Case cases[] = {
        {"x: 100; y: 100", {150, 150}, Qt::white},
        {"x: 100; y: 100", {98, 150}, Qt::red},
        {"x: 101; y: 101", {104, 104}, Qt::white}, // half a pixel off the pixels
        {"x: 101; y: 101", {300, 300}, Qt::white},
        {"x: 101; y: 101", {98, 150}, Qt::red},
        {"x: 100; y: 100; opacity: 0.5", {150, 150}, QColor(255, 128, 128)},
        {"x: 100; y: 100; rotation: 10", {150, 150}, Qt::white},
        {"x: 100; y: 100; rotation: 10", {105, 295}, Qt::red},
        {"x: 100; y: 100; scale: 1.2", {300, 90}, Qt::white},
    };
    for (const auto& [settings, place, color] : cases) {
        ShowOnBlack("Rectangle { width: 400; height: 400; color: 'red'; Picture { width: 200; height: 200; fit: "
                    "Picture.Stretch; "
            + white + "; " + settings + " } }");
        const QColor shown = ColorAt(place);
        EXPECT_NEAR(shown.red(), color.red(), 2) << settings << " at " << place.x();
        EXPECT_NEAR(shown.green(), color.green(), 2) << settings << " at " << place.x();
    }

    // It is opaque no more when it shows a picture with holes.
    const auto picture = ShowOnBlack("Rectangle { width: 400; height: 400; color: 'red'; Picture { width: 200; "
                                     "height: 200; fit: Picture.Stretch; "
        + white + " } }")
                             .Children()
                             .at(0)
                             .Get<Picture>();
    EXPECT_EQ(ColorAt({100, 100}), Qt::white);
    picture->SetSource(R"(<svg viewBox="0 0 10 10"><rect width="5" height="10" fill="#fff"/></svg>)");
    Frames();
    EXPECT_EQ(ColorAt({50, 100}), Qt::white);
    EXPECT_EQ(ColorAt({150, 100}), Qt::red);
}

// A see-through picture with an opaque middle hides what lies under that middle wherever it paints it as it is, and
// nowhere else: not at its edges, nor faded, nor stretched, nor where it was.
TEST_F(PicturesTest, APictureWithAnOpaqueMiddleHidesWhatIsUnderIt)
{
    const std::string red = R"(source: '<svg viewBox="0 0 10 10"><rect width="10" height="10" fill="#f00"/></svg>')";
    const std::string dot = R"(source: '<svg viewBox="0 0 10 10"><circle cx="5" cy="5" r="5" fill="#0f0"/></svg>')";
    const std::string card =
        R"(source: '<svg viewBox="0 0 10 10"><rect width="10" height="10" rx="3" fill="#fff"/></svg>')";
    ShowOnBlack("Item { anchors.fill: parent; Picture { width: 400; height: 400; fit: Picture.Stretch; " + red
        + " } Picture { objectName: 'dot'; x: 180; y: 180; width: 40; height: 40; " + dot
        + " } Picture { objectName: 'card'; x: 100; y: 100; width: 200; height: 200; " + card + " } }");
    Frames();
    Stage& stage = Stage::Current();
    stage.DrawChanges();
    QQuickItem& picture = *m_Root.Find("card").Item();
    QQuickItem& under = *m_Root.Find("dot").Item();
    struct Step {
        const char* What;
        std::function<void()> Change;
        QColor Middle; // at (200, 200), under which the dot lies
        QColor Corner; // at (104, 104), outside the card's round corner
    };
    const Step steps[] = {
        {"as it is", [] {}, Qt::white, Qt::red},
        {"faded", [&] { picture.setOpacity(0.5); }, QColor(128, 255, 128), Qt::red},
        {"shown again", [&] { picture.setOpacity(1); }, Qt::white, Qt::red},
        {"stretched", [&] { picture.setScale(1.1); }, Qt::white, Qt::red},
        {"moved off",
            [&] {
                picture.setScale(1);
                picture.setX(300);
            },
            Qt::green, Qt::red},
        {"back", [&] { picture.setX(100); }, Qt::white, Qt::red},
    };
    for (const auto& [what, change, middle, corner] : steps) {
        change();
        Frames();
        const QImage drawn = stage.DrawChanges();
        EXPECT_EQ(drawn, stage.DrawWholeAgain()) << what;
        for (const auto& [place, color] : {std::pair(QPoint(200, 200), middle), std::pair(QPoint(104, 104), corner)}) {
            const QColor shown = drawn.pixelColor(place / 2);
            EXPECT_NEAR(shown.red(), color.red(), 2) << what << " at " << place.x();
            EXPECT_NEAR(shown.green(), color.green(), 2) << what << " at " << place.x();
        }
    }

    // What lies under it goes, in one step each, from where it shows to wholly under the opaque middle and back, with
    // no whole drawing between, which would paint it anew.
    QImage drawn;
    for (const qreal x : {20.0, 180.0, 20.0}) {
        under.setX(x);
        Frames();
        drawn = stage.DrawChanges();
    }
    EXPECT_EQ(drawn.pixelColor(QPoint(40, 200) / 2), QColor(Qt::green)) << "back where it shows";
    EXPECT_EQ(drawn, stage.DrawWholeAgain());
}

TEST_F(PicturesTest, StaysInsideAClippingParent)
{
    ShowOnBlack(
        "Item { width: 100; height: 100; clip: true; Picture { y: 300; width: 100; height: 100; " + Flag + " } }");
    EXPECT_EQ(ColorAt({50, 350}), Qt::black);
}

TEST_F(PicturesTest, ReadsAFileOnceItIsDownloadedAndRasterisesOncePerSize)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath("avatar");
    EXPECT_TRUE(PictureProvider::Get(file, {8, 8}).isNull());

    const QImage emoji = PictureProvider::Get("emoji:🍓", {32, 32});
    EXPECT_GT(emoji.pixelColor(16, 20).red(), 2 * emoji.pixelColor(16, 20).blue());
    EXPECT_EQ(emoji.cacheKey(), PictureProvider::Get("emoji:🍓", {32, 32}).cacheKey());

    ASSERT_TRUE(emoji.save(file, "PNG"));
    EXPECT_EQ(PictureProvider::Get(file, {8, 8}).size(), QSize(8, 8));
}

TEST_F(PicturesTest, KeepsWhatIsShownForAllAndOfTheRestOnlyAFew)
{
    // Each of these is about 1 MB; what nothing shows may keep 4 MB, and the newest picture.
    const auto get = [](int width, PictureProvider::Keep keep = PictureProvider::Keep::Yes) {
        return PictureProvider::Get("emoji:🦊", {width, 1024}, {}, keep);
    };
    constexpr qsizetype Bound = 6 << 20;
    std::vector<QImage> shown;
    for (int width = 250; width < 260; ++width)
        shown.push_back(get(width));
    for (int width = 300; width < 310; ++width)
        get(width);
    EXPECT_LE(PictureProvider::UnusedBytes(), Bound);
    EXPECT_EQ(get(309).cacheKey(), get(309).cacheKey());
    for (int width = 250; width < 260; ++width)
        EXPECT_EQ(get(width).cacheKey(), shown[static_cast<std::size_t>(width - 250)].cacheKey()) << width;

    // A frame of an animation passes, and so does its raster.
    EXPECT_NE(get(400, PictureProvider::Keep::No).cacheKey(), get(400, PictureProvider::Keep::No).cacheKey());
    shown.clear();
    get(600);
    EXPECT_LE(PictureProvider::UnusedBytes(), Bound);

    // Nor does what a screen that went showed wait for more to be kept here: a next screen whose rasters are kept
    // briefly, or elsewhere, as a board's tiles, lets go of it as well.
    const std::function<void()> nextScreens[] = {
        [&] {
            for (int width = 700; width < 703; ++width)
                get(width, PictureProvider::Keep::Briefly);
        },
        [] { PictureProvider::CountMade(2 << 20); },
    };
    int width = 260;
    for (const auto& nextScreen : nextScreens) {
        for (const int last = width + 10; width < last; ++width)
            shown.push_back(get(width));
        shown.clear();
        ASSERT_GT(PictureProvider::UnusedBytes(), Bound);
        nextScreen();
        EXPECT_LE(PictureProvider::UnusedBytes(), Bound);
    }
}

TEST_F(PicturesTest, AShadeThatPassesIsSharedForAFewFramesAndKeptWhereItHoldsStill)
{
    const auto get = [](QColor color, PictureProvider::Keep keep = PictureProvider::Keep::Briefly) {
        return PictureProvider::Get("emoji:🦊", {64, 64}, {color}, keep);
    };
    const QColor grey(180, 180, 180);
    const QImage first = get(grey);
    EXPECT_EQ(get(grey).cacheKey(), first.cacheKey());
    Frames(3);
    EXPECT_EQ(get(grey).cacheKey(), first.cacheKey());
    EXPECT_NE(get(QColor(120, 120, 120)).cacheKey(), first.cacheKey());

    // Where it holds still, the same raster is kept as any other; what nobody asks for again goes.
    EXPECT_EQ(get(grey, PictureProvider::Keep::Yes).cacheKey(), first.cacheKey());
    const QImage dark = get(QColor(60, 60, 60));
    Frames(20);
    EXPECT_EQ(get(grey).cacheKey(), first.cacheKey());
    EXPECT_NE(get(QColor(60, 60, 60)).cacheKey(), dark.cacheKey());
}

TEST_F(PicturesTest, PicturesFadingInStepShareTheirRasters)
{
    std::vector<Ref<Picture>> tiles;
    for (const SceneObject& child : ShowOnBlack(R"(Item {
            Picture { width: 100; height: 100; source: "emoji:🦊" }
            Picture { x: 120; width: 100; height: 100; source: "emoji:🦊" }
            Picture { x: 240; width: 100; height: 100; source: "emoji:🦊" }
            Picture { x: 360; width: 100; height: 100; source: "emoji:🦊" }
        })")
             .Children())
        tiles.push_back(child.Require<Picture>());
    ColorAt({});
    const long long before = PictureProvider::Made();
    for (int shade = 1; shade <= 5; ++shade) {
        for (const auto& tile : tiles)
            tile->SetColor(QColor::fromRgb(255 - 20 * shade, 255 - 20 * shade, 255 - 20 * shade));
        Frames();
        ColorAt({});
    }
    Frames(3);
    ColorAt({});
    // One raster for each shade, not one for each picture and shade; and none again where they hold still.
    EXPECT_EQ(PictureProvider::Made() - before, 5);
}

TEST_F(PicturesTest, AnEmojiLooksAsThePainterDrawsItTrimmedToItsInk)
{
    const auto painted = [](const QString& glyph) {
        QFont font(QStringLiteral("Noto Color Emoji"));
        font.setPixelSize(109);
        font.setStyleStrategy(QFont::NoFontMerging);
        QImage image(160, 160, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setFont(font);
        painter.drawText(image.rect(), Qt::AlignCenter, glyph);
        painter.end();
        QRect inked;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                inked |= qAlpha(image.pixel(x, y)) > 0 ? QRect(x, y, 1, 1) : QRect();
        }
        return image.copy(inked.adjusted(-1, -1, 1, 1));
    };
    // One glyph is the font's own bitmap; a sequence of two is drawn.
    for (const char* glyph : {"🍓", "🦀", "🍓🍒"}) {
        const QImage expected = painted(QString::fromUtf8(glyph));
        const QString source = "emoji:" + QString::fromUtf8(glyph);
        ASSERT_EQ(PictureProvider::NaturalSize(source), QSizeF(expected.size())) << glyph;
        EXPECT_EQ(PictureProvider::Get(source, expected.size()), expected) << glyph;
    }
}

TEST_F(PicturesTest, AMissingPictureIsReported)
{
    m_Log.ExpectError("Can't read the picture");
    ShowOnBlack("Picture { source: 'No/Such' }");
}

// Red on the left half, and `calls` counts the documents made.
const std::string HalvesSettings = "implicitWidth: 400; implicitHeight: 200; property color tone: 'red'; "
                                   "property var calls: ({count: 0}); "
                                   "function elements() { ++calls.count; return `<rect width='${width / 2}' "
                                   "height='${height}' fill='${tone}'/><rect x='${width / 2}' width='${width / 2}' "
                                   "height='${height}' fill='#fff'/>` }";
const std::string Halves = "Picture { drawsElements: true; " + HalvesSettings + " }";

TEST_F(PicturesTest, ADrawingIsMadeOnlyAsItIsShownAndFollowsWhatItRead)
{
    // The document built from its text, and spelt out by a template that an item overrides the elements of, as the
    // kit's drawings are.
    const std::string spelt = "component Spelt: Picture { drawsElements: true; "
                              "document: `<svg viewBox=\"0 0 ${width} ${height}\">${elements()}</svg>`; "
                              "function elements() { return '' } } "
                              "Spelt { "
        + HalvesSettings + " }";
    for (const std::string& form : {Halves, spelt}) {
        SCOPED_TRACE(form.substr(0, 40));
        const auto drawing = ShowOnBlack("Item { visible: false; " + form + " }").Children().at(0);
        const auto calls = [&] { return drawing->property("calls").toMap()["count"].toInt(); };
        for (const int width : {100, 300, 600})
            drawing->setWidth(width);
        ColorAt({});
        EXPECT_EQ(calls(), 0) << "hidden";
        EXPECT_EQ(drawing->height(), 200);

        drawing.Parent().SetActive(true);
        drawing->setWidth(500);
        drawing->setHeight(300);
        FrameCosts::Keep(true);
        EXPECT_EQ(ColorAt({240, 100}), Qt::red);
        EXPECT_EQ(ColorAt({260, 100}), Qt::white);
        EXPECT_EQ(calls(), 1);
        Frames(2);
        EXPECT_EQ(std::ranges::count_if(
                      FrameCosts::Take(), [](const auto& cost) { return cost.What.starts_with("raster "); }),
            1)
            << "the document that its raster builds is the one it shows";
        FrameCosts::Keep(false);

        drawing->setProperty("tone", QColor(Qt::blue));
        EXPECT_EQ(ColorAt({240, 280}), Qt::blue);
        EXPECT_EQ(calls(), 2);
        m_Root.Destroy();
        Frames();
    }
}

// A drawing rasterised ahead builds its document for it, and the frame that shows it draws that raster.
TEST_F(PicturesTest, ADrawingRasterisedAheadShowsTheDocumentThatItsRasterBuilt)
{
    const auto drawing = ShowOnBlack("Item { visible: false; " + Halves + " }").Children().at(0);
    drawing->setWidth(500);
    drawing->setHeight(300);
    Stage::Current().Incubator().SetSharesFrames(true);
    const auto ahead = RasteriseAhead(drawing.Parent());
    while (!ahead.IsCompleted())
        Frames();
    FrameCosts::Keep(true);
    drawing.Parent().SetActive(true);
    EXPECT_EQ(ColorAt({240, 100}), Qt::red);
    EXPECT_EQ(
        std::ranges::count_if(FrameCosts::Take(), [](const auto& cost) { return cost.What.starts_with("raster"); }), 0);
    FrameCosts::Keep(false);
}

TEST_F(PicturesTest, DrawingsMadeAcrossFramesHaveTheirDocumentsBeforeTheyAreLaidOut)
{
    std::string drawings;
    for (int index = 0; index < 30; ++index)
        drawings += Halves + "\n";
    AddTemplate("Drawings", "Item { anchors.fill: parent\n" + drawings + "Item { visible: false; " + Halves + " } }");
    const auto calls = [](const SceneObject& drawing) { return drawing->property("calls").toMap()["count"].toInt(); };
    for (const bool sharesFrames : {true, false}) {
        // Under a hidden parent, where no layout would draw them.
        const SceneObject parent = Show("Item { visible: false; anchors.fill: parent }");
        Stage::Current().Incubator().SetSharesFrames(sharesFrames);
        const SceneObject made = Await(InstantiateAcrossFrames(SceneTemplate("Drawings"), parent));
        const auto drawn = made.Children();
        EXPECT_EQ(std::ranges::count_if(drawn, [&](const SceneObject& drawing) { return calls(drawing) == 1; }),
            sharesFrames ? 30 : 0);
        EXPECT_EQ(calls(drawn.back().Children().at(0)), 0) << "hidden";
        parent.SetActive(true);
        Frames();
        EXPECT_EQ(calls(drawn.front()), 1) << "made once";
        parent.Destroy();
        Frames(2);
    }
}

// A counter lifted above a screen, as rewards fly to it, may outlive the screen that made it: the drawing keeps what it
// showed, with nothing read from the file that has gone.
TEST_F(PicturesTest, ADrawingThatOutlivesTheFileThatMadeItKeepsWhatItShowed)
{
    AddTemplate("Home",
        "Item { id: home; anchors.fill: parent; property color tone: 'red'\n"
        "Picture { drawsElements: true; implicitWidth: 400; implicitHeight: 200; "
        "function elements() { return `<rect width='${width}' height='${height}' "
        "fill='${home.tone}'/>` } } }");
    m_Root = Show("Rectangle { anchors.fill: parent; color: 'black'; Item { anchors.fill: parent } }");
    const SceneObject above = m_Root.Children().at(0);
    const SceneObject home = Instantiate(SceneTemplate("Home"), m_Root);
    Frames();
    const SceneObject drawing = home.Children().at(0);
    drawing.SetParent(above, Keep::LocalPosition);
    EXPECT_EQ(ColorAt({100, 100}), Qt::red);

    home.Destroy();
    Frames(4);
    drawing->setWidth(600);
    Frames(2);
    EXPECT_EQ(ColorAt({100, 100}), Qt::red)
        << "it still shows what it drew, and nothing is read in a file that has gone";
}

// A label whose text passes frame after frame, as a counter's, paints each text once: going through them again, or
// holding still on one, shows the same pixels without painting any.
TEST_F(PicturesTest, ALabelThatCountsPaintsEachOfItsTextsOnce)
{
    const Ref<TextLabel> label = ShowLabel("width: 400; height: 100; text: '8%'");
    Stage& stage = Stage::Current();
    Frames();
    stage.DrawChanges();
    // From the frame before the count, so that each of its texts passes.
    label->SetText("9%");
    Frames();
    stage.DrawChanges();
    const auto countUp = [&] {
        std::vector<QImage> shown;
        for (int value = 10; value <= 16; ++value) {
            label->SetText(std::to_string(value) + "%");
            Frames();
            shown.push_back(stage.DrawChanges());
        }
        return shown;
    };
    const std::vector<QImage> first = countUp();
    const long long painted = TextLabel::Painted();
    EXPECT_EQ(countUp(), first);
    // Nor when the count holds still, and its last raster is made again as it stays.
    Frames(3);
    EXPECT_EQ(stage.DrawChanges(), first.back());
    EXPECT_EQ(TextLabel::Painted(), painted);
}

// A label that counts shows each of its numbers as a label that is given that text shows it, in each language's form of
// a percent: where only digits change, of whatever widths, the count places their glyphs each an advance after the
// last.
TEST_F(PicturesTest, ALabelThatCountsShowsEachNumberAsItsOwnTextWould)
{
    const std::vector<int> numbers{7, 8, 9, 10, 11, 19, 20, 41, 47, 88, 99, 100, 3};
    for (const std::string form : {"%", "\u00a0%"}) {
        const auto text = [&](int number) { return std::to_string(number) + form; };
        const auto show = [&](int number) {
            return ShowOnBlack(
                "TextLabel { family: 'Quicksand'; size: 52; color: 'white'; width: 300; height: 90; text: '"
                + text(number) + "' }")
                .Get<TextLabel>();
        };
        std::vector<QImage> counted;
        std::vector<std::optional<QRectF>> boxes;
        const Ref<TextLabel> label = show(6);
        Frames();
        for (const int number : numbers) {
            label->SetText(text(number));
            Frames();
            counted.push_back(Stage::Current().Grab());
            boxes.push_back(label->CharacterBox(QString::fromStdString(text(number)).size() - 1));
        }
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            const Ref<TextLabel> alone = show(numbers[i]);
            Frames();
            EXPECT_EQ(Stage::Current().Grab(), counted[i]) << text(numbers[i]);
            EXPECT_EQ(alone->CharacterBox(QString::fromStdString(text(numbers[i])).size() - 1), boxes[i]);
        }
    }
}

// A label that counts in any form that the game writes, aligned in any way, looks, stands and boxes each character as a
// label given that text does: amounts with either language's group marks, a clock, a text beside a letter that the font
// kerns, one without a width of its own, and texts that the font does not set plainly, right-to-left or combined.
TEST_F(PicturesTest, ALabelThatCountsInAnyFormLooksAsItsOwnTextWould)
{
    const std::vector<std::pair<std::string, std::vector<std::string>>> counts{
        {"width: 300", {"1,234", "1,235", "9,999", "1,000"}},
        {"width: 300", {"1.234.567", "1.234.568", "9.876.543"}},
        {"width: 300", {"12:59", "12:58", "11:11", "10:00"}},
        {"width: 300", {"A1", "A2", "A7", "A4"}},
        {"width: 300", {"5 ", "6 ", "1 "}},
        {"width: 300; horizontalAlignment: Text.AlignLeft", {"41%", "47%", "11%"}},
        {"width: 300; horizontalAlignment: Text.AlignRight; bold: false", {"41%", "47%", "11%"}},
        {"verticalAlignment: Text.AlignTop", {"41%", "47%", "11%", "88%"}},
        {"width: 300", {"\u05e9 50%", "\u05e9 51%", "\u05e9 47%"}},
        {"width: 300", {"5\u0301%", "6\u0301%", "1\u0301%"}},
    };
    for (const int size : {36, 52}) {
        for (const auto& [settings, texts] : counts) {
            const auto show = [&](const std::string& text) {
                return ShowOnBlack("TextLabel { family: 'Quicksand'; color: 'white'; height: 90; size: "
                    + std::to_string(size) + "; " + settings + "; text: '" + text + "' }")
                    .Get<TextLabel>();
            };
            // The label's width and where its characters stand.
            using Places = std::pair<qreal, std::vector<std::optional<QRectF>>>;
            const auto placesOf = [](const TextLabel& label) {
                std::vector<std::optional<QRectF>> boxes;
                for (int i = 0; i < QString::fromStdString(label.Text()).size(); ++i)
                    boxes.push_back(label.CharacterBox(i));
                return Places(label.implicitWidth(), boxes);
            };
            std::vector<QImage> counted;
            std::vector<Places> places;
            const Ref<TextLabel> label = show(texts.front());
            Frames();
            for (const std::string& text : texts) {
                label->SetText(text);
                Frames();
                counted.push_back(Stage::Current().Grab());
                places.push_back(placesOf(*label));
            }
            for (std::size_t i = 0; i < texts.size(); ++i) {
                const Ref<TextLabel> alone = show(texts[i]);
                Frames();
                EXPECT_EQ(Stage::Current().Grab(), counted[i]) << settings << " '" << texts[i] << "' at " << size;
                EXPECT_EQ(placesOf(*alone), places[i]) << settings << " '" << texts[i] << "' at " << size;
            }
        }
    }
}

// The most that any channel of a pixel differs by between two images of one size.
int MostApart(const QImage& one, const QImage& other)
{
    int most = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            most = std::max({most, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
        }
    }
    return most;
}

// A label's letters are put together from their glyphs' coverages: each glyph as Qt's fill of its outline paints it,
// in the label's colour, at the quarter pixel nearest its place, and cut where it leaves the image. Glyphs that share
// pixels add up there as one fill of both does, but for a step of rounding.
TEST_F(PicturesTest, GlyphsArePaintedAsTheFillOfTheirOutlinesAtTheNearestQuarterPixel)
{
    QFont font(QStringLiteral("Quicksand"));
    font.setPixelSize(52);
    font.setWeight(QFont::Bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    QTextLayout layout(QStringLiteral("47%"), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QGlyphRun laidOut = layout.glyphRuns().at(0);
    const QList<quint32> glyphs = laidOut.glyphIndexes();
    ASSERT_EQ(glyphs.size(), 3);

    const QColor color(40, 200, 90, 160);
    const auto fill = [&](const QList<QPointF>& at, const QRect& pixels, qreal scale) {
        QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.translate(-pixels.topLeft());
        painter.scale(scale, scale);
        QPainterPath letters;
        letters.setFillRule(Qt::WindingFill);
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            letters.addPath(GlyphOutline(laidOut.rawFont(), glyphs[i]).translated(at[i]));
        painter.fillPath(letters, color);
        return image;
    };
    const auto paint = [&](const QList<QPointF>& at, const QRect& pixels, qreal scale) {
        QGlyphRun run = laidOut;
        run.setPositions(at);
        return PaintGlyphs({run}, color, pixels, scale);
    };

    struct Case {
        const char* What;
        QList<QPointF> At; // in the runs' units
        QList<QPointF> Nearest; // the same, at the quarter pixels nearest
        QRect Pixels;
        qreal Scale = 1;
    };
    const Case cases[] = {
        {"on quarter pixels", {{3.25, 50.5}, {60, 50.75}, {120.5, 50}}, {{3.25, 50.5}, {60, 50.75}, {120.5, 50}},
            {0, 0, 200, 70}},
        {"between them", {{3.3, 50.4}, {60.13, 50.9}, {120.6, 50.1}}, {{3.25, 50.5}, {60.25, 51}, {120.5, 50}},
            {0, 0, 200, 70}},
        {"scaled, in an image off the origin", {{12.3, 61.1}, {130.9, 60.2}, {250.1, 61.7}},
            {{12.5, 61}, {131, 60}, {250, 61.5}}, {4, 10, 140, 30}, 0.5},
        {"cut at the image's edges", {{-11.2, 40.1}, {70, 44}, {151.9, 60.3}}, {{-11.25, 40}, {70, 44}, {152, 60.25}},
            {0, 0, 170, 50}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(paint(test.At, test.Pixels, test.Scale), fill(test.Nearest, test.Pixels, test.Scale)) << test.What;

    // As the layout sets them, where the glyphs share a column of pixels or two.
    QList<QPointF> together = laidOut.positions();
    for (QPointF& at : together)
        at = QPointF(std::round(at.x() * 4) / 4 + 10, std::round(at.y() * 4) / 4 + 10);
    const QRect pixels(0, 0, 150, 80);
    EXPECT_LE(MostApart(paint(together, pixels, 1), fill(together, pixels, 1)), 1);
}

TEST_F(PicturesTest, ALabelShrinksToFitAndGrowsBack)
{
    const auto label = ShowLabel("width: 300; text: 'Weiterspielen!'");
    EXPECT_LT(label->FittedSize(), 60);
    EXPECT_LE(label->CharacterBox(13)->right(), 301);

    label->SetText(std::string(80, 'W'));
    EXPECT_EQ(label->FittedSize(), 28);
    EXPECT_FALSE(label->CharacterBox(79)) << "elided";

    label->SetText("Go");
    EXPECT_EQ(label->FittedSize(), 60);
}

TEST_F(PicturesTest, AWrappedLabelGrowsUnlessItsHeightIsGiven)
{
    const auto label = ShowLabel("width: 400; wrap: true; text: 'Tap three tiles of a kind to clear them'");
    EXPECT_EQ(label->FittedSize(), 60);
    EXPECT_GT(label->height(), 200);

    label->setHeight(120);
    EXPECT_LT(label->FittedSize(), 60);
    EXPECT_LE(label->CharacterBox(38)->bottom(), 121);
}

TEST_F(PicturesTest, OnlyRichTextHasLinks)
{
    const auto label = ShowLabel("text: 'a <link=https://x.test/?a=b><u>terms</u></link> <3'");
    std::vector<QString> opened;
    QObject::connect(
        label.Get(), &TextLabel::linkActivated, [&](const QString& address) { opened.push_back(address); });
    TapAt(label->CharacterBox(3)->center());

    label->setProperty("rich", true);
    TapAt(label->CharacterBox(0)->center());
    EXPECT_TRUE(opened.empty());
    TapAt(label->CharacterBox(3)->center());
    EXPECT_EQ(opened, std::vector<QString>{"https://x.test/?a=b"});
    EXPECT_TRUE(label->CharacterBox(9));
    EXPECT_FALSE(label->CharacterBox(10));
}

namespace fs = std::filesystem;

std::vector<fs::path> RasterFilesKept()
{
    std::vector<fs::path> files;
    std::error_code none;
    for (const auto& entry : fs::directory_iterator(RasterFiles::Folder(), none))
        files.push_back(entry.path());
    return files;
}

QImage Gradient(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba(x % 256, y % 256, (x + y) % 256, 255));
    }
    return image;
}

// What a hidden root shows once it is active is rasterised ahead, a share of each frame, once for all who ask, and the
// frame that then shows it draws the same picture without rasterising; what stays hidden of its own is left until it
// shows, and what a view puts out in a later frame, while the first are made, is made ahead too. Where nothing is
// spread over frames, the frame that shows it rasterises, as ever.
TEST_F(PicturesTest, WhatAHiddenRootWillShowIsRasterisedAheadAcrossFrames)
{
    std::string labels;
    for (int row = 0; row < 60; ++row)
        labels += "TextLabel { y: " + std::to_string(30 * row) + "; width: 1000; height: 30; family: 'Quicksand'; "
            + "size: 28; color: 'white'; outlineColor: 'blue'; text: 'Row number " + std::to_string(row) + "' }\n";
    const std::string qml = "Item { anchors.fill: parent\n" + labels
        + "Item { visible: false; Picture { width: 100; height: 100; " + Flag + " } } }";
    AddTemplate("Late", "Picture { x: 600; width: 200; height: 200; fit: Picture.Stretch; " + Flag + " }");
    Instantiate(SceneTemplate("Late"), ShowOnBlack(qml));
    Frames();
    const QImage expected = m_Root->window()->grabWindow();
    m_Root.Destroy();

    const auto rastersWhenShown = [&](bool sharesFrames) {
        const SceneObject root = ShowOnBlack(qml);
        root.SetActive(false);
        Frames();
        Stage::Current().Incubator().SetSharesFrames(sharesFrames);
        FrameCosts::Keep(true);
        const auto ahead = RasteriseAhead(root);
        const auto alongside = RasteriseAhead(root);
        EXPECT_EQ(ahead.IsCompleted(), !sharesFrames) << "not before the caller's frame has ended";
        Frames();
        Instantiate(SceneTemplate("Late"), root);
        while (!ahead.IsCompleted() && !alongside.IsCompleted())
            Frames();
        EXPECT_TRUE(ahead.IsCompleted() && alongside.IsCompleted()) << "both see the end in the same frame";
        const auto madeAhead = std::ranges::count_if(
            FrameCosts::Take(), [](const FrameCosts::Cost& cost) { return cost.What.starts_with("raster ahead"); });
        EXPECT_EQ(madeAhead, sharesFrames ? 61 : 0) << "the hidden picture is not made";
        root.SetActive(true);
        Frames();
        EXPECT_EQ(m_Root->window()->grabWindow(), expected);
        const auto costs = FrameCosts::Take();
        FrameCosts::Keep(false);
        m_Root.Destroy();
        return std::ranges::count_if(
            costs, [](const FrameCosts::Cost& cost) { return cost.What.starts_with("raster "); });
    };
    EXPECT_EQ(rastersWhenShown(true), 0);
    EXPECT_EQ(rastersWhenShown(false), 61);
}

// Where frames are shared, a new screen's first rasters are made while the one before it still shows, at the sizes that
// its layouts give once it is in the window (a column that a repeater fills, and a picture as tall as the column), so
// that the frame that shows it only draws them. Until then nothing of it is shown or found.
TEST_F(PicturesTest, ANewScreenShowsRastersMadeAheadAtTheSizesItsLayoutsGive)
{
    // Nothing of one is in the pictures' caches or files when the other shows.
    const auto screen = [](int pictureWidth) {
        return R"(Rectangle { anchors.fill: parent; color: 'black'
            Column { id: rows
                Repeater { model: 12
                    TextLabel { required property int index; objectName: 'row' + index; width: 600; height: 40
                        family: 'Quicksand'; size: 30; color: 'white'; text: 'Row ' + index + ' of )"
            + std::to_string(pictureWidth) + R"(' } } }
            Picture { objectName: 'tall'; x: 700; width: )"
            + std::to_string(pictureWidth) + "; height: rows.height; fit: Picture.Stretch; " + Flag + " } }";
    };
    AddTemplate("Scenes/Before", "Item { objectName: 'before'; anchors.fill: parent }");
    AddTemplate("Scenes/AtOnce", screen(100));
    AddTemplate("Scenes/Ahead", screen(120));
    const auto rastersOf = [](const std::vector<FrameCosts::Cost>& costs, bool ahead) {
        return std::ranges::count_if(costs, [&](const FrameCosts::Cost& cost) {
            return cost.What.starts_with("raster ") && cost.What.starts_with("raster ahead") == ahead;
        });
    };
    for (const bool sharesFrames : {false, true}) {
        Stage::Current().Incubator().SetSharesFrames(false);
        Await(Scenes::Load("Before"));
        Stage::Current().Incubator().SetSharesFrames(sharesFrames);
        FrameCosts::Keep(true);
        const auto loading = Scenes::Load(sharesFrames ? "Ahead" : "AtOnce");
        // Where frames are shared, the old one ends a frame or more before the new one comes, and shows meanwhile.
        for (bool isEnded = false; !loading.IsCompleted(); Frames()) {
            isEnded = isEnded || !Sees("before");
            EXPECT_NE(Sees("before"), isEnded);
            EXPECT_FALSE(Sees("row0"));
        }
        const auto ahead = FrameCosts::Take();
        Stage::Current().Window().grabWindow();
        const auto shown = FrameCosts::Take();
        FrameCosts::Keep(false);
        EXPECT_EQ(Find("tall").Size().height(), 480);
        EXPECT_EQ(rastersOf(ahead, true), sharesFrames ? 13 : 0);
        EXPECT_EQ(rastersOf(shown, false), sharesFrames ? 0 : 13);
    }
    RasterJobs::WaitForAll();
    Frames(2);
}

// Where rasters are made beside the frames, every frame shows what the frame that makes them itself shows: what first
// appears and what changed, in the frame that shows it. Only the remake of an image made at another size on the screen
// waits for the pool, and ends as sharp. Items that go while their rasters are on their way are never called back.
TEST_F(PicturesTest, RastersMadeBesideTheFramesShowWhatTheFrameWouldMake)
{
    const std::string qml = "Item { anchors.fill: parent\n"
                            "Picture { width: 300; height: 200; fit: Picture.Stretch; color: '#80ff00'; "
        + Flag
        + " }\n"
          "Picture { y: 200; width: 300; height: 120; border: 30; radius: 20; "
        + Flag
        + " }\n"
          "Picture { x: 300; width: 200; height: 300; fit: Picture.Cover; grey: true; "
        + Flag
        + " }\n"
          "Picture { x: 500; width: 300; height: 300; fillMethod: Picture.Radial; fillAmount: 0.6; "
          "source: 'emoji:🍓' }\n"
          "TextLabel { objectName: 'title'; y: 340; width: 1000; height: 120; family: 'Quicksand'; "
          "size: 90; color: 'white'; outlineColor: 'blue'; shadowColor: 'navy'; text: 'Journey on' }\n"
          "TextLabel { y: 480; width: 1000; height: 80; family: 'Quicksand'; size: 40; rich: true; "
          "color: 'white'; text: 'A <b>bold</b> 🍓 step' } }";
    const auto frames = [&](bool sharesFrames) {
        std::vector<QImage> shown;
        Stage::Current().Incubator().SetSharesFrames(sharesFrames);
        const SceneObject root = ShowOnBlack(qml);
        shown.push_back(m_Root->window()->grabWindow());
        root.Find("title").Get<TextLabel>()->SetText("Another way");
        shown.push_back(m_Root->window()->grabWindow());
        root->setScale(1.5);
        m_Root->window()->grabWindow();
        for (int i = 0; i < 3; ++i) {
            RasterJobs::WaitForAll();
            Frames();
        }
        shown.push_back(m_Root->window()->grabWindow());
        m_Root.Destroy();
        return shown;
    };
    const auto made = frames(false);
    const auto beside = frames(true);
    ASSERT_EQ(made.size(), beside.size());
    for (std::size_t i = 0; i < made.size(); ++i)
        EXPECT_EQ(made[i], beside[i]) << "frame " << i;

    // Gone before the pool has made their rasters.
    for (int i = 0; i < 5; ++i) {
        ShowOnBlack(qml);
        m_Root.Destroy();
    }
    RasterJobs::WaitForAll();
    Frames(2);
}

// A wait for the pool with a deadline ends at the deadline while a job is on its way, and as soon as none is.
TEST_F(PicturesTest, AWaitForThePoolEndsByItsDeadline)
{
    std::promise<void> release;
    const auto job = RasterJobs::Start([held = release.get_future().share()] { held.wait(); });
    EXPECT_FALSE(RasterJobs::WaitForAllUntil(std::chrono::steady_clock::now() + std::chrono::milliseconds(20)));
    EXPECT_FALSE(job->IsDone());
    release.set_value();
    EXPECT_TRUE(RasterJobs::WaitForAllUntil(std::chrono::steady_clock::now() + std::chrono::seconds(30)));
    EXPECT_TRUE(job->IsDone());
}

// Keeps the pool's threads on jobs of its own while it lives, so that what is queued meanwhile is still on its way when
// the frame looks. Its jobs come first in the queue: on a machine that runs a new job at once, as a single processor
// does, a small raster would otherwise be made before its own frame draws.
class HeldPool {
public:
    HeldPool()
    {
        for (int thread = 0; thread < 2; ++thread)
            RasterJobs::Start([held = m_Held] { held.wait(); });
    }
    HeldPool(const HeldPool&) = delete;
    HeldPool& operator=(const HeldPool&) = delete;
    ~HeldPool()
    {
        m_Release.set_value();
        RasterJobs::WaitForAll();
    }

private:
    std::promise<void> m_Release;
    std::shared_future<void> m_Held = m_Release.get_future().share();
};

// Where rasters are made beside the frames, an empty bar's is made there while it shows nothing, and the frame in which
// it first fills takes it as it is; one still on its way then is made by that frame.
TEST_F(PicturesTest, AnEmptyBarsRasterIsMadeBesideTheFrames)
{
    Stage::Current().Incubator().SetSharesFrames(true);
    const ScopeGuard unshared([] { Stage::Current().Incubator().SetSharesFrames(false); });
    const auto bar = [&] {
        return ShowOnBlack(
            "Picture { width: 400; height: 100; border: 20; fillMethod: Picture.Grow; fillAmount: 0; " + Flag + " }")
            .Get<Picture>();
    };
    Stage& stage = Stage::Current();
    {
        const HeldPool held;
        const Ref<Picture> waiting = bar();
        stage.DrawChanges();
        EXPECT_TRUE(waiting->IsRasterOnItsWay()) << "left to the pool";
        EXPECT_EQ(ColorAt({4, 50}), Qt::black);
        waiting->SetFillAmount(0.5);
        Frames();
        EXPECT_EQ(ColorAt({4, 50}), Qt::red);
    }
    m_Root.Destroy();
    PictureProvider::ForgetUnused();
    const Ref<Picture> made = bar();
    stage.DrawChanges();
    RasterJobs::WaitForAll();
    Frames();
    EXPECT_FALSE(made->IsRasterOnItsWay());
    FrameCosts::Keep(true);
    const ScopeGuard stopKeeping([] { FrameCosts::Keep(false); });
    made->SetFillAmount(0.5);
    Frames();
    EXPECT_EQ(ColorAt({4, 50}), Qt::red);
    EXPECT_EQ(
        std::ranges::count_if(FrameCosts::Take(), [](const auto& cost) { return cost.What.starts_with("raster"); }), 0);
}

// While a drawing's size is animated, its document follows the size at every frame. Where rasters are made beside the
// frames, each frame shows the last raster stretched while the next is made, as a size in motion shows a picture; once
// it holds still it is drawn sharp, as the frame that makes it itself draws it.
TEST_F(PicturesTest, ADrawingWhoseSizeIsAnimatedIsStretchedUntilItHoldsStill)
{
    const std::string edged = R"(Picture { width: 400; height: 200; drawsElements: true; function elements() {
        return `<rect width='20' height='${height}' fill='red'/>`
            + `<rect x='20' width='${width - 20}' height='${height}' fill='#fff'/>` } })";
    const auto edgeAt = [&](bool sharesFrames) {
        Stage::Current().Incubator().SetSharesFrames(sharesFrames);
        const SceneObject drawing = ShowOnBlack(edged);
        std::vector<QColor> seen;
        {
            // What the pool makes may come in any frame of the real clock; here it comes once the size holds still.
            const HeldPool held;
            for (const int width : {500, 750}) {
                drawing->setWidth(width);
                Frames();
                seen.push_back(ColorAt({24, 100}));
            }
        }
        Frames(3);
        seen.push_back(ColorAt({24, 100}));
        m_Root.Destroy();
        Stage::Current().Incubator().SetSharesFrames(false);
        return seen;
    };
    // The first change is made in its frame; the next shows the raster of 500 units stretched to 750. (First, as the
    // other run leaves its rasters to be found.)
    EXPECT_EQ(edgeAt(true), (std::vector<QColor>{Qt::white, Qt::red, Qt::white}));
    EXPECT_EQ(edgeAt(false), (std::vector<QColor>{Qt::white, Qt::white, Qt::white}));
}

// A large drawing made beside the frames is drawn in bands beside each other: the picture is that of one paint, with no
// seam between them.
TEST_F(PicturesTest, ALargeDrawingIsThePictureOfOnePaint)
{
    const QString document = QString::fromUtf8(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 300 400"><defs>)svg"
        R"svg(<radialGradient id="g" gradientUnits="userSpaceOnUse" cx="150" cy="200" r="170">)svg"
        R"svg(<stop offset="0" )svg"
        R"svg(stop-color="#fc0"/><stop offset="1" stop-color="#f30" stop-opacity="0.4"/>)svg"
        R"svg(</radialGradient></defs><rect width="300" height="400" fill="#123"/>)svg"
        R"svg(<circle cx="150" cy="200" r="170" fill="url(#g)"/><path d="M0 0 L300 133.3 L0 266.7 )svg"
        R"svg(Z" fill="#fff" fill-opacity="0.5" transform="rotate(7 150 200)"/></svg>)svg");
    for (const QSize pixels : {QSize(301, 401), QSize(640, 853)}) {
        QSvgRenderer renderer(document.toUtf8());
        QImage expected(pixels, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        QPainter painter(&expected);
        renderer.render(&painter, QRectF(QPointF(), pixels));
        painter.end();
        const PictureProvider::Request request = PictureProvider::Ask(document, pixels);
        QImage made;
        const auto job = RasterJobs::Start([&] { made = request.Make(); });
        RasterJobs::WaitForAll();
        EXPECT_EQ(made, expected) << pixels.height();
    }
}

class RasterFilesTest : public PicturesTest {};

TEST_F(RasterFilesTest, ARasterComesBackOnlyWholeAndFromTheSamePicture)
{
    const QImage image = Gradient(300, 200);
    const auto write = [&] {
        RasterFiles::Write("Valley 300x200", "stamp 1", image);
        const auto files = RasterFilesKept();
        EXPECT_EQ(files.size(), 1);
        return files.empty() ? fs::path() : files.front();
    };
    write();
    EXPECT_EQ(RasterFiles::Read("Valley 300x200", "stamp 1"), image);
    EXPECT_TRUE(RasterFiles::Read("Valley 301x200", "stamp 1").isNull());

    const auto damages = std::vector<std::pair<std::string, std::function<void(const fs::path&)>>>{
        {"the picture changed", [](const fs::path&) {}},
        {"a pixel changed",
            [](const fs::path& file) {
                QFile raster(QString::fromStdString(file.string()));
                ASSERT_TRUE(raster.open(QIODevice::ReadWrite));
                raster.seek(raster.size() / 2);
                raster.write("\x01\x02");
            }},
        {"cut short", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) - 4); }},
        {"cut in its header", [](const fs::path& file) { fs::resize_file(file, 12); }},
        {"a longer file", [](const fs::path& file) { std::ofstream(file, std::ios::app) << "more"; }},
    };
    for (const auto& [damage, make] : damages) {
        make(write());
        const QByteArray stamp = damage == "the picture changed" ? "stamp 2" : "stamp 1";
        EXPECT_TRUE(RasterFiles::Read("Valley 300x200", stamp).isNull()) << damage;
        EXPECT_TRUE(RasterFilesKept().empty()) << damage << ": made again next time";
    }
}

// What the build drew for a new player's first screens is read where the player's folder has none, checked as the
// player's own, and never removed: a stale or damaged one is drawn again into the player's folder.
TEST_F(RasterFilesTest, TheBuildsRastersAreReadWhereThePlayersFolderHasNone)
{
    const QImage image = Gradient(300, 200);
    RasterFiles::Write("Shipped meadow 300x200", "stamp 1", image);
    ASSERT_EQ(RasterFilesKept().size(), 1);
    const fs::path kept = RasterFilesKept().front();
    const fs::path shipped = RasterFiles::ShippedFolder() / kept.filename();
    fs::create_directories(shipped.parent_path());
    const ScopeGuard removed([&] { fs::remove(shipped); });
    fs::rename(kept, shipped);

    EXPECT_EQ(RasterFiles::Read("Shipped meadow 300x200", "stamp 1"), image);
    EXPECT_TRUE(RasterFiles::Read("Shipped meadow 300x200", "stamp 2").isNull()) << "the picture changed";
    fs::resize_file(shipped, fs::file_size(shipped) - 4);
    EXPECT_TRUE(RasterFiles::Read("Shipped meadow 300x200", "stamp 1").isNull()) << "cut short";
    EXPECT_TRUE(fs::exists(shipped));

    const QImage drawn = Gradient(300, 200).mirrored();
    RasterFiles::Write("Shipped meadow 300x200", "stamp 1", drawn);
    EXPECT_EQ(RasterFiles::Read("Shipped meadow 300x200", "stamp 1"), drawn) << "the player's own comes first";
}

TEST_F(RasterFilesTest, TheFolderKeepsTheMostRecentlyUsedWithinItsBound)
{
    const QImage image = Gradient(1024, 1024); // 4 MB
    RasterFiles::Write("first", "stamp", image);
    const fs::path first = RasterFilesKept().at(0);
    const auto longAgo = fs::last_write_time(first) - std::chrono::hours(24);
    fs::last_write_time(first, longAgo);
    ASSERT_FALSE(RasterFiles::Read("first", "stamp").isNull());
    EXPECT_GT(fs::last_write_time(first), longAgo + std::chrono::hours(1)) << "used just now";
    fs::last_write_time(first, longAgo);

    const int count = static_cast<int>(RasterFiles::MaxFolderBytes / image.sizeInBytes()) + 2;
    for (int index = 0; index < count; ++index)
        RasterFiles::Write(QString::number(index), "stamp", image);
    std::uintmax_t bytes = 0;
    for (const fs::path& file : RasterFilesKept())
        bytes += fs::file_size(file);
    EXPECT_LE(bytes, static_cast<std::uintmax_t>(RasterFiles::MaxFolderBytes));
    EXPECT_TRUE(RasterFiles::Read("first", "stamp").isNull());
    EXPECT_EQ(RasterFiles::Read(QString::number(count - 1), "stamp"), image);
}

// The folder is listed beside the game as its first raster of the run is written; one that an earlier run left over
// its bound is trimmed there, the oldest first, and what this run wrote stays.
TEST_F(RasterFilesTest, AFolderLeftOverItsBoundIsTrimmedOnceTheRunWritesARaster)
{
    fs::create_directories(RasterFiles::Folder());
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(24);
    const int earlier = static_cast<int>(RasterFiles::MaxFolderBytes / (4 << 20)) + 2;
    for (int index = 0; index < earlier; ++index) {
        const fs::path file = RasterFiles::Folder() / ("earlier" + std::to_string(index) + ".raster");
        std::ofstream{file};
        fs::resize_file(file, 4 << 20);
        fs::last_write_time(file, longAgo + std::chrono::minutes(index));
    }
    const auto folderBytes = [] {
        std::uintmax_t bytes = 0;
        for (const fs::path& file : RasterFilesKept())
            bytes += fs::file_size(file);
        return bytes;
    };
    ASSERT_GT(folderBytes(), static_cast<std::uintmax_t>(RasterFiles::MaxFolderBytes));

    const QImage image = Gradient(300, 200);
    RasterFiles::Write("fresh", "stamp", image);
    PumpUntil([&] { return folderBytes() <= static_cast<std::uintmax_t>(RasterFiles::MaxFolderBytes); },
        [] { QThread::msleep(5); });
    EXPECT_EQ(RasterFiles::Read("fresh", "stamp"), image);
    EXPECT_FALSE(fs::exists(RasterFiles::Folder() / "earlier0.raster")) << "the oldest goes first";
    EXPECT_TRUE(fs::exists(RasterFiles::Folder() / ("earlier" + std::to_string(earlier - 1) + ".raster")));
}

// Read instead of drawn at the next start: a raster of a picture file or of a template's own drawing. A tiny one draws
// faster than it reads, and one that passes through an animation is not kept at all.
TEST_F(RasterFilesTest, RastersThatAreWorthItAreKeptOnDisk)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath("sun.svg");
    const QByteArray document = R"(<svg viewBox="0 0 10 10"><circle cx="5" cy="5" r="5" fill="#fc0"/></svg>)";
    {
        QFile svg(file);
        ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
        svg.write(document);
    }
    PictureProvider::Get(file, {16, 16});
    PictureProvider::Get(file, {400, 400}, {}, PictureProvider::Keep::No);
    EXPECT_TRUE(RasterFilesKept().empty());

    const long long written = RasterFiles::Written();
    const QImage drawn = PictureProvider::Get(file, {400, 300}, {}, PictureProvider::Keep::Yes, {50, 0, 300, 300});
    EXPECT_EQ(drawn.size(), QSize(300, 300));
    EXPECT_EQ(drawn.pixelColor(150, 150), QColor("#fc0"));
    EXPECT_EQ(RasterFilesKept().size(), 1);
    PictureProvider::Get(QString::fromUtf8(document), {64, 64});
    EXPECT_EQ(RasterFilesKept().size(), 2);
    EXPECT_EQ(RasterFiles::Written(), written + 2) << "each written once";
    // A tinted one keeps its plain picture too.
    PictureProvider::Get(file, {48, 48}, {QColor("#808080")});
    EXPECT_EQ(RasterFilesKept().size(), 4);
    EXPECT_EQ(RasterFiles::Written(), written + 4);

    // Under the names that earlier runs wrote them.
    const QByteArray stamp = RasterFiles::StampOf(file);
    PictureProvider::Get(file, {40, 32}, {QColor(0x12, 0x34, 0x56, 0x07), true});
    for (const QString& identity : {file + " 400x300 50,0 300x300 ffffffff", file + " 48x48 0,0 48x48 ff808080",
             file + " 48x48 0,0 48x48 ffffffff", file + " 40x32 0,0 40x32 07123456 grey"})
        EXPECT_FALSE(RasterFiles::Read(identity, stamp).isNull()) << identity.toStdString();
}

// An emoji's bitmap, which is read from its font and trimmed, comes back from its file at the next start.
TEST_F(RasterFilesTest, AnEmojiIsReadFromItsFontOnce)
{
    // One that no other test shows, whose size the process would know already.
    const QString kiwi = QString::fromUtf8("emoji:🥝");
    const QImage read = PictureProvider::Get(kiwi, PictureProvider::NaturalSize(kiwi).toSize());
    ASSERT_FALSE(read.isNull());
    ASSERT_EQ(RasterFilesKept().size(), 1);
    EXPECT_EQ(RasterFiles::Read(QString::fromUtf8("emoji 🥝"), Fonts::EmojiFontStamp()), read);
    EXPECT_TRUE(RasterFiles::Read(QString::fromUtf8("emoji 🥝"), "another font").isNull());
}

// A large title is outlined once and read back after, as on the next start; another look is another raster.
TEST_F(RasterFilesTest, ALargeLabelIsOutlinedOnceForEachLook)
{
    const auto show = [&](const std::string& color) {
        ShowOnBlack("TextLabel { family: 'Quicksand'; size: 200; text: 'Wayfarer'; outlineColor: 'blue'; color: '"
            + color + "' }");
        return m_Root->window()->grabWindow();
    };
    const auto fileNumber = [] {
        struct stat status{};
        return ::stat(RasterFilesKept().at(0).c_str(), &status) == 0 ? status.st_ino : 0;
    };
    const QImage drawn = show("white");
    ASSERT_EQ(RasterFilesKept().size(), 1);
    const auto written = fileNumber();
    EXPECT_EQ(show("white"), drawn);
    EXPECT_EQ(RasterFilesKept().size(), 1);
    EXPECT_EQ(fileNumber(), written) << "read, not written again";
    EXPECT_NE(show("yellow"), drawn);
    EXPECT_EQ(RasterFilesKept().size(), 2);
}

// A small label is read back at the next start as it first showed, a button's word as the same countdown's first
// second; once its text has changed, only a large one is worth a file.
TEST_F(RasterFilesTest, ASmallLabelIsKeptAsItFirstShowed)
{
    Ref<TextLabel> label = ShowLabel("text: '3'");
    const QImage first = m_Root->window()->grabWindow();
    ASSERT_EQ(RasterFilesKept().size(), 1);
    for (const char* second : {"2", "1"}) {
        label->SetText(QString::fromLatin1(second));
        EXPECT_NE(m_Root->window()->grabWindow(), first);
    }
    EXPECT_EQ(RasterFilesKept().size(), 1) << "a countdown writes no file a second";

    ShowLabel("text: '3'");
    EXPECT_EQ(m_Root->window()->grabWindow(), first) << "read back";
    EXPECT_EQ(RasterFilesKept().size(), 1);
}

// A rectangle of one colour drawn by a node of Qt's own.
class QtBox : public QQuickItem {
public:
    explicit QtBox(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

private:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override
    {
        auto* box = node ? static_cast<QSGRectangleNode*>(node) : window()->createRectangleNode();
        box->setRect(boundingRect());
        box->setColor(Qt::red);
        return box;
    }
};

// A window on the screen sends the display only what its frame painted: the window's colour where something over it
// changed, as where a node of Qt's own moved off it, and not where nothing did, though one of the game's nodes paints a
// little of what covers it.
TEST_F(PicturesTest, AWindowSendsItsColourWhereItWasPaintedAgain)
{
    QQuickWindow window;
    if (window.rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
        GTEST_SKIP() << "drawn by a graphics card";
    window.setColor(Qt::black);
    window.resize(100, 100);
    SendOnlyWhatIsPainted(window);
    QRegion sent;
    int frames = 0;
    QObject::connect(
        &window, &QQuickWindow::afterRendering, &window,
        [&] {
            sent = SentToTheDisplay(window);
            ++frames;
        },
        Qt::DirectConnection);
    // Qt's own node, drawn before the first of the game's, a see-through shade over the lower half.
    auto* box = new QtBox(window.contentItem());
    box->setSize({20, 20});
    box->setPosition({10, 10});
    auto* shade = new Shade(window.contentItem());
    shade->setPosition({0, 50});
    shade->setSize({100, 50});
    shade->SetColor(QColor(0, 0, 255, 128));
    const auto frame = [&] {
        const int before = frames;
        for (int tries = 0; tries < 2000 && frames == before; ++tries) {
            QCoreApplication::processEvents();
            QThread::msleep(1);
        }
        ASSERT_GT(frames, before);
    };
    window.show();
    frame();

    // With the shade, so that one of the game's nodes paints.
    box->setX(50);
    shade->SetColor(QColor(0, 255, 0, 128));
    frame();
    EXPECT_TRUE(sent.contains(QPoint(15, 15))) << "where the box was, on the window's colour";
    EXPECT_TRUE(sent.contains(QPoint(55, 15)));

    // Under the shade, which draws only there.
    box->setY(60);
    frame();
    EXPECT_TRUE(sent.contains(QPoint(55, 15)));
    EXPECT_TRUE(sent.contains(QPoint(55, 65)));
    EXPECT_FALSE(sent.contains(QPoint(90, 95))) << "the shade's corner, which did not change";
}

// Whether a region covers another, which decides whether what a node paints is added to what a frame sends the display:
// across the gaps between a region's bands and between the rectangles of a band, and where bands of different widths
// meet.
TEST(SoftwarePaintingTest, ARegionCoversAnotherOnlyWhereItHasEveryPixelOfIt)
{
    const QRegion bands = QRegion(0, 0, 10, 10) + QRegion(0, 20, 10, 10);
    const QRegion sideBySide = QRegion(0, 0, 10, 10) + QRegion(20, 0, 10, 10);
    const QRegion stair = QRegion(0, 0, 20, 10) + QRegion(0, 10, 10, 10);
    struct Case {
        QRegion Region;
        QRegion Part;
        bool IsCovered;
    };
    const Case cases[] = {
        {bands, QRect(2, 2, 5, 5), true},
        {bands, QRect(0, 0, 10, 10), true},
        {bands, QRect(2, 5, 5, 20), false}, // across the lines between the bands
        {bands, QRect(2, 9, 5, 2), false},
        {sideBySide, QRect(22, 2, 5, 5), true},
        {sideBySide, QRect(5, 2, 20, 5), false}, // across the columns between the two
        {sideBySide, QRegion(1, 1, 2, 2) + QRegion(21, 1, 2, 2), true},
        {sideBySide, QRegion(1, 1, 2, 2) + QRegion(12, 1, 2, 2), false},
        {stair, QRect(0, 0, 10, 20), true},
        {stair, QRect(0, 8, 10, 4), true},
        {stair, QRect(0, 8, 11, 4), false}, // wider than the lower band
        {stair, QRect(0, 5, 10, 20), false}, // below the region
        {stair, QRegion(), true},
        {QRegion(), QRect(0, 0, 1, 1), false},
    };
    for (std::size_t index = 0; index < std::size(cases); ++index)
        EXPECT_EQ(Covers(cases[index].Region, cases[index].Part), cases[index].IsCovered) << "case " << index;
}

// Premultiplied pixels of every kind, opaque, clear and between, next to each other; `next` gives the numbers.
template <typename Next>
QImage PixelsOfEveryKind(QSize size, Next& next)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const std::uint32_t kind = next() % 4;
            const int alpha = kind == 0 ? 255 : kind == 1 ? 0 : static_cast<int>(next() % 256);
            image.setPixel(x, y,
                qPremultiply(qRgba(static_cast<int>(next() % 256), static_cast<int>(next() % 256),
                    static_cast<int>(next() % 256), alpha)));
        }
    }
    return image;
}

TEST(SoftwarePaintingTest, ABlendWrittenStraightIntoThePixelsIsThePaintersOwn)
{
    // Pixels of every kind over a window of either format.
    std::uint32_t seed = 7;
    const auto next = [&] { return seed = seed * 1664525 + 1013904223; };
    const QImage source = PixelsOfEveryKind(QSize(37, 9), next);
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        QImage under(50, 20, format);
        for (int y = 0; y < under.height(); ++y) {
            for (int x = 0; x < under.width(); ++x)
                under.setPixel(x, y, qRgb(static_cast<int>(next() % 256), static_cast<int>(next() % 256), x * 5));
        }
        for (const qreal opacity : {1.0, 0.999, 0.7, 0.5, 1 / 3.0, 0.01, 0.0}) {
            // A part of the source, over a part of the window that cuts it on three sides.
            const QRect from(1, 1, 35, 8);
            const QPoint corner(3, 5);
            const QRect part(5, 6, 40, 6);
            QImage painted = under.copy();
            {
                QPainter painter(&painted);
                painter.setClipRect(part);
                painter.setOpacity(opacity);
                painter.drawImage(corner, source, from);
            }
            QImage blended = under.copy();
            {
                QPainter painter(&blended);
                const QImage* pixels = StraightPixels(painter);
                ASSERT_TRUE(pixels);
                BlendOver(*pixels, source, from, corner, part, opacity);
            }
            EXPECT_EQ(blended, painted) << format << " at " << opacity;
        }
    }
}

// A picture whose middle is opaque has that middle copied and only the rest blended, wherever the part that it paints
// cuts the middle, meets it, holds it or misses it: the same pixels as the painter's blend of the whole.
TEST(SoftwarePaintingTest, APictureCopiedOverItsOpaqueMiddleIsThePaintersBlend)
{
    std::uint32_t seed = 5;
    const auto next = [&] { return seed = seed * 1664525 + 1013904223; };
    QImage source = PixelsOfEveryKind(QSize(40, 30), next);
    const QRect opaque(8, 6, 24, 18);
    for (int y = opaque.top(); y <= opaque.bottom(); ++y) {
        for (int x = opaque.left(); x <= opaque.right(); ++x)
            source.setPixel(x, y, qRgb(static_cast<int>(next() % 256), static_cast<int>(next() % 256), x * 7));
    }
    const QPoint corner(7, 4);
    const QRect parts[] = {
        {0, 0, 60, 40}, // all of it
        {20, 15, 10, 8}, // inside the middle
        {10, 7, 12, 9}, // across its top left corner
        {30, 20, 20, 15}, // across its bottom right corner
        {0, 18, 60, 3}, // across the whole picture, through the middle
        {25, 0, 3, 40}, // down through it
        {7, 4, 6, 30}, // beside it, on the picture
        {-5, -5, 30, 20}, // out of the window too
    };
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        QImage under(60, 40, format);
        for (int y = 0; y < under.height(); ++y) {
            for (int x = 0; x < under.width(); ++x)
                under.setPixel(x, y, qRgb(static_cast<int>(next() % 256), x * 4, static_cast<int>(next() % 256)));
        }
        for (const QRect& part : parts) {
            QImage painted = under.copy();
            {
                QPainter painter(&painted);
                painter.setClipRect(part);
                painter.drawImage(corner, source);
            }
            QImage copied = under.copy();
            {
                QPainter painter(&copied);
                const QImage* pixels = StraightPixels(painter);
                ASSERT_TRUE(pixels);
                CopyOverOpaque(*pixels, source, corner, opaque, part);
            }
            EXPECT_EQ(copied, painted) << format << " in " << part.x() << "," << part.y() << " " << part.width() << "x"
                                       << part.height();
        }
    }
}

TEST(SoftwarePaintingTest, AStretchedPictureBlendedStraightIntoThePixelsLooksAsThePainterDrawsIt)
{
    // Pixels of every kind next to each other, so that each sample between them shows how it is counted.
    std::uint32_t seed = 11;
    const auto next = [&] { return seed = seed * 1664525 + 1013904223; };
    const QImage source = PixelsOfEveryKind(QSize(41, 23), next);
    struct Case {
        QTransform Transform; // from the picture's units to the window's pixels
        QRectF Area;
        QRect Part;
        qreal Opacity = 1;
    };
    const Case cases[] = {
        {QTransform::fromScale(0.5, 0.5), QRectF(21.3, 13.7, 70, 38), QRect(0, 0, 80, 60)},
        {QTransform::fromScale(0.5, 0.5), QRectF(21.3, 13.7, 41, 23), QRect(0, 0, 80, 60)},
        {QTransform(0.47, 0, 0, 0.47, 3.25, 7.8), QRectF(0, 0, 88, 50), QRect(5, 9, 30, 17), 0.7},
        {QTransform(0.38, 0, 0, 0.41, -6.6, -2.1), QRectF(0, 0, 88, 50), QRect(0, 0, 80, 60)},
        {QTransform(1.33, 0, 0, 1.2, 10.5, 2.5), QRectF(-4, -1, 41, 23), QRect(12, 4, 50, 51), 0.999},
        {QTransform(3.1, 0, 0, 2.6, -30, -9), QRectF(0, 0, 41, 23), QRect(0, 0, 80, 60), 0.33},
        // Wider than the pieces that are sampled at a time.
        {QTransform(7.45, 0, 0, 1.9, 1.2, 3.3), QRectF(0, 0, 41, 23), QRect(0, 0, 320, 60)},
    };
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        QImage under(320, 60, format);
        for (int y = 0; y < under.height(); ++y) {
            for (int x = 0; x < under.width(); ++x)
                under.setPixel(x, y, qRgb(static_cast<int>(next() % 256), static_cast<int>(next() % 256), x % 256));
        }
        for (const Case& test : cases) {
            QImage painted = under.copy();
            {
                QPainter painter(&painted);
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
                painter.setClipRect(test.Part);
                painter.setOpacity(test.Opacity);
                painter.setTransform(test.Transform);
                painter.drawImage(test.Area, source);
            }
            QImage blended = under.copy();
            {
                QPainter painter(&blended);
                const QImage* pixels = StraightPixels(painter);
                ASSERT_TRUE(pixels);
                ASSERT_TRUE(ScaleOver(*pixels, source, test.Transform, test.Area, test.Part, test.Opacity));
            }
            EXPECT_EQ(blended, painted) << format << " through " << test.Transform.m11() << " at " << test.Opacity;
        }
    }
    // Shrunk to less than half across, the painter samples otherwise, and draws it itself.
    QImage window(80, 60, QImage::Format_ARGB32_Premultiplied);
    EXPECT_FALSE(ScaleOver(window, source, QTransform::fromScale(0.4, 0.5), QRectF(0, 0, 41, 23), window.rect(), 1));
    // So is one shrunk to nearly nothing, whose step no int holds.
    for (const qreal across : {1e-6, 1e-9})
        EXPECT_FALSE(
            ScaleOver(window, source, QTransform::fromScale(across, 0.5), QRectF(0, 0, 41, 23), window.rect(), 1));
}

} // namespace
} // namespace Testing
