/*
 * Builds small QML scenes and taps or moves their objects to check the popup buttons, the
 * navigation buttons, the scale fitters and the spot follower. Each test binds the services its
 * components need before it shows the scene, since the components work through the container.
 * Popups and screens come from templates registered by name, and the tests wait for objects to
 * appear or go before they check the result.
 */
#include "engine/device/LinkOpener.h"
#include "engine/scene/Scenes.h"
#include "kestrel/platform/navigator/NavigatorSystem.h"
#include "kestrel/platform/popupmanager/PopupManager.h"
#include "kestrel/platform/spotsystem/SpotSystem.h"
#include "kestrel/template/ui/SpotPositionSetter.h"
#include "support/SceneTest.h"

#include <QQuickItem>

namespace Testing {
namespace {

using namespace Kestrel::Platform;
using Kestrel::Template::UI::SpotPositionSetter;
using UiComponentsTest = SceneTest;

// Walks from a plain button to a popup, from there to a nested one, and back by one step.
TEST_F(UiComponentsTest, ButtonsShowNestAndClosePopups)
{
    m_Container.Bind<PopupManager::IPopupManager>().To<PopupManager::PopupManager>();
    auto& popups = m_Container.Resolve<PopupManager::IPopupManager>();
    popups.AddLayer("Game", 100);
    AddTemplate("Outer", R"(PopupFrame {
        objectName: "outer"
        TextButton { objectName: "more"; ShowNestedPopupButton { popupName: "Inner"; showParams: ({PopupLayer: "Game"}) } }
    })");
    AddTemplate(
        "Inner", R"(PopupFrame { objectName: "inner"; TextButton { objectName: "done"; ClosePopupButton {} } })");
    Show(R"(Column {
        TextButton { objectName: "stray"; ClosePopupButton {} }
        TextButton {
            objectName: "open"
            ShowPopupButton { popupName: "Outer"; showParams: ({PopupLayer: "Game", ViewLoadType: "Silent"}) }
        }
    })");

    // "stray" lies in no popup, so its tap has nothing to close, and the two taps after it must
    // still work.
    for (const auto* button : {"stray", "open", "more"})
        Tap(button);
    Until("inner");
    // Just the popup opened by ShowNestedPopupButton has a parent, the one that holds the button.
    EXPECT_FALSE(popups.ShowPopup("Outer", {"Game"})->Parent());
    EXPECT_EQ(popups.ShowPopup("Inner", {"Game"})->Parent()->Name(), "Outer");
    Tap("done");
    UntilGone("inner");
    // Closing the nested popup must leave the one below it open.
    EXPECT_TRUE(Sees("outer"));
}

TEST_F(UiComponentsTest, ButtonsNavigateThereAndBackAndOpenAddresses)
{
    auto& navigator = m_Container.Create<Navigator::NavigatorSystem>(Navigator::NavigationConfig{"Start", "Start"});
    m_Container.Bind<Navigator::INavigator>().FromReference(navigator);
    AddTemplate(
        "Scenes/Home", R"(Item { TextButton { objectName: "go"; NavigatorButton { navigationPath: "Away" } } })");
    AddTemplate("Scenes/Away", R"(Column {
        NavigatorPreviousNameHolder { id: holder }
        TextButton { objectName: "help"; UrlButton { url: "https://example.com/help" } }
        TextButton { objectName: "back"; NavigatorGoToPreviousButton { previousNameHolder: holder } }
    })");
    for (const auto* screen : {"Home", "Away"})
        navigator.AddConfig({screen, screen, {}, LoadType::Silent, LoadType::Silent});
    navigator.Navigate("Home");

    // "help" is tapped while Away is shown; it opens an address and must not disturb the way back.
    for (const auto* button : {"go", "help", "back"})
        Tap(button);
    Until("go");
    // Going back is a navigation too, so Home now names Away as the screen the player came from.
    EXPECT_EQ(navigator.CurrentState()->Params().Get<std::string>("PreviousScene"), "Away");
    EXPECT_EQ(LinkOpener::Current().LastOpened(), "https://example.com/help");
}

TEST_F(UiComponentsTest, FittersScaleToTheParent)
{
    // Against 540 by 1280 this parent gives 1080 / 540 = 2 across and 1920 / 1280 = 1.5 down, so
    // FitParent takes 1.5 and FillParent 2. With sizeMult 2 the second result counts as reached
    // and the scale stays 1.
    const SceneObject parent = Show("Item { width: 1080; height: 1920 }");
    // For sizeDelta 540 by 540 the ratios are 2 and about 3.56, so the fit is 2. That is 0.5 over
    // the maximum, and the width becomes 540 * 1.5 = 810 with or without the constraints; they
    // decide just whether the scale is held at 1.5.
    const auto* const constrained = R"(UiContentScaleSizeFitterWithConstraints {
        fitterType: "FitParent"; sizeDelta: Qt.size(540, 540); minScaleConstraint: 0.5; maxScaleConstraint: 1.5; )";
    const struct {
        std::string Fitter;
        double Scale;
        double Width;
    } cases[] = {
        {"UiContentScaleSizeFitter { fitterType: 'FitParent' }", 1.5, 540},
        {"UiContentScaleSizeFitter { fitterType: 'FillParent' }", 2, 540},
        {"UiContentScaleSizeFitter { fitterType: 'FillParent'; sizeMult: 2 }", 1, 540},
        {constrained + std::string("useConstraints: true }"), 1.5, 810},
        {constrained + std::string("useConstraints: false }"), 2, 810},
    };
    for (const auto& [fitter, scale, width] : cases) {
        const SceneObject content = Show("Item { width: 540; height: 1280; " + fitter + " }", parent);
        EXPECT_EQ(content->scale(), scale) << fitter;
        EXPECT_EQ(content->width(), width) << fitter;
    }
}

TEST_F(UiComponentsTest, AnObjectTakesItsSpotsPlaceFromItsSecondActivation)
{
    m_Container.Bind<SignalBus>().ToSelf();
    auto& spots = m_Container.Create<SpotSystem::SpotSystem>(Logger());
    spots.Init();
    m_Container.Bind<SpotSystem::ISpotSystem>().FromReference(spots);
    const SceneObject spot = Show(R"(Item { x: 300; y: 400; rotation: 30; Spot { spotName: "Coins" } })");
    const SceneObject pinned = Show(R"(Item { SpotPositionSetter { spotName: "Coins" } })");
    const SceneObject following =
        Show(R"(Item { SpotPositionSetter { spotName: "Coins"; updatePositionEveryFrame: true } })");
    // The first activation does not move the object, although the spot is already there.
    EXPECT_EQ(pinned.WorldPosition(), QPointF(0, 0));

    // The second activation must come before the spot moves: it pins the object at x 300, while
    // the one that updates every frame goes on to 500.
    pinned.SetActive(false);
    pinned.SetActive(true);
    spot->setX(500);
    Frames();
    // A name without a spot leaves the object where it was.
    pinned.Require<SpotPositionSetter>()->SetSpotName("Missing");
    EXPECT_EQ(pinned.WorldPosition(), QPointF(300, 400));
    EXPECT_EQ(pinned->rotation(), 30);
    EXPECT_EQ(following.WorldPosition(), QPointF(500, 400));

    // Once the spot is gone, the follower keeps the last place it took.
    spot.Destroy();
    Frames(2);
    EXPECT_EQ(following.WorldPosition(), QPointF(500, 400));
}

} // namespace
} // namespace Testing
