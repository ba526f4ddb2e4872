/*
 * Drives the custom buttons through a live scene with taps, presses and stepped time, and checks
 * what reaches their subscribers and graphics. The click tests share one counter, which Count
 * hooks to the event under test, so the expected totals run on through a test. The colour test
 * reads the tint back from the graphics themselves.
 */
#include "game/features/common/custombutton/ButtonSpamFree.h"
#include "support/SceneTest.h"

#include <QQuickItem>

namespace Testing {
namespace {

using namespace Features::CustomButton;

class CustomButtonTest : public SceneTest {
protected:
    void Count(Event<>& clicks)
    {
        clicks.Subscribe(this, [this] { ++m_Clicks; });
    }

    int m_Clicks = 0;
};

TEST_F(CustomButtonTest, ASpamFreeButtonRestsAfterEachClickAndAPlainOneDoesNot)
{
    const SceneObject object = Show("TextButton { objectName: 'go'; spamFree: true }");
    const auto button = object.Require<ButtonSpamFree>();
    Count(button->OnClick);
    Tap("go");
    Advance(0.2);
    Tap("go");
    // The direct call is held back by the same rest as the tap, so 0.2 s after the first click the
    // count is still 1.
    button->InvokeSelfWithoutVisuals();
    EXPECT_EQ(m_Clicks, 1);
    // 0.2 + 0.35 puts the next call 0.55 s after the counted click, by when the rest must be over.
    Advance(0.35);
    button->InvokeSelfWithoutVisuals();
    EXPECT_EQ(m_Clicks, 2);

    Advance(0.6);
    object->setProperty("spamFree", false);
    Tap("go");
    Tap("go");
    EXPECT_EQ(m_Clicks, 4);
}

TEST_F(CustomButtonTest, OnlyTheFirstOfQuickClicksIsPassedOn)
{
    const SceneObject object =
        Show("TextButton { id: go; objectName: 'go'; ButtonWithoutMultiClick { button: go; timeClickBlocker: 1 } }");
    Count(object.Require<ButtonWithoutMultiClick>()->ClickEvent);
    Tap("go");
    Tap("go");
    EXPECT_EQ(m_Clicks, 1);
    Advance(1);
    Tap("go");
    EXPECT_EQ(m_Clicks, 2);
}

TEST_F(CustomButtonTest, EveryGraphicFadesToTheStatesColourInRealTime)
{
    const SceneObject object = Show(R"(Item {
        width: 200; height: 200
        ButtonWithMultipleImages { pressedColor: "#80ff0000" }
        ButtonWithMultipleImagesContainer { graphics: [plate, icon] }
        Rectangle { id: plate; color: "blue" }
        Picture { id: icon }
    })");
    const auto expectColor = [&](const QColor& color) {
        for (const SceneObject& graphic : object.Children())
            EXPECT_EQ(graphic->property("color").value<QColor>().rgba(), color.rgba());
    };
    expectColor(Qt::white);
    // Scaled time stands still from here, so the default 0.1 s fade can end within 0.2 s only if
    // it runs on real time.
    Time::SetScale(0);
    Press({100, 100});
    Advance(0.2);
    // Qt reads "#80ff0000" with alpha first: 0x80 is an alpha of 128, followed by pure red.
    expectColor(QColor(255, 0, 0, 128));
    object.Require<Button>()->SetInteractable(false);
    Advance(0.2);
    expectColor(QColor(200, 200, 200, 128));
    Release({100, 100});
}

} // namespace
} // namespace Testing
