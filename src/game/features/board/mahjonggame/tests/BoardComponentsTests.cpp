/*
 * Small scenes are built from QML text, the board's view components are driven through their C++
 * methods, and the resulting colour, opacity, scale or place is read back from the items. Show
 * makes the scene, and Wait or Frames lets time pass so that fades, clips and followers can act
 * before the checks. The colour tests call Refresh after the set of pictures changes and before
 * they expect SetColor to reach it.
 */
#include "game/features/board/mahjonggame/views/DominoAnimations.h"
#include "game/features/board/mahjonggame/views/MahjongGameDominoImagesView.h"
#include "support/SceneTest.h"

namespace Features::MahjongGame {
namespace {

using BoardComponents = Testing::SceneTest;

TEST_F(BoardComponents, AnOpenBoxKeepsItsColourUntilItCloses)
{
    const SceneObject tile = Show(R"(Item {
        MahjongGameDominoImagesView {}
        Picture { objectName: "body" }
        Picture { objectName: "lid"; BoxTileImagesLockColorView { color: "yellow" } }
    })");
    const auto images = tile.Require<MahjongGameDominoImagesView>();
    const auto lock = tile.GetInChildren<BoxTileImagesLockColorView>();
    const auto colorOf = [&](std::string_view name) { return tile.Find(name).Require<Picture>()->Color(); };
    images->Refresh();

    // While the lock ignores colours, gray reaches the body but not the lid. StopIgnore then gives
    // the lid the gray it missed, with no second SetColor.
    lock->StartIgnore();
    images->SetColor(Qt::gray);
    EXPECT_EQ(colorOf("body"), Qt::gray);
    EXPECT_EQ(colorOf("lid"), Qt::yellow);
    lock->StopIgnore();
    EXPECT_EQ(colorOf("lid"), Qt::gray);

    // A tile that is freed while it dims must not go on dimming.
    images->FadeColor(Qt::black, 0.3f, Ease::Linear);
    // A third of the linear fade has run, so the body is already darker than gray. The later wait
    // of 0.5 s outlasts the 0.2 s left, so a fade that survived SetColor would end in black.
    Wait(0.1);
    EXPECT_LT(colorOf("body").red(), QColor(Qt::gray).red());
    images->SetColor(Qt::white);
    Wait(0.5);
    EXPECT_EQ(colorOf("body"), Qt::white);
}

TEST_F(BoardComponents, APictureLaidOverATileOrPutInPlaceOfAnotherTakesItsColour)
{
    const SceneObject tile = Show(R"(Item {
        MahjongGameDominoImagesView {}
        Picture { objectName: "body" }
    })");
    const auto images = tile.Require<MahjongGameDominoImagesView>();
    images->Refresh();

    const SceneObject overlay = Show("Picture {}", tile);
    images->Refresh();
    images->SetColor(Qt::gray);
    EXPECT_EQ(overlay.Require<Picture>()->Color(), Qt::gray);

    // Made where the last one was, as like as it, and likely at its address.
    overlay.Destroy();
    Frames();
    const SceneObject next = Show("Picture {}", tile);
    images->Refresh();
    images->SetColor(Qt::darkGray);
    EXPECT_EQ(next.Require<Picture>()->Color(), Qt::darkGray);
    // The body must still follow after a picture has been destroyed and another has come in its
    // place.
    EXPECT_EQ(tile.Find("body").Require<Picture>()->Color(), Qt::darkGray);
}

TEST_F(BoardComponents, AFacesAnimationsPlayTheClipsOfItsOwnAnimator)
{
    const SceneObject face = Show("DominoFace {}");
    // A name that matches no animation plays nothing, and the checks after it then fail.
    const auto play = [&](std::string_view name) {
        for (const auto& animation : face.GetAll<DominoTriggerAnimation>()) {
            if (animation->AnimationType() == name)
                animation->Play({});
        }
    };
    QQuickItem& item = *face.Item();

    // "Ghost" fades from 0.6 and shrinks; "Win" grows, rises and shrinks to nothing.
    play("Ghost");
    Wait(0.1);
    EXPECT_GT(item.opacity(), 0.1);
    EXPECT_LT(item.opacity(), 0.5);
    EXPECT_LT(item.scale(), 1);
    Wait(0.3);
    EXPECT_EQ(item.opacity(), 0);

    // Ghost left the item invisible, so its opacity is put back by hand; the scale stays as Ghost
    // left it.
    item.setOpacity(1);
    play("Win");
    Wait(0.1);
    EXPECT_GT(item.scale(), 1.1);
    Wait(0.3);
    EXPECT_EQ(item.scale(), 0);
}

TEST_F(BoardComponents, FollowersKeepUpWithTheirTargets)
{
    Show(R"(Item {
        Item { id: source; objectName: "source"; width: 100; height: 100 }
        Item {
            objectName: "adapted"
            RectSizeAdaptor {
                source: source; anchorSourceSize: Qt.size(100, 100)
                anchorTargetPosition: Qt.point(10, 20); anchorTargetSize: Qt.size(50, 40)
            }
        }
        Item { objectName: "glued"; width: 10; height: 10; MahjongGameHandAutoPosition { target: source } }
    })");
    // The source grows from 100 by 100 to 200 by 50, factors of 2 and 0.5. The adapted rectangle
    // goes from (10, 20) to (20, 10) and from 50 by 40 to 100 by 20, and (100, 25) is the middle
    // of the new source.
    Find("source").SetSize({200, 50});
    Frames();

    EXPECT_EQ(Find("adapted").WorldRect(), QRectF(20, 10, 100, 20));
    EXPECT_EQ(Find("glued").WorldPosition(), QPointF(100, 25));
}

} // namespace
} // namespace Features::MahjongGame
