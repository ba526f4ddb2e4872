#include "engine/core/Resources.h"
#include "engine/scene/Toggle.h"
#include "engine/scene/pictures/PictureProvider.h"
#include "game/kit/PopupFade.h"
#include "support/SceneTest.h"

#include <QQmlComponent>
#include <QQuickWindow>
#include <QSvgRenderer>

namespace Testing {
namespace {

using KitTest = SceneTest;

TEST_F(KitTest, ButtonsAndTogglesAnswerTaps)
{
    Show("Column { TextButton { text: 'Play' } Toggle { objectName: 'music' } }");
    const auto button = Find("Play").GetInParents<Button>();
    int clicks = 0;
    button->OnClick.Subscribe(this, [&] { ++clicks; });
    std::vector<bool> values;
    Find("music").Require<Toggle>()->OnValueChanged.Subscribe(this, [&](bool isOn) { values.push_back(isOn); });

    Tap("Play");
    button->SetInteractable(false);
    TapAt(Find("Play").WorldPosition());
    Tap("music");
    Tap("music");

    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(values, (std::vector{true, false}));
}

TEST_F(KitTest, TheGalleryShowsEveryControl)
{
    const SceneObject gallery = Instantiate("Kit/Gallery/Gallery");
    Frames(2);
    EXPECT_FALSE(gallery->window()->grabWindow().isNull());
    EXPECT_TRUE(Sees("Watch an ad"));
}

// Where nothing moves a tile's face on its own, the face is drawn into the tile's picture: the same pixels, as the tile
// fades to its covered colour or is given another face too.
TEST_F(KitTest, ATileThatDrawsItsFaceLooksAsItsTwoPictures)
{
    const auto shown = [&](const std::string& settings, bool drawsFace) {
        return Show("Rectangle { anchors.fill: parent; color: 'black'; Tile { x: 100; y: 200; " + settings
            + "; drawsFace: " + (drawsFace ? "true" : "false") + " } }")
            .Children()
            .at(0);
    };
    const auto grab = [](const SceneObject& tile) { return tile->window()->grabWindow(); };
    // Each shown over the one before.
    for (const std::string settings :
        {"face: 'emoji:🍓'", "face: 'emoji:🦊'; covered: true", "face: 'Star'; body: 'Gold'",
            "face: 'emoji:🍋'; width: 280; height: 160", "face: 'emoji:🦋'; width: 77"}) {
        const QImage drawnIn = grab(shown(settings, true));
        EXPECT_EQ(drawnIn, grab(shown(settings, false))) << settings;
    }

    const SceneObject tile = shown("face: 'emoji:🍓'", true);
    tile->setProperty("face", "emoji:🐼");
    tile->setProperty("covered", true);
    Frames();
    const QImage changed = grab(tile);
    EXPECT_EQ(changed, grab(shown("face: 'emoji:🐼'; covered: true", false)));
}

// A popup's face over what lies under it, and its way in.
constexpr std::string_view FadingPopup = R"(Item {
        anchors.fill: parent
        Rectangle { objectName: "under"; anchors.fill: parent; color: "#2040c0" }
        Item {
            anchors.fill: parent
            Item {
                id: face
                objectName: "face"
                anchors.fill: parent
                Rectangle { anchors.fill: parent; color: "#e08020" }
                Rectangle { x: 100; y: 100; width: 200; height: 200; color: "#20c040" }
            }
            PopupFade { objectName: "fade"; z: 1; anchors.fill: parent; face: face }
        }
    })";

// A popup that comes in under a still picture: what lay under it as it first showed is laid over it, ever fainter, the
// face itself at full opacity, and nothing of the picture is left once it is in.
TEST_F(KitTest, APopupThatComesInUnderAStillPictureBlendsItOverItsFace)
{
    const SceneObject scene = Show(FadingPopup);
    auto* fade = Find("fade").Get<Game::Wayfarer::Kit::PopupFade>().Get();
    QQuickItem* face = Find("face").Item();
    QQuickItem* level = fade->Level();
    const auto pixelsAt = [&](qreal opacity) {
        level->setOpacity(opacity);
        Frames();
        const QImage shown = scene->window()->grabWindow();
        const qreal ratio = shown.width() / scene->width();
        return std::pair{shown.pixelColor(QPoint(20, 20) * ratio), shown.pixelColor(QPoint(200, 200) * ratio)};
    };
    const auto near = [](const QColor& shown, const QColor& expected) {
        return std::abs(shown.red() - expected.red()) <= 1 && std::abs(shown.green() - expected.green()) <= 1
            && std::abs(shown.blue() - expected.blue()) <= 1;
    };
    const auto mix = [](const QColor& over, const QColor& under, qreal share) {
        return QColor::fromRgbF(over.redF() * share + under.redF() * (1 - share),
            over.greenF() * share + under.greenF() * (1 - share), over.blueF() * share + under.blueF() * (1 - share));
    };
    const QColor blue("#2040c0"), orange("#e08020"), green("#20c040");

    fade->HoldUnder();
    auto [wall, card] = pixelsAt(0);
    EXPECT_EQ(wall, blue);
    EXPECT_EQ(card, blue);
    std::tie(wall, card) = pixelsAt(0.25);
    EXPECT_EQ(face->opacity(), 1);
    EXPECT_TRUE(near(wall, mix(orange, blue, 0.25))) << wall.name().toStdString();
    // Not the card blended over a blended wall, as a popup fading by its own opacity shows.
    EXPECT_TRUE(near(card, mix(green, blue, 0.25))) << card.name().toStdString();
    std::tie(wall, card) = pixelsAt(1);
    EXPECT_EQ(wall, orange);
    EXPECT_EQ(card, green);
}

// Where no frame is drawn while the popup comes in, its face fades by its own opacity, and shows at full once it is in.
TEST_F(KitTest, APopupThatComesInWhereNoFrameIsDrawnFadesByItsOpacity)
{
    const SceneObject scene = Show(FadingPopup);
    auto* fade = Find("fade").Get<Game::Wayfarer::Kit::PopupFade>().Get();
    QQuickItem* face = Find("face").Item();
    fade->Level()->setOpacity(0);
    fade->HoldUnder();
    for (const qreal level : {0.3, 0.7, 1.0}) {
        Frames();
        fade->Level()->setOpacity(level);
        EXPECT_EQ(face->opacity(), level);
    }
    const QImage shown = scene->window()->grabWindow();
    EXPECT_EQ(shown.pixelColor(20, 20), QColor("#e08020"));
}

// Qt only warns about SVG that it does not understand, and leaves that shape out. The size is read without Qt.
TEST_F(KitTest, EveryShippedDrawingIsReadWithoutAWarningAndMeasuredAsQtWould)
{
    int count = 0;
    for (const std::string& path : Resources::List("")) {
        if (!path.ends_with(".svg"))
            continue;
        const QString key = QString::fromStdString(path);
        EXPECT_FALSE(PictureProvider::Get(key, {16, 16}).isNull()) << path;
        const QSvgRenderer parsed(QString::fromStdString(*Resources::Locate(path)));
        EXPECT_EQ(PictureProvider::NaturalSize(key), parsed.viewBoxF().size()) << path;
        ++count;
    }
    EXPECT_GT(count, 80);
}

// Qt is told of a class or control only once a template names it, so one that a template names where the game does
// not look for names would fail to compile.
TEST_F(KitTest, EveryShippedTemplateCompiles)
{
    int count = 0;
    for (const std::string& path : Resources::List("")) {
        if (!path.ends_with(".qml"))
            continue;
        const QQmlComponent* compiled = Stage::Current().CompileTemplate(path.substr(0, path.size() - 4));
        ASSERT_TRUE(compiled) << path;
        EXPECT_FALSE(compiled->isError()) << path << ": " << compiled->errorString().toStdString();
        ++count;
    }
    EXPECT_GT(count, 500);
}

} // namespace
} // namespace Testing
