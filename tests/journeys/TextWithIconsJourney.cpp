/*
 * Checks how a label's text with bracketed markers turns into plain text with icons laid over it.
 * SetUp makes a fresh label, Write sends text through the system and waits, and the tests then
 * compare the shown text, the number of icons and their world positions.
 */
#include "engine/scene/Assets.h"
#include "engine/scene/pictures/Picture.h"
#include "engine/scene/pictures/TextLabel.h"
#include "game/features/board/textwithicons/ITextWithIconsSystem.h"
#include "support/Journey.h"

namespace Testing {
namespace {

// A label laid over the first level, so that the faces and rewards are the game's own.
class TextWithIconsJourney : public Journey {
protected:
    void SetUp() override
    {
        Start();
        Until("backgroundMeadow");
        m_Label = Instantiate("Kit/Label").Get<TextLabel>();
        m_Label->setSize({900, 200});
    }

    void Write(std::string text)
    {
        Await(Resolve<Features::TextWithIcons::ITextWithIconsSystem>().SetTextWithIcons(m_Label, std::move(text)));
        Frames(2);
    }

    // A label without an icon container counts as having no icons.
    std::vector<SceneObject> Icons() const
    {
        const SceneObject icons = SceneObject(m_Label.Get()).Find("inlineIcons");
        return icons ? icons.Children() : std::vector<SceneObject>();
    }

    // World coordinates, because the icons and the characters are placed under different parents.
    // The character must have a box, or value() throws.
    QPointF CentreOf(int character) const
    {
        return SceneObject(m_Label.Get()).ToWorld(m_Label->CharacterBox(character).value().center());
    }

    Ref<TextLabel> m_Label;
};

TEST_F(TextWithIconsJourney, MarkersBecomeSpacesWithIcons)
{
    struct Case {
        std::string Text;
        std::string Shown;
        std::size_t Icons;
    };
    // A marker with a known key leaves one space, so the spaces around it make three. Lower-case
    // keys, markers without Graphic and unclosed brackets stay as text. An unknown graphic still
    // leaves its space but gets no icon.
    const Case cases[] = {
        {"Match [Graphic=12] tiles", "Match   tiles", 1},
        {"No markers", "No markers", 0},
        {"a] [Scale=2] [graphic=1] [open [Graphic=1]", "a] [Scale=2] [graphic=1] [open  ", 1},
        {"[Graphic=1]x[Graphic=1]", " x ", 1},
        {"[Graphic=98765][Graphic=1]", "  ", 1},
        {"[Graphic=1][Graphic=NoSuchReward][Graphic=2]", "   ", 1},
    };
    for (const auto& [text, shown, icons] : cases) {
        Write(text);
        EXPECT_EQ(m_Label->Text(), shown);
        EXPECT_EQ(Icons().size(), icons) << text;
    }

    // A repeated key or empty parts throw and leave the label as it was, with the three spaces of
    // the last case.
    EXPECT_THROW(Write("[Graphic=1,Graphic=2]"), ArgumentException);
    EXPECT_THROW(Write("[a,,]"), ArgumentException);
    EXPECT_EQ(m_Label->Text(), "   ");
}

TEST_F(TextWithIconsJourney, IconsSitOnTheirSpaces)
{
    // The markers become characters 5 and 11, with ä and ü counting as one each. The unreadable
    // XOffset acts as 0, and "10=3" is read as 10.
    Write("Räum [ Graphic = 1, Scale=0.5, XOffset=abc ] für [Graphic=Coins,XOffset=4,YOffset=10=3]");
    // Narrowed after the icons were made, so they have to follow the new layout.
    m_Label->setWidth(700);

    const auto icons = Icons();
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0]->scale(), 0.5);
    EXPECT_EQ(icons[0].WorldPosition(), CentreOf(5));
    EXPECT_EQ(icons[1].WorldPosition(), CentreOf(11) + QPointF(4, 10));
    EXPECT_EQ(icons[0].GetAllInChildren<Picture>().back()->Source(), "emoji:🍓");
}

} // namespace
} // namespace Testing
