#include "engine/core/Resources.h"
#include "engine/scene/Toggle.h"
#include "engine/scene/pictures/PictureProvider.h"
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
