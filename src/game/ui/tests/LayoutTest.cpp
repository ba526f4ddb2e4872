/*
 * Checks where a CustomLayoutGroup puts its items, how a rebuild type decides between a jump and a
 * flight, and that an object sized to the canvas follows it. The fixture shows a shelf of two rows
 * with two places each; the layout cases add items, rebuild and compare positions.
 */
#include "game/ui/CustomLayoutGroup.h"
#include "support/SceneTest.h"

#include <QSizeF>

namespace Testing {
namespace {

using Game::UI::CustomLayoutGroup;
using enum Game::UI::CustomLayoutGroupItemRebuildTypes;

class LayoutTest : public SceneTest {
protected:
    SceneObject Add(CustomLayoutGroup::RebuildType type, int row)
    {
        const SceneObject item = SceneObject::Create("item");
        item.SetSize({100, 100});
        // No place in the rows is here, so an item that a rebuild leaves alone can be told by its
        // position.
        item.SetPosition({900, 900});
        m_Group->AddNewItem(item, type, row);
        return item;
    }

    SceneObject m_Shelf = Show(R"(Item {
        id: shelf
        CustomLayoutGroup { rowGroups: [top, bottom]; visibleContainer: shelf; maxInRow: 2; flyAnimTime: 1 }
        Column { Row { id: top }  Row { id: bottom; objectName: "bottom" } }
    })");
    // Has to stay below m_Shelf: members are initialised in the order of declaration, and this one
    // is looked up in the shelf.
    Ref<CustomLayoutGroup> m_Group = m_Shelf.Require<CustomLayoutGroup>();
};

TEST_F(LayoutTest, RowsFillInOrderUnlessNamedAndHideWhenEmpty)
{
    EXPECT_FALSE(Sees("bottom"));
    const std::vector items{Add(None, 1), Add(None, -1), Add(None, 7), Add(None, -1), Add(None, -1)};
    m_Group->Rebuild(Immediately);
    // Item 0 gets the row it names. Items 1 and 2, with -1 and a row that doesn't exist, fill the
    // top row, and item 3 takes the last place below. Item 4 finds both rows full and stays put.
    const QPointF places[] = {{0, 100}, {0, 0}, {100, 0}, {100, 100}, {900, 900}};
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i].Position(), places[i]) << i;

    m_Group->RemoveItem(items[0]);
    m_Group->Rebuild(None);
    EXPECT_EQ(items[3].Position(), QPointF(0, 100));
    m_Group->RemoveItem(items[3]);
    EXPECT_FALSE(m_Shelf.Find("bottom").IsActive());
    EXPECT_TRUE(items[3].IsDestroyed());
}

TEST_F(LayoutTest, AnItemsOwnTypeBeatsTheRebuilds)
{
    const SceneObject flying = Add(None, 0);
    const SceneObject snapping = Add(Animated, 0);
    m_Group->UpdateItemRebuildType(snapping, Immediately);
    m_Group->Rebuild(Animated);
    EXPECT_EQ(snapping.Position(), QPointF(100, 0));
    Advance(0.5);
    // Half-way through the flight a quarter of the 900 is left, which is 225; a flight of even
    // speed would be at 450.
    EXPECT_NEAR(flying.Position().x(), 225, 0.1);
    m_Group->Rebuild(Immediately);
    StepFrames();
    EXPECT_EQ(flying.Position(), QPointF(0, 0));
}

TEST_F(LayoutTest, AnObjectFollowsTheCanvasSize)
{
    const SceneObject backdrop = Show("Item { UIObjectSizeToCanvasSize {} }", m_Shelf);
    EXPECT_EQ(backdrop.Size(), QSizeF(1080, 1920));
    Resize(960, 960);
    EXPECT_EQ(backdrop.Size(), QSizeF(1920, 1920));
}

} // namespace
} // namespace Testing
