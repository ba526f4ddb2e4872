/*
 * Builds small QML templates in memory, steps a real stage frame by frame and checks what the
 * scene layer did: the order of component lifecycle steps, when items are deleted, how scenes
 * replace each other, and how presses, layouts, drawing and script garbage behave. Probe
 * components write lines such as "a enable" into a diary that the fixture binds into its
 * container, and taking those lines empties the diary, so an expectation covers what happened
 * since the last take. Templates must be added before they are instantiated by key, and frames
 * must be stepped before deferred work such as destruction can be seen. Many tests switch the
 * stage's incubator to sharing frames, where making, ending, showing and deleting are spread over
 * several frames instead of happening together. Handles and guarded pointers are kept across those
 * frames to tell an object that has ended from an item that has really been deleted.
 */
#include "engine/core/ScopeGuard.h"
#include "engine/core/Time.h"
#include "engine/scene/FrameCosts.h"
#include "engine/scene/Group.h"
#include "engine/scene/Incubation.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Pointer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Stage.h"
#include "engine/scene/tests/Probes.h"
#include "support/SceneTest.h"

#include <QImage>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtTest/qtesttouch.h>

#include <chrono>

namespace Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Probes find the diary through the container, so an instance made with another container, or
// below a screen that installs its own diary, leaves nothing in this one. Several tests rely on
// that to tell which container served a component.
class SceneLayerTest : public SceneTest {
protected:
    // The body runs once m_Diary is constructed, although the member is declared further down, so
    // the bound reference points at a live object.
    SceneLayerTest() { m_Container.Bind<Diary>().FromReference(m_Diary); }

    // Keeps the order of the handles it is given, which lets ElementsAre check sibling and root
    // order as well as membership.
    static std::vector<std::string> Names(const std::vector<SceneObject>& objects)
    {
        std::vector<std::string> names;
        for (const SceneObject& object : objects)
            names.push_back(object.Name());
        return names;
    }

    // Joins the marks with nothing between them, so "12" stands for two components in the order
    // they were found. The marks compared this way must be one character long to stay
    // distinguishable.
    static std::string Marks(const std::vector<Ref<IMarked>>& found)
    {
        std::string marks;
        for (const auto& marked : found)
            marks += marked->Mark();
        return marks;
    }

    Diary m_Diary;
};

// Follows two probes, one on a visible root and one on a hidden child, to separate being created
// from being enabled and started. A component starts on its first frame as an enabled one, not
// when it is made.
TEST_F(SceneLayerTest, ComponentsLiveInOrderAndOnlyWhileActive)
{
    AddTemplate("Pair", R"(Item {
        UpdatingProbe { mark: "a" }
        Item { objectName: "child"; visible: false; Probe { mark: "b" } }
    })");
    // The child is hidden, so its probe is created along with the root's but gets no enable line.
    // Creation runs through the whole template before anything is enabled, which is why "b create"
    // precedes "a enable".
    const SceneObject root = Instantiate("Pair");
    EXPECT_THAT(m_Diary.Take(), ElementsAre("a construct", "a create", "b create", "a enable"));
    // The first frame gives a its start and one update, the second frame the other update. b stays
    // silent, as it is still hidden.
    Frames(2);
    EXPECT_THAT(m_Diary.Take(), ElementsAre("a start", "a update", "a update"));

    root.SetActive(false);
    // Under an inactive root this sets the child's own flag and nothing more: IsActiveSelf turns
    // true while IsActive stays false, and b is not enabled until the root returns.
    root.Find("child").SetActive(true);
    Frames();
    EXPECT_THAT(m_Diary.Take(), ElementsAre("a disable"));
    EXPECT_TRUE(root.Find("child").IsActiveSelf());
    EXPECT_FALSE(root.Find("child").IsActive());

    root.SetActive(true);
    // Disabled again before a frame has run, a gets neither an update nor a second start, having
    // started earlier. b has its first enabled frame here and so starts now.
    root.Get<Probe>()->SetEnabled(false);
    Frames();
    EXPECT_THAT(m_Diary.Take(), ElementsAre("a enable", "b enable", "a disable", "b start"));
}

TEST_F(SceneLayerTest, WhatIsShownLaterIsMadeAsItIsFirstSetActiveInItsPlaceAndKept)
{
    // The holder keeps its content unmade until it is first set active. The content reads
    // root.width, an id from the surrounding template, so late creation has to keep the context it
    // was written in.
    const SceneObject root = Show(R"(Item {
        id: root
        width: 300
        ShownLater { objectName: "early"; Item { objectName: "first"; x: 10; width: root.width / 2; Probe { mark: "a" } } }
        ShownLater { objectName: "never"; Item { objectName: "second"; Probe { mark: "b" } } }
    })");
    m_Diary.Take();
    EXPECT_FALSE(root.Find("first"));

    const SceneObject early = root.Find("early");
    early.SetActive(false);
    EXPECT_FALSE(root.Find("first")) << "hiding makes nothing";
    early.SetActive(true);
    const SceneObject first = root.Find("first");
    ASSERT_TRUE(first);
    EXPECT_THAT(m_Diary.Take(), ElementsAre("a create", "a enable")) << "its components live as any template's do";
    // Half of the root's width of 300, which shows that the binding found the root through its id.
    EXPECT_EQ(first.Item()->width(), 150) << "it reads the ids of its template";
    EXPECT_EQ(first.Item()->mapToItem(root.Item(), QPointF()).x(), 10) << "it stands where it would without the holder";

    early.SetActive(false);
    early.SetActive(true);
    EXPECT_EQ(root.Find("first").Item(), first.Item()) << "made once";
    EXPECT_FALSE(root.Find("second"));
}

// Between Destroy and the end of the frame an object is marked as destroyed but its handles still
// work. After the frame the handles read as empty, the flow is canceled and using the handles
// throws.
TEST_F(SceneLayerTest, DestructionWaitsForTheEndOfTheFrameAndEndsFlowsAndHandles)
{
    const SceneObject root = Show(R"(Item {
        Item { objectName: "child"; Probe { mark: "a" } }
        Item { visible: false; Probe { mark: "hidden" } }
    })");
    const Ref<IMarked> marked = root.GetInChildren<IMarked>();
    // The flow is bound to the probe and leaves a guard behind that writes a line when it ends.
    // Nothing else finishes it, so its cancellation can only come from the object's destruction.
    const Task<> flow = marked.As<Probe>()->WaitForever();
    m_Diary.Take();

    root.Destroy();
    EXPECT_TRUE(marked);
    EXPECT_TRUE(root.Find("child").IsDestroyed());
    Frames();

    // The hidden probe was never enabled and therefore gets no disable line. The guard runs after
    // the components have been destroyed, yet it can still read the name "child", so the item
    // itself must be there until the guards are through.
    EXPECT_THAT(m_Diary.Take(), ElementsAre("a disable", "a destroy", "hidden destroy", "a guard on child"));
    EXPECT_TRUE(flow.IsCanceled());
    EXPECT_FALSE(root);
    EXPECT_FALSE(marked);
    EXPECT_THROW(marked->Mark(), InvalidOperationException);
    EXPECT_THROW(root.SetActive(true), InvalidOperationException);
    // Destroying what is already gone does nothing, unlike SetActive, which throws on the same
    // empty handle.
    EXPECT_NO_THROW(root.Destroy());
}

// Separates the two halves of a shared-frame destruction: components, guards and handles end in
// the first frame, while the items leave the window then and are deleted in the next.
TEST_F(SceneLayerTest, WhereFramesAreSharedTheItemsOfWhatIsDestroyedAreDeletedOnALaterFrameUnseen)
{
    Stage::Current().Incubator().SetSharesFrames(true);
    const char* follower = "Item { width: parent.width; Item { height: parent.parent.height } }";
    const SceneObject home = Show(R"(Item { Item { objectName: "returned"; Probe { mark: "returned" } } })");
    const SceneObject root = Show(R"(Item {
        objectName: "closing"
        Item { objectName: "shelf" }
        Item { objectName: "child"; Probe { mark: "a" } }
    })");
    // The nested followers read the width and height of their parents. Were a parent taken away
    // while such a binding was still live, it would log a problem, which the check of the log at
    // the end would catch.
    Show(follower, Show(follower, root));
    const SceneObject returned = home.Find("returned");
    const SceneObject child = root.Find("child");
    // The action runs as the flow's guard when child is destroyed. It moves the guest out of the
    // closing object in time, so the guest must not be ended before the guards have run.
    child.Require<Probe>()->WaitForever([=] { returned.SetParent(home); });
    returned.SetParent(root.Find("shelf"));
    const Ref<IMarked> marked = child.Get<IMarked>();
    const QPointer<QQuickItem> item = child.Item();
    m_Diary.Take();

    root.Destroy();
    Frames();
    // No line names the returned probe: it was moved home before the destruction reached the shelf
    // it stood on.
    EXPECT_THAT(m_Diary.Take(), ElementsAre("a disable", "a destroy", "a guard on child"));
    EXPECT_FALSE(root) << "its handles read as gone at once";
    EXPECT_FALSE(child);
    EXPECT_FALSE(marked);
    EXPECT_FALSE(Sees("closing"));
    EXPECT_THAT(FindAll("child"), IsEmpty());
    EXPECT_EQ(returned.Parent(), home) << "a guest handed back lives on";
    ASSERT_TRUE(item) << "its items wait a frame";
    // The item still exists, but out of the window it can be neither drawn nor hit during the
    // frame it waits.
    EXPECT_EQ(item->window(), nullptr);

    Frames();
    EXPECT_FALSE(item);
    EXPECT_THAT(m_Diary.Take(), IsEmpty());
    EXPECT_THAT(m_Log.Problems(), IsEmpty());

    // What waits when the stage ends goes with it.
    home.Destroy();
    // Runs a single frame after the destruction, so that home's items are still waiting for their
    // deletion when the test ends.
    Frames();
}

// A frame that has run long leaves the deletion of what earlier frames destroyed to a later one, but only for so many
// frames in a row: it still comes while every frame runs long.
TEST_F(SceneLayerTest, WhereFramesAreSharedAFrameThatRanLongDefersTheDeletionOfWhatWasDestroyedForAFewFramesAtMost)
{
    Stage::Current().Incubator().SetSharesFrames(true);
    const SceneObject root = Show("Item { Item { objectName: \"child\" } }");
    const QPointer<QQuickItem> item = root.Find("child").Item();
    // Captured by reference below, so that the same subscription can later stop making frames long
    // without being removed.
    bool isLong = true;
    const auto spinner = std::make_unique<Owner>();
    Runtime::Current().OnUpdate.Subscribe(spinner.get(), [&isLong] {
        // Spins in the update step for a millisecond more than the limit, measured on the steady
        // clock. Each frame then counts as long whatever the speed of the machine.
        const auto until = std::chrono::steady_clock::now()
            + std::chrono::duration<double, std::milli>(Stage::LongFrameMilliseconds + 1);
        while (isLong && std::chrono::steady_clock::now() < until) {
        }
    });
    const SceneObject other = Show("Item {}");

    root.Destroy();
    // With a limit of n, the first frame ends the object, frames 2 to n + 1 put its deletion off,
    // and frame n + 2 deletes it. The item must therefore survive n + 1 frames and be gone after
    // one more.
    Frames(1 + Stage::MostDeferredDeletions);
    EXPECT_TRUE(item) << "each of those frames ran long";
    Frames();
    EXPECT_FALSE(item) << "deleted once as many frames in a row have waited";

    // Frames that run long again wait again, and a short one deletes.
    const QPointer<QQuickItem> next = Show("Item {}", other).Item();
    SceneObject(next.data()).Destroy();
    // One frame that ends the object and two that put the deletion off, which holds as long as the
    // limit is at least two. It also shows that the count of deferrals began afresh after the
    // earlier deletion.
    Frames(3);
    EXPECT_TRUE(next);
    isLong = false;
    Until([&] { return !next; });
    EXPECT_THAT(m_Log.Problems(), IsEmpty());
}

// Records the order of real deletions through Qt's destroyed signal. The rows were instantiated
// separately inside the screen, so they can go one by one before the screen does, while their
// bindings still have a parent to read.
TEST_F(SceneLayerTest, WhereFramesAreSharedTheInstancesInADestroyedObjectAreDeletedInnermostFirst)
{
    // Each row reads its list, and the list its rows, as a screen's items do.
    AddTemplate("Row", R"(Item {
        width: parent.width; height: 10
        Item { objectName: "cell"; width: parent.parent.width / 2; height: parent.height; Probe { mark: "row" } }
    })");
    Stage::Current().Incubator().SetSharesFrames(true);
    // The list's height follows its children and the rows' widths follow the list, so an
    // unsuitable order of deletion would set off bindings against items that are already half
    // gone.
    const SceneObject screen =
        Show(R"(Item { width: 300; Column { objectName: "list"; width: parent.width; height: childrenRect.height } })");
    std::vector<std::string> deleted;
    const auto note = [&](const SceneObject& object, std::string name) {
        // A QObject emits destroyed before it deletes its children, so an instance deleted from
        // its top notes "row" ahead of its "cell". The lambda writes to a local vector, which is
        // why the test goes on until the screen, the last of them, is gone.
        QObject::connect(object.Item(), &QObject::destroyed, [&deleted, name] { deleted.push_back(name); });
    };
    note(screen, "screen");
    for (int row = 0; row < 30; ++row) {
        const SceneObject made = Instantiate("Row", screen.Find("list"));
        note(made, "row");
        note(made.Find("cell"), "cell");
    }
    Frames();
    m_Diary.Take();

    screen.Destroy();
    Frames();
    // Thirty rows with one probe each. The components end within a single frame even though the
    // items are deleted over several.
    EXPECT_EQ(std::ranges::count(m_Diary.Take(), "row destroy"), 30) << "all end at once";
    Until([&] { return !deleted.empty() && deleted.back() == "screen"; });
    EXPECT_EQ(std::ranges::count(deleted, "row"), 30);
    EXPECT_EQ(std::ranges::count(deleted, "cell"), 30);
    EXPECT_EQ(deleted.front(), "row") << "an instance goes whole, from its top";
    EXPECT_THAT(m_Log.Problems(), IsEmpty());
}

// Two objects are borrowed by a screen and one is handed back by a guard. The returned one must
// live on with its flows untouched, while the one left on the shelf ends with the borrower.
TEST_F(SceneLayerTest, ABorrowedObjectThatAGuardHandsBackOutlivesItsBorrower)
{
    const SceneObject home = Show(R"(Item {
        Item { objectName: "returned"; Probe { mark: "returned" } }
        Item { objectName: "kept"; Probe { mark: "kept" } }
    })");
    const SceneObject borrower = Show(R"(Item { Item { objectName: "shelf" }  Item { Probe { mark: "borrower" } } })");
    const SceneObject returned = home.Find("returned");
    borrower.GetInChildren<Probe>()->WaitForever([=] { returned.SetParent(home); });
    // A flow on the guest itself: it would be canceled if the guest were ended even briefly on its
    // way home.
    const Task<> flow = returned.Require<Probe>()->WaitForever();
    for (const SceneObject& object : home.Children())
        object.SetParent(borrower.Find("shelf"));
    m_Diary.Take();

    borrower.Destroy();
    Frames();
    // The line "borrower guard on " ends in a blank because the guard's item has no objectName.
    // The guard comes before "kept disable", so what stands on the shelf is ended after the guards
    // have had their chance to move it.
    EXPECT_THAT(m_Diary.Take(),
        ElementsAre("borrower disable", "borrower destroy", "borrower guard on ", "kept disable", "kept destroy"));
    EXPECT_THAT(Names(home.Children()), ElementsAre("returned"));
    EXPECT_FALSE(flow.IsCompleted());
    home.Destroy();
    Frames();
}

TEST_F(SceneLayerTest, BindingsStayQuietWhileTheirObjectsAreDestroyed)
{
    // Reads parent.width and parent.parent.height. Either expression raises a script error if it
    // is evaluated again after the parent has become null.
    const char* follower = "Item { width: parent.width; Item { height: parent.parent.height } }";
    // Tries both an object created in code and one made from a template, since the two may come
    // apart differently.
    for (const SceneObject& parent : {SceneObject::Create("plain"), Show("Item {}")}) {
        Show(follower, Show(follower, parent));
        parent.Destroy();
        Frames();
    }
    EXPECT_THAT(m_Log.Problems(), IsEmpty());
}

// The repeater creates and deletes its delegates without any call to Instantiate or Destroy. Their
// probes still have to go through the full sequence, one line per step.
TEST_F(SceneLayerTest, ComponentsThatQmlMakesAndRemovesItselfLiveToo)
{
    const SceneObject root = Show(R"(Item {
        property int rows: 0
        Repeater { model: rows; Item { Probe { mark: "r" } } }
    })");
    // Raising the model from 0 to 1 makes Qt create a delegate, and setting it back to 0 makes Qt
    // remove it. A frame follows each change so that the start and the ending can take place.
    root->setProperty("rows", 1);
    Frames();
    root->setProperty("rows", 0);
    Frames();
    EXPECT_THAT(m_Diary.Take(), ElementsAre("r create", "r enable", "r start", "r disable", "r destroy"));
}

// The frame component sends its content to an inner item through a default alias, which makes the
// item a component is written in differ from the one its data lands in. Ownership follows the
// writing.
TEST_F(SceneLayerTest, AComponentBelongsToTheItemItIsWrittenIn)
{
    const SceneObject frame = Show(R"(Item {
        component Frame: Item {
            default property alias content: inner.data
            Probe { mark: "1" }
            Item { id: inner; Probe { mark: "4" } }
        }
        component Preset: Probe { mark: "2" }
        Frame {
            objectName: "frame"
            Preset {}
            Probe { mark: "3" }
            Item { objectName: "leaf"; visible: false; Probe { mark: "5" } }
        }
    })")
                                  .Find("frame");

    // Mark 1 is written in the component's definition, 2 comes through a preset and 3 is written
    // where the frame is used. Probe 4 belongs to the inner item and 5 to the leaf, so neither is
    // among the frame's own.
    EXPECT_EQ(Marks(frame.GetAll<IMarked>()), "123");
    EXPECT_EQ(Marks(frame.GetAllInChildren<IMarked>()), "12345");
    // The leaf is hidden, so skipping inactive objects drops its mark 5 and keeps the rest.
    EXPECT_EQ(Marks(frame.GetAllInChildren<IMarked>(Inactive::Skip)), "1234");
    // The alias made inner the leaf's visual parent. The search begins at the object it is called
    // on, so it finds inner's probe 4 rather than the frame's probe 1.
    EXPECT_EQ(frame.Find("leaf").Parent().GetInParents<IMarked>()->Mark(), "4");
    EXPECT_THAT([&] { frame.Require<Button>(); }, ThrowsMessage<InvalidOperationException>(HasSubstr("Button")));
}

// Each field is given in the short form a template author would write: an item where a component
// or an object is wanted, a key or an inline component where a template is wanted, a string for an
// enum or a color, and a plain object for a struct.
TEST_F(SceneLayerTest, FieldsTakeWhatTemplatesNaturallyWrite)
{
    AddTemplate("Row", R"(Row { spacing: 12; Probe { mark: "row" } })");
    const auto fields = Show(R"(Item {
        FieldProbe {
            button: buy; panel: buy; marked: [buy, second]; rows: ["Row", inlineRow]
            cell: Component { Item { objectName: "cell" } }
            count: 3; mood: "Merry"; tint: "#ff0000"; offset: Qt.point(4, 5.5)
            timings: [{Type: "Wide", Size: {x: 4, y: 2}, Look: "Row"}]
        }
        Component { id: inlineRow; Item { width: buy.width } }
        Item { id: buy; objectName: "buy"; width: 30; ButtonBehaviour {} Probe { mark: "1" } }
        Probe { id: second; mark: "2" }
    })")
                            .Get<FieldProbe>();

    EXPECT_EQ(fields->m_Button->Object().Name(), "buy");
    EXPECT_EQ(fields->m_Panel.Name(), "buy");
    // The list mixes an item, from which the matching component is taken, with a probe named
    // directly. Both end up as components in the order written.
    EXPECT_EQ(Marks(fields->m_Marked), "12");
    // The template writes no delay, so this is the value the field has by itself and shows that
    // unset fields are left alone.
    EXPECT_EQ(fields->m_Delay, 1.5f);
    EXPECT_EQ(fields->m_Count, 3);
    EXPECT_EQ(fields->m_Mood, Mood::Merry);
    EXPECT_EQ(fields->m_Tint, QColor(Qt::red));
    EXPECT_EQ(fields->m_Offset, (Vector2{4, 5.5f}));
    EXPECT_EQ(fields->m_Timings.at(0).Size, (Vector2Int{4, 2}));
    // "Row" written in a timing and "Row" written in the rows list compare equal, so a template
    // field is identified by its key.
    EXPECT_EQ(fields->m_Timings.at(0).Look, fields->m_Rows.at(0));
    // The inline component reads buy.width from the template around it, so an instance made later
    // from code still gets 30.
    EXPECT_EQ(Instantiate(fields->m_Rows.at(1))->width(), 30);
    EXPECT_EQ(Instantiate(fields->m_Cell).Name(), "cell");

    m_Diary.Take();
    // Reading the prototype makes the Row template's objects, including its probe. The diary was
    // emptied just before and must still be empty a frame later, since a prototype never comes to
    // life.
    EXPECT_EQ(fields->m_Rows.at(0).Prototype()->property("spacing"), 12);
    Frames();
    EXPECT_THAT(m_Diary.Take(), IsEmpty());
}

// Covers three kinds of failure: a template that cannot be made throws AssetException with the
// reason, a missing binding throws ResolutionException, and a field that cannot be set is logged
// while the instance is still made.
TEST_F(SceneLayerTest, BrokenTemplatesSayWhatIsWrongAndLeaveNothingBehind)
{
    AddTemplate("Unwired", "Item { Probe {} }");
    AddTemplate("Garbled", "Item { nonsense: 1 }");
    // "Unwired" is tried twice so that a failed first attempt cannot leave a state behind that
    // makes the second one pass or fail in another way. A key that climbs out with ".." is
    // answered like a key that does not exist.
    for (const auto& [key, reason] : {std::pair{"Unwired", "mark"}, {"Unwired", "mark"}, {"Garbled", "nonsense"},
             {"Absent", "no such asset"}, {"../Outside", "no such asset"}})
        EXPECT_THAT([&] { Await(InstantiateAsync(key)); }, ThrowsMessage<AssetException>(HasSubstr(reason)));

    // Has no diary bound, so the probe of an otherwise sound template cannot be given what it
    // needs. The two checks that follow make sure the half-made instance left neither a root nor a
    // diary line.
    Container empty;
    AddTemplate("Needy", R"(Item { Probe { mark: "a" } })");
    EXPECT_THROW(Instantiate("Needy", {}, &empty), ResolutionException);
    EXPECT_THAT(Scenes::Roots(), IsEmpty());
    EXPECT_THAT(m_Diary.Take(), IsEmpty());

    // Expected errors are announced before the action that logs them.
    m_Log.ExpectError("Can't set button: it is not a Button and carries none");
    m_Log.ExpectError("Can't set cell: there is no template \"Absent\"");
    Show(R"(Item { id: root; FieldProbe { button: root; cell: "Absent" } })");
}

// Starts two loads and destroys the parent of one before a frame has passed. The other load must
// be unaffected.
TEST_F(SceneLayerTest, ALoadCompletesLaterAndIsCancelledWithItsParent)
{
    AddTemplate("Blank", "Item {}");
    const SceneObject parent = SceneObject::Create("parent");
    const auto kept = InstantiateAsync("Blank");
    const auto lost = InstantiateAsync("Blank", parent);
    // Even a tiny template is not finished by the time the call returns, so callers cannot count
    // on a result without awaiting it.
    EXPECT_FALSE(kept.IsCompleted());
    parent.Destroy();
    Frames();
    EXPECT_TRUE(kept.Result());
    EXPECT_TRUE(lost.IsCanceled());
    EXPECT_THROW(Instantiate("Blank", parent), InvalidOperationException);
}

// Follows one large making through to life and a second one whose parent is destroyed in the
// middle. Until the whole instance is done it is neither a child of its parent nor visible to
// searches.
TEST_F(SceneLayerTest, ALargeTemplateIsMadeOverSeveralFramesUnseenAndComesToLifeWhole)
{
    std::string rows;
    // Enough rows, each with a probe, that one frame's share cannot finish them. The assertion
    // that the making is incomplete after a frame depends on this size.
    for (int row = 0; row < 2000; ++row)
        rows += "Item { objectName: \"row" + std::to_string(row)
            + "\"; width: parent.width; height: 10; Probe { mark: \"row\" } }\n";
    AddTemplate("Large", "Item { objectName: \"large\"; anchors.fill: parent\n" + rows + "}");
    const SceneObject parent = Show("Item { width: 300; height: 200 }");
    Stage::Current().Incubator().SetSharesFrames(true);

    const auto made = InstantiateAcrossFrames(SceneTemplate("Large"), parent);
    Frames();
    ASSERT_FALSE(made.IsCompleted()) << "a share of it each frame";
    EXPECT_THAT(m_Diary.Take(), IsEmpty()) << "nothing is alive before it is whole";
    EXPECT_FALSE(Sees("row0"));
    EXPECT_THAT(parent.Children(), IsEmpty());

    const SceneObject large = Await(made);
    EXPECT_EQ(large.Parent(), parent);
    // The template fills its parent through anchors, so the size of 300 by 200 shows that it was
    // really placed under the parent and that its bindings have settled.
    EXPECT_EQ(large.Size(), QSizeF(300, 200));
    EXPECT_EQ(Find("row1999").Size().width(), 300);
    const auto lines = m_Diary.Take();
    // One line for each of the 2000 rows, and the same for start: nothing is skipped or woken
    // twice although the making was cut into pieces.
    EXPECT_EQ(std::ranges::count(lines, "row create"), 2000);
    EXPECT_EQ(std::ranges::count(lines, "row start"), 2000);

    // Gone meanwhile, its parent takes what was made along, and nothing of it comes to life.
    const SceneObject other = Show("Item {}");
    const auto lost = InstantiateAcrossFrames(SceneTemplate("Large"), other);
    Frames(2);
    other.Destroy();
    Until([&] { return lost.IsCompleted(); });
    EXPECT_TRUE(lost.IsCanceled());
    EXPECT_THAT(m_Diary.Take(), IsEmpty());
    // The one row0 left belongs to the first instance. The canceled making left none of its own to
    // be found.
    EXPECT_EQ(FindAll("row0").size(), 1u);
}

// A large instance's deletion takes a frame in which nothing else is made ahead: it comes while a large template is
// made across frames beside it, and that making still ends.
TEST_F(SceneLayerTest, WhereFramesAreSharedALargeDestroyedInstanceIsDeletedWhileOthersAreMade)
{
    std::string rows;
    for (int row = 0; row < 2000; ++row)
        rows += "Item { width: parent.width; height: 10 }\n";
    AddTemplate("Large", "Item { anchors.fill: parent\n" + rows + "}");
    const SceneObject parent = Show("Item { width: 300; height: 200 }");
    // Made at once, before frames are shared, so that the large instance is complete when its
    // destruction competes with the making of the next one.
    const QPointer<QQuickItem> closing = Instantiate("Large", parent).Item();
    Stage::Current().Incubator().SetSharesFrames(true);

    const auto made = InstantiateAcrossFrames(SceneTemplate("Large"), parent);
    SceneObject(closing.data()).Destroy();
    Until([&] { return !closing; });
    // If deletion had to wait for the making to end, the closing item would still be there by now.
    // The next check covers the opposite danger, a making that never finishes because deletions
    // take its frames.
    EXPECT_FALSE(made.IsCompleted()) << "deleted while the other is still being made";
    EXPECT_EQ(Await(made).Parent(), parent);
    EXPECT_THAT(m_Log.Problems(), IsEmpty());
}

// Qt makes a template's objects in one step that it cannot cut, but a repeater's items each in a step of their own: a
// large template parts its many objects so, and still comes to life whole.
TEST_F(SceneLayerTest, ARepeatersItemsAreMadeInStepsOfTheirOwnAndComeToLifeWithTheirTemplate)
{
    std::string rows;
    for (int row = 0; row < 300; ++row)
        rows += "Item { width: 10; height: 10; Probe { mark: \"row\" } }\n";
    // The counter goes up each time the repeater adds an item, so a value of 4 after the await
    // shows that the instance was not handed over before its repeater was done.
    AddTemplate("Parted", R"(Item {
        id: root
        property int made: 0
        Column { Repeater { model: 4; onItemAdded: ++root.made
            Column { required property int index; objectName: "part" + index
)" + rows + "} } } }");
    const SceneObject parent = Show("Item { width: 300; height: 200 }");
    Stage::Current().Incubator().SetSharesFrames(true);
    const auto made = InstantiateAcrossFrames(SceneTemplate("Parted"), parent);
    Frames();
    EXPECT_THAT(m_Diary.Take(), IsEmpty()) << "nothing is alive before it is whole";
    const SceneObject parted = Await(made);
    EXPECT_EQ(parted->property("made").toInt(), 4);
    EXPECT_TRUE(Sees("part0"));
    // Four parts of 300 rows each give 1200 starts.
    EXPECT_EQ(std::ranges::count(m_Diary.Take(), "row start"), 1200);
}

// What a caller does once its instance has come to life comes in the same frame: two instances made together would
// bring both to life, and what follows each, in one frame.
TEST_F(SceneLayerTest, WhereFramesAreSharedInstancesMadeTogetherComeToLifeInFramesOfTheirOwn)
{
    AddTemplate("Small", R"(Item { Probe { mark: "small" } })");
    // Runs the same steps in both modes, as the spacing between instances is meant for shared
    // frames alone.
    for (const bool sharesFrames : {false, true}) {
        Stage::Current().Incubator().SetSharesFrames(sharesFrames);
        std::vector<Task<SceneObject>> making;
        for (int i = 0; i < 3; ++i)
            making.push_back(InstantiateAsync("Small"));
        // Holds the frame in which each instance was first seen complete, with -1 for not yet.
        // Frame numbers are never negative, so the marker cannot be mistaken for one.
        std::vector<long long> awakened(making.size(), -1);
        // The condition is evaluated again as frames pass and records each completion once, at the
        // first evaluation that sees it.
        Until([&] {
            for (std::size_t i = 0; i < making.size(); ++i) {
                if (awakened[i] < 0 && making[i].IsCompleted())
                    awakened[i] = Time::FrameCount();
            }
            return std::ranges::none_of(awakened, [](long long frame) { return frame < 0; });
        });
        // Which instance comes first is left open, and sorting leaves just the gaps to compare.
        // Shared frames such as 12, 13 and 14 give gaps of 1 and 1, stepped ones such as 12, 12
        // and 12 give 0 and 0.
        std::ranges::sort(awakened);
        const long long apart = sharesFrames ? 1 : 0;
        EXPECT_EQ(awakened[1] - awakened[0], apart) << sharesFrames;
        EXPECT_EQ(awakened[2] - awakened[1], apart) << sharesFrames;
        EXPECT_EQ(std::ranges::count(m_Diary.Take(), "small start"), 3);
    }
}

// A prototype is read from but never shown or started. Preparing it over frames must yield the
// same object that Prototype returns later, so the work is not done a second time on first use.
TEST_F(SceneLayerTest, APrototypePreparedAcrossFramesIsTheOneThatIsReadAndNeverComesToLife)
{
    std::string rows;
    for (int row = 0; row < 2000; ++row)
        rows += "Item { width: 10; height: 10; Probe { mark: \"row\" } }\n";
    AddTemplate("Settings", "Item { objectName: \"settings\"\n" + rows + "}");
    Stage::Current().Incubator().SetSharesFrames(true);

    const auto prepared = PreparePrototype(SceneTemplate("Settings"));
    Frames();
    ASSERT_FALSE(prepared.IsCompleted()) << "a share of it each frame";
    Await(prepared);
    Await(PreparePrototype(SceneTemplate("Settings")));
    const SceneObject prototype = SceneTemplate("Settings").Prototype();
    EXPECT_EQ(prototype.Name(), "settings");
    // Counts the objects beside the prototype in the place that holds it. A second preparation
    // that built another copy would make this 2.
    EXPECT_EQ(prototype.Parent().Children().size(), 1u) << "made once";
    EXPECT_EQ(SceneTemplate("Settings").Prototype(), prototype);
    Frames();
    EXPECT_THAT(m_Diary.Take(), IsEmpty());
    EXPECT_FALSE(Sees("settings"));
}

// Prepared instances wait unseen and without life until Instantiate takes them. The test runs the
// store up to four, takes five and then checks that the store is empty.
TEST_F(SceneLayerTest, InstancesPreparedAheadComeToLifeWhereInstantiateIsCalledAndAreNotMadeTwice)
{
    std::string rows;
    for (int row = 0; row < 600; ++row)
        rows += "Item { width: parent.width; height: 10; Probe { mark: \"row\" } }\n";
    AddTemplate("Tile", "Item { objectName: \"tile\"; anchors.fill: parent\n" + rows + "}");
    Stage::Current().Incubator().SetSharesFrames(true);

    const auto prepared = Prepare(SceneTemplate("Tile"), 3);
    Frames();
    ASSERT_FALSE(prepared.IsCompleted()) << "a share of them each frame";
    Await(prepared);
    EXPECT_THAT(m_Diary.Take(), IsEmpty()) << "nothing of them is alive";
    EXPECT_FALSE(Sees("tile"));
    // Those still there count: only what is missing is made.
    EXPECT_TRUE(Prepare(SceneTemplate("Tile"), 3).IsCompleted());
    // Asks for one more than are waiting, so the total of four later shows that a request names
    // how many should be ready, not how many to add.
    Await(Prepare(SceneTemplate("Tile"), 4));

    const SceneObject parent = Show("Item { width: 300; height: 200 }");
    std::vector<SceneObject> tiles;
    // The first four calls can be served from the store, and the fifth has to make its instance on
    // the spot. The caller must not be able to tell them apart, so size and parent are checked on
    // each.
    for (int index = 0; index < 5; ++index)
        tiles.push_back(Instantiate("Tile", parent));
    for (const SceneObject& tile : tiles) {
        EXPECT_EQ(tile.Parent(), parent);
        EXPECT_EQ(tile.Size(), QSizeF(300, 200));
    }
    Frames();
    const auto lines = m_Diary.Take();
    // Five tiles of 600 rows give 3000 lines for create and for start. A tile woken during its
    // preparation, or made twice, would change the count.
    EXPECT_EQ(std::ranges::count(lines, "row create"), 5 * 600);
    EXPECT_EQ(std::ranges::count(lines, "row start"), 5 * 600);
    EXPECT_EQ(FindAll("tile").size(), 5u) << "four prepared and one made at once";
    const auto more = Prepare(SceneTemplate("Tile"), 1);
    EXPECT_FALSE(more.IsCompleted()) << "the prepared ones were taken";
    Await(more);
}

// Each instance begun costs Qt's creator and a holder: many asked for in a frame whose share of work made ahead is
// spent begin one there, and the rest in the shares of the frames after.
TEST_F(SceneLayerTest, InstancesPreparedAheadAreBegunWithinTheShareOfWorkMadeAhead)
{
    AddTemplate("Cell", "Item { Item {} }");
    Detail::Incubation& incubator = Stage::Current().Incubator();
    incubator.SetSharesFrames(true);
    Show("Item {}");
    Frames();

    // Uses up the time set aside for work ahead in this frame, so the request for 40 that follows
    // meets a spent share.
    Detail::AheadShare::Spend(1000);
    const auto prepared = Prepare(SceneTemplate("Cell"), 40);
    // Of the 40 asked for, one has been begun: a request makes progress even on a spent share, but
    // starts no more than that in the same frame.
    EXPECT_EQ(incubator.incubatingObjectCount(), 1);
    Await(prepared);
    // Exactly 40 can be taken and the next attempt comes back empty, so the slow beginning neither
    // lost nor doubled an instance.
    for (int cell = 0; cell < 40; ++cell)
        EXPECT_TRUE(incubator.TakePrepared("Cell")) << cell;
    EXPECT_FALSE(incubator.TakePrepared("Cell"));
}

// A screen may bring its own container, and whatever is made inside it is served from there. The
// container has to last as long as something it served, even when the screen itself is gone.
TEST_F(SceneLayerTest, AScreensContainerServesWhatIsMadeInsideItEvenAfterTheScreen)
{
    AddTemplate("Guest", R"(Item { Probe { mark: "guest" } })");
    const SceneObject screen = Show("Item { DiaryInstaller {} }");
    const SceneObject guest = Instantiate("Guest", screen);
    const SceneObject twin = Clone(guest);
    // A reference into the screen's container that is read after the screen has been destroyed. It
    // stays valid because the surviving guest keeps the container.
    Diary& own = screen.GetContainer().Resolve<Diary>();
    EXPECT_EQ(twin.Parent(), screen);

    // Takes the guest out of the screen's fate: the destruction that follows ends the twin and
    // leaves the guest.
    guest.KeepAcrossScenes();
    screen.Destroy();
    Frames();
    guest.SetActive(false);
    // The twin also writes "guest" lines as it ends, but its last one is "guest destroy". A final
    // "guest disable" can therefore only come from hiding the surviving guest.
    EXPECT_EQ(own.Lines.back(), "guest disable");
    EXPECT_THAT(m_Diary.Take(), IsEmpty());
}

TEST_F(SceneLayerTest, ALoadKeepsTheContainerItWasGiven)
{
    AddTemplate("Guest", R"(Item { Probe { mark: "guest" } })");
    const SceneObject screen = Show("Item { DiaryInstaller {} }");
    const auto guest = InstantiateAsync("Guest", {}, &screen.GetContainer());
    // Ends the screen at once, without waiting for the frame to finish, while the load is still
    // under way. The load must hold the container by itself from the moment it was given it.
    Stage::Current().Life().DestroyNow(screen);

    EXPECT_THAT(Await(guest).GetContainer().Resolve<Diary>().Lines, Contains("guest create"));
}

// Checks what a change of scene keeps and ends, that a failed load changes nothing, and that both
// the survivor and the new scene follow the window's size.
TEST_F(SceneLayerTest, LoadingASceneReplacesAllButTheSurvivors)
{
    AddTemplate("Scenes/First", R"(Item {
        Item { objectName: "one"; Probe { mark: "old" } }
        Item { objectName: "overlay"; anchors.fill: parent }
    })");
    // This root item has a name and a probe and is itself listed among the roots, next to its
    // child. The bare root of the first scene is not listed, only the two items in it.
    AddTemplate("Scenes/Second", R"(Item { objectName: "own"; Probe { mark: "new" } Item { objectName: "two" } })");
    Await(Scenes::Load("First"));
    EXPECT_THAT(Names(Scenes::Roots()), ElementsAre("one", "overlay"));
    const SceneObject overlay = Find("overlay");
    overlay.KeepAcrossScenes();
    m_Diary.Take();

    // The missing scene is found out before anything of the current one is ended, so the name
    // stays "First" and the next expectation still finds the old probe alive to be disabled.
    EXPECT_THROW(Await(Scenes::Load("Absent")), AssetException);
    EXPECT_EQ(Scenes::CurrentName(), "First");
    Await(Scenes::Load("Second"));
    // The old scene ends completely before the first component of the new one is created. The
    // overlay is absent from the roots checked next, although it is still alive.
    EXPECT_THAT(m_Diary.Take(), ElementsAre("old disable", "old destroy", "new create", "new enable", "new start"));
    EXPECT_THAT(Names(Scenes::Roots()), ElementsAre("own", "two"));

    Resize(1080, 960);
    // The canvas height of 1920 fits 960 pixels at a scale of 0.5, and at that scale 1080 pixels
    // of width show 2160 units. The surviving overlay is resized along with the new scene.
    EXPECT_EQ(overlay.Size(), QSizeF(2160, 1920));
    EXPECT_EQ(Find("own").Size(), QSizeF(2160, 1920));
    Resize(540, 1200);
    // Here the width decides: 1080 units fit 540 pixels at 0.5, so 1200 pixels of height show 2400
    // units.
    EXPECT_EQ(Screen::Current().Height(), 2400);
}

// Where frames are shared, the old scene's items wait a frame in the window before they leave it for the graveyard.
TEST_F(SceneLayerTest, AReplacedScenesItemsWaitAFrameUnseenAndUntouchedBeforeTheyAreDeleted)
{
    AddTemplate("Scenes/Old", R"(Item {
        id: scene
        property int presses: 0
        Rectangle { objectName: "old"; anchors.fill: parent; color: "red"; Probe { mark: "old" } }
        MouseArea { anchors.fill: parent; onPressed: ++scene.presses }
        TextInput { objectName: "input"; focus: true }
    })");
    AddTemplate("Scenes/New", R"(Item { Item { objectName: "new"; Probe { mark: "new" } } })");
    Stage::Current().Incubator().SetSharesFrames(true);
    Await(Scenes::Load("Old"));
    // Guarded pointers to the raw items, since scene handles read as gone once the scene has ended
    // while these still tell when the items are really deleted.
    const QPointer<QQuickItem> old = Find("old").Item();
    const QPointer<QQuickItem> scene = Find("old").Item()->parentItem();
    const QPointer<QQuickItem> input = Find("input").Item();
    input->forceActiveFocus();
    ASSERT_TRUE(input->hasActiveFocus());
    Press({100, 100});
    Release({100, 100});
    // Shows that the mouse area does react while its scene is current. Without this, an unchanged
    // count after the replacement would prove nothing.
    ASSERT_EQ(scene->property("presses").toInt(), 1);
    m_Diary.Take();

    Await(Scenes::Load("New"));
    EXPECT_THAT(m_Diary.Take(), ElementsAre("old disable", "old destroy", "new create", "new enable", "new start"));
    ASSERT_TRUE(old);
    EXPECT_EQ(old->window(), &Stage::Current().Window()) << "it waits in the window for a frame";
    EXPECT_FALSE(Sees("old"));
    // The input keeps its focus: true, and yet it must lose the active focus, or keys typed into
    // the new scene would go to the old one.
    EXPECT_FALSE(input->hasActiveFocus());
    EXPECT_NE(Stage::Current().Grab().pixelColor(100, 100), QColor(Qt::red)) << "not drawn";
    Press({100, 100});
    Release({100, 100});
    EXPECT_EQ(scene->property("presses").toInt(), 1) << "a tap reaches nothing of it";

    Frames();
    ASSERT_TRUE(old);
    // One frame later the item is out of the window but still alive. Its deletion is a further
    // step, awaited below through the scene's root.
    EXPECT_EQ(old->window(), nullptr);
    Until([&] { return !scene; });
    EXPECT_TRUE(Sees("new"));
    EXPECT_THAT(m_Log.Problems(), IsEmpty());
}

// Steps through the replacement in its three stages: the old scene ends but stays on the screen,
// the new one comes to life unseen, and then the picture changes over. Taps count for the new
// scene from the last stage on.
TEST_F(SceneLayerTest, WhereFramesAreSharedAReplacedSceneEndsTheNextComesToLifeAndShowsInFramesOfTheirOwn)
{
    AddTemplate("Scenes/Old", R"(Item {
        Rectangle { objectName: "old"; anchors.fill: parent; color: "red"; Probe { mark: "old" } }
    })");
    AddTemplate("Scenes/New", R"(Item {
        id: scene
        property int presses: 0
        Item { objectName: "new"; Probe { mark: "new" } }
        MouseArea { anchors.fill: parent; onPressed: ++scene.presses }
    })");
    Stage::Current().Incubator().SetSharesFrames(true);
    Await(Scenes::Load("Old"));
    const QPointer<QQuickItem> old = Find("old").Item();
    m_Diary.Take();

    // Kept instead of awaited, so that the test can stop between the stages.
    const Task<> loading = Scenes::Load("New");
    // Looks at the lines without taking them, which stops at the first frame that wrote something.
    // The take that follows then shows exactly what that frame did.
    Until([&] { return !m_Diary.Lines.empty(); });
    EXPECT_THAT(m_Diary.Take(), ElementsAre("old disable", "old destroy"));
    EXPECT_FALSE(Sees("old"));
    EXPECT_EQ(Stage::Current().Grab().pixelColor(100, 100), QColor(Qt::red)) << "it still shows";

    Until([&] { return !m_Diary.Lines.empty(); });
    EXPECT_THAT(m_Diary.Take(), ElementsAre("new create", "new enable", "new start"));
    EXPECT_FALSE(loading.IsCompleted()) << "it shows in a later frame";
    EXPECT_FALSE(Sees("new"));
    EXPECT_EQ(Stage::Current().Grab().pixelColor(100, 100), QColor(Qt::red)) << "the old one shows meanwhile";
    const QPointer<QQuickItem> scene = Stage::Current().SceneFile().Item();
    // Pressed while the old picture still shows: the new scene is alive but must not react to
    // something the player cannot see. The release follows before the load ends, so no
    // half-finished press is carried into the shown scene.
    Press({100, 100});
    EXPECT_EQ(scene->property("presses").toInt(), 0) << "nor does it take a tap";
    Release({100, 100});

    Await(loading);
    ASSERT_TRUE(old) << "nothing of the old one was deleted while it showed";
    EXPECT_NE(Stage::Current().Grab().pixelColor(100, 100), QColor(Qt::red));
    EXPECT_TRUE(Sees("new"));
    TapAt({100, 100});
    EXPECT_EQ(scene->property("presses").toInt(), 1);
    Until([&] { return !old; });
    EXPECT_THAT(m_Log.Problems(), IsEmpty());
}

// The new scene fails at its latest point, when its components ask for their dependencies and the
// old scene has already ended. The old items must still be deleted, and nothing may go on covering
// the window or swallowing taps.
TEST_F(SceneLayerTest, WhereFramesAreSharedAScreenThatFailsToComeToLifeLeavesNoVeilAndNothingBuriedBehind)
{
    AddTemplate("Scenes/Old", R"(Item {
        Rectangle { objectName: "old"; anchors.fill: parent; color: "red"; Probe { mark: "old" } }
    })");
    AddTemplate("Scenes/Broken", R"(Item { NeedyProbe {} })");
    AddTemplate("Scenes/New", R"(Item {
        id: scene
        property int presses: 0
        MouseArea { anchors.fill: parent; onPressed: ++scene.presses }
    })");
    Stage::Current().Incubator().SetSharesFrames(true);
    Await(Scenes::Load("Old"));
    const QPointer<QQuickItem> old = Find("old").Item();
    m_Diary.Take();

    EXPECT_THROW(Await(Scenes::Load("Broken")), ResolutionException);
    EXPECT_THAT(m_Diary.Take(), ElementsAre("old disable", "old destroy")) << "it failed after the old one ended";
    Until([&] { return !old; });
    EXPECT_NE(Stage::Current().Grab().pixelColor(100, 100), QColor(Qt::red));

    // A load that works after the failure, with a tap that has to arrive, shows that nothing left
    // from the broken one stands in the way of input.
    Await(Scenes::Load("New"));
    const QPointer<QQuickItem> scene = Stage::Current().SceneFile().Item();
    TapAt({100, 100});
    EXPECT_EQ(scene->property("presses").toInt(), 1);
}

TEST_F(SceneLayerTest, ReparentingKeepsThePlaceOnScreenAndMovesOwnership)
{
    // In the root's coordinates "from" shrinks around its center to the square from (200, 300) to
    // (400, 500), and the 100 by 60 tile in its middle is drawn at (275, 385) with a size of 50 by
    // 30. The bar and the loose item add cases where anchors decide the width or may appear later.
    const SceneObject root = Show(R"(Item {
        id: root
        property bool isHeld: false
        Item {
            objectName: "from"; x: 100; y: 200; width: 400; height: 400; scale: 0.5
            Item { objectName: "tile"; anchors.centerIn: parent; width: 100; height: 60 }
            Item { objectName: "bar"; anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 8 }
            Item { objectName: "loose"; anchors.centerIn: root.isHeld ? parent : undefined; width: 10; height: 10 }
        }
        Item { objectName: "to"; x: 500; y: 900; width: 50; height: 50; scale: 2 }
    })");
    const SceneObject tile = root.Find("tile");
    const QRectF before = tile.WorldRect();
    const SceneObject bar = root.Find("bar");
    const QRectF barBefore = bar.WorldRect();
    // Not anchored yet, but bound to be: the binding goes too.
    const SceneObject loose = root.Find("loose");
    const QRectF looseBefore = loose.WorldRect();
    // The new parent draws at 2 where the old one drew at 0.5, so the tile needs a scale of 0.25
    // of its own to stay 50 wide. Its anchors to the old parent have to go as well, or they would
    // pull it back.
    tile.SetParent(root.Find("to"));
    bar.SetParent(root.Find("to"));
    loose.SetParent(root.Find("to"));
    // Would anchor the loose item to the middle of its parent if its binding had survived the
    // move.
    root->setProperty("isHeld", true);
    // The moved items now belong to "to", so ending their former parent must leave them where they
    // are.
    root.Find("from").Destroy();
    Frames();
    EXPECT_EQ(tile.WorldRect(), before);
    EXPECT_EQ(bar.WorldRect(), barBefore);
    EXPECT_EQ(loose.WorldRect(), looseBefore);
    // The tile stands below the root, so this would close a loop in the tree and is refused.
    EXPECT_THROW(root.SetParent(tile), ArgumentException);

    // Put at a place of the canvas inside a scaled parent, it keeps its size on screen.
    tile.SetWorldTopLeft({300, 420});
    EXPECT_EQ(tile.WorldRect(), QRectF(QPointF(300, 420), before.size()));
}

TEST_F(SceneLayerTest, ReparentingBetweenScalesThatDifferOnlyByRoundingKeepsTheScaleWhole)
{
    // One parent's scale came through a float, the other's did not: an item moved between them keeps a scale of
    // exactly one, or it is drawn through the scaling path ever after.
    const SceneObject root = Show(R"(Item {
        Item { objectName: "rounded"; scale: 0.52083331346511841; Item { objectName: "tile"; width: 120; height: 120 } }
        Item { objectName: "exact"; scale: 0.52083333333333337 }
    })");
    const SceneObject tile = root.Find("tile");
    tile.SetParent(root.Find("exact"));
    // The exact ratio would be about 0.99999996, a difference of roughly 4 parts in 100 million,
    // and is taken as one. The way back is checked too, as there the ratio lies just above one.
    EXPECT_EQ(tile->scale(), 1);
    tile.SetParent(root.Find("rounded"));
    EXPECT_EQ(tile->scale(), 1);

    // A real difference of scale is still made up for.
    root.Find("exact")->setScale(0.25);
    tile.SetParent(root.Find("exact"));
    // The tile was drawn at about 0.5208 and its new parent draws at 0.25, so it needs a scale of
    // about 2.083.
    EXPECT_NEAR(tile->scale(), 0.52083331346511841 / 0.25, 1e-9);
}

TEST_F(SceneLayerTest, SiblingOrderDrivesLayoutsAtOnceOrByTheNextFrame)
{
    const SceneObject row = Show(R"(Row {
        Item { objectName: "a"; width: 10; height: 10 }
        Item { objectName: "b"; width: 20; height: 10 }
        Item { objectName: "c"; width: 30; height: 10 }
    })");
    // An index below zero puts the item first instead of failing.
    row.Find("c").SetSiblingIndex(-5);
    row.RebuildLayout();
    // Item c, 30 wide, now stands first, so a begins at 30 without a frame having passed.
    EXPECT_EQ(row.Find("a")->x(), 30);
    row.Find("a").SetAsLastSibling();
    Frames();
    EXPECT_THAT(Names(row.Children()), ElementsAre("c", "b", "a"));
    // This time no rebuild was asked for and the frame did the layout: c with 30 and b with 20 put
    // a at 50.
    EXPECT_EQ(row.Find("a")->x(), 50);
}

// A rebuild walks the items only where a layout has asked to be laid out: one deep inside is found, and one outside the
// object rebuilt is left to the window.
TEST_F(SceneLayerTest, RebuildingLaysOutTheLayoutsInsideThatAskedForIt)
{
    const SceneObject root = Show(R"(Item {
        Item { objectName: "inside"; Column { Row {
            Item { objectName: "a"; width: 10; height: 10 }
            Item { objectName: "b"; width: 20; height: 10 } } } }
        Row { Item { objectName: "c"; width: 10; height: 10 } Item { objectName: "d"; width: 10; height: 10 } }
    })");
    // Widening a and c makes both rows ask to be laid out, one inside the object rebuilt next and
    // one beside it.
    root.Find("a")->setWidth(15);
    root.Find("c")->setWidth(15);
    root.Find("inside").RebuildLayout();
    EXPECT_EQ(root.Find("b")->x(), 15);
    // Still at its old place, because the row of c and d lies outside "inside". The rebuild of the
    // root then moves it to 15.
    EXPECT_EQ(root.Find("d")->x(), 10);
    root.RebuildLayout();
    EXPECT_EQ(root.Find("d")->x(), 15);
}

// A press goes to what is drawn on top: of two siblings the one of higher z, else the later, as their z changes.
TEST_F(SceneLayerTest, AHitGoesToWhatIsDrawnOnTop)
{
    const SceneObject root = Show(R"(Item { width: 100; height: 100
        MouseArea { objectName: "first"; z: 1; anchors.fill: parent }
        MouseArea { objectName: "second"; anchors.fill: parent }
    })");
    const QPointF centre = root->mapToScene({50, 50});
    EXPECT_EQ(HitTest(Stage::Current().Canvas(), centre), root.Find("first").Item());
    // No frame runs between a change of z and the next hit test, so the test must not answer from
    // an order sorted earlier.
    root.Find("first")->setZ(0);
    EXPECT_EQ(HitTest(Stage::Current().Canvas(), centre), root.Find("second").Item());
    root.Find("second")->setZ(-1);
    EXPECT_EQ(HitTest(Stage::Current().Canvas(), centre), root.Find("first").Item());
}

// A hit test maps the point through every item on its way down: a scaled parent, a turned child inside it, and a clip
// that cuts off what lies outside it.
TEST_F(SceneLayerTest, AHitFollowsTheTransformsAndClipsOfTheItemsAbove)
{
    // Places in the root's coordinates: "scaled" covers x 100 to 200 and y 200 to 300. "turned"
    // hangs from (200, 100) with its 100 by 50 turned and halved, and so covers x 175 to 200 and y
    // 100 to 150. "clipped" is 300 wide but shows only from (600, 100) to (700, 200).
    const SceneObject root = Show(R"(Item { width: 1000; height: 1000
        Item {
            x: 100; y: 100; width: 400; height: 400; scale: 0.5; transformOrigin: Item.TopLeft
            Item { objectName: "scaled"; y: 200; width: 200; height: 200; PointerProbe { mark: "scaled" } }
            Item {
                x: 200; width: 200; height: 200; rotation: 90; transformOrigin: Item.TopLeft
                Item { objectName: "turned"; width: 100; height: 50; PointerProbe { mark: "turned" } }
            }
        }
        Item {
            x: 600; y: 100; width: 100; height: 100; clip: true
            Item { objectName: "clipped"; width: 300; height: 300; PointerProbe { mark: "clipped" } }
        }
    })");
    QQuickItem& window = *Stage::Current().Window().contentItem();
    // Each hit has a near miss beside it: (160, 120) would lie in the turned item if its rotation
    // were ignored, and (750, 150) and (650, 250) would lie in the clipped one if the clip were.
    const struct {
        QPointF Place;
        const char* Hit;
    } cases[] = {{{150, 250}, "scaled"}, {{250, 250}, nullptr}, {{190, 120}, "turned"}, {{160, 120}, nullptr},
        {{650, 150}, "clipped"}, {{750, 150}, nullptr}, {{650, 250}, nullptr}};
    for (const auto& [place, hit] : cases) {
        SCOPED_TRACE(testing::Message() << place.x() << ", " << place.y());
        QQuickItem* const expected = hit ? root.Find(hit).Item() : nullptr;
        const QPointF point = root->mapToScene(place);
        EXPECT_EQ(HitTest(Stage::Current().Canvas(), point), expected);
        // The press route starts from the window's content item and the hit test from the canvas.
        // Both have to arrive at the same item.
        EXPECT_EQ(RouteOfPress(window, point).Item, expected);
        EXPECT_FALSE(RouteOfPress(window, point).IsQtsOwn);
    }
}

// Qt's own timers and animations are driven by the game's frame time instead of the wall clock, so
// they stay in step with the frames and slow down with the time scale.
TEST_F(SceneLayerTest, QmlAnimationsAndTimersFollowTheScaledFrameTime)
{
    const SceneObject timed = Show(R"(Item { Timer { interval: 5000; running: true; onTriggered: parent.x = 1 } })");
    // The timer needs 5 seconds: it must not have fired after 4.8 and must have fired after 5.1.
    Wait(4.8);
    EXPECT_EQ(timed->x(), 0);
    Wait(0.3);
    EXPECT_EQ(timed->x(), 1);

    Time::SetScale(0.5);
    const SceneObject moving = Show("Item { NumberAnimation on x { from: 0; to: 1000; duration: 1000 } }");
    Wait(1);
    // At half speed one second of waiting advances the animation by 500 of its 1000 milliseconds,
    // which is 500 units. The tolerance of 20 allows for the frames at either end.
    EXPECT_NEAR(moving->x(), 500, 20);
}

TEST_F(SceneLayerTest, APressGoesDownOutAndUpOnTheObjectThatTookIt)
{
    Show(R"(Item { width: 200; height: 200; PointerProbe { mark: "p" } })");
    // Notes for each press whether it had a target. The tap outside the probe must still be
    // reported, with no target.
    std::vector<bool> pressesHit;
    Input::Current().Pressed.Subscribe(
        this, [&](const PointerEvent& event) { pressesHit.push_back(event.Target != nullptr); });
    m_Diary.Take();

    TapAt({100, 100});
    EXPECT_THAT(m_Diary.Take(), ElementsAre("p down", "p up", "p click"));
    // The drag ends at x 600, outside the probe's width of 200. The probe gets an exit, and then
    // an up although the pointer is no longer over it, but no click.
    Drag({100, 100}, {600, 100});
    EXPECT_THAT(m_Diary.Take(), ElementsAre("p down", "p exit", "p up"));
    TapAt({600, 100});
    EXPECT_THAT(m_Diary.Take(), IsEmpty());
    EXPECT_THAT(pressesHit, ElementsAre(true, true, false));

    QPointingDevice* screen = QTest::createTouchDevice();
    // The device is handed to the application, which deletes it at exit, so that it outlives the
    // events that refer to it.
    screen->setParent(qApp);
    // A touch sequence sends its event when the temporary is destroyed at the end of the
    // statement, so press and release arrive as two events. The point is in window pixels, not
    // canvas units.
    QTest::touchEvent(&Stage::Current().Window(), screen).press(0, {50, 50});
    QTest::touchEvent(&Stage::Current().Window(), screen).release(0, {50, 50});
    EXPECT_THAT(m_Diary.Take(), ElementsAre("p down", "p up", "p click"));
}

// Qt delivers a press only where an item of its own is concerned; elsewhere the game does, and each leaves the other
// its next press as it was.
TEST_F(SceneLayerTest, APressGoesThroughQtOnlyWhereAnItemOfItsOwnIsConcerned)
{
    // Lays out items that the game handles alone, items that Qt has to handle, and mixed ones
    // where a Qt item covers a probe or contains it. The item with a tap handler starts hidden, as
    // it changes the answer for the whole window once it shows.
    const SceneObject root = Show(R"(Item {
        id: scene; width: 1000; height: 1000
        property int presses: 0
        property int clicks: 0
        Item { objectName: "button"; width: 200; height: 200; PointerProbe { mark: "p" } }
        MouseArea { x: 300; width: 200; height: 200; onPressed: ++scene.presses; onClicked: ++scene.clicks }
        Item {
            x: 300; y: 300; width: 200; height: 200; PointerProbe { mark: "covered" }
            MouseArea { anchors.fill: parent }
        }
        Item { objectName: "handled"; visible: false; x: 600; width: 200; height: 200; TapHandler {} }
        Flickable {
            x: 600; y: 300; width: 200; height: 200; contentHeight: 400
            Item { width: 200; height: 200; PointerProbe { mark: "row" } }
        }
        TextInput { objectName: "field"; y: 600; width: 200; height: 80 }
        TextLabel { x: 300; y: 600; width: 200; height: 80; rich: true; text: "<link=https://x.test/>more</link>" }
    })");
    QQuickItem& window = *Stage::Current().Window().contentItem();
    const auto route = [&](QPointF place) { return RouteOfPress(window, root->mapToScene(place)); };
    // A bare probe and an empty place belong to the game. The mouse area, the one lying over a
    // probe, the content of the flickable, the text input and the label with a link all go through
    // Qt.
    const struct {
        QPointF Place;
        bool IsQtsOwn;
    } cases[] = {{{100, 100}, false}, {{900, 900}, false}, {{400, 100}, true}, {{400, 400}, true}, {{700, 400}, true},
        {{100, 640}, true}, {{400, 640}, true}};
    for (const auto& [place, isQtsOwn] : cases)
        EXPECT_EQ(route(place).IsQtsOwn, isQtsOwn) << place.x() << ", " << place.y();
    EXPECT_EQ(route({100, 100}).Item, root.Find("button").Item());
    EXPECT_EQ(route({900, 900}).Item, nullptr);

    m_Diary.Take();
    TapAt({100, 100});
    TapAt({400, 100});
    EXPECT_EQ(root->property("presses").toInt(), 1);
    EXPECT_EQ(root->property("clicks").toInt(), 1);
    TapAt({100, 100});
    // A double click's second press comes twice, as a press and as a double click.
    Press({100, 100});
    Release({100, 100});
    Press({100, 100});
    // Sent by hand because Qt makes this event by itself when a second press follows quickly, and
    // here the timing must not decide whether it comes.
    QMouseEvent twice(QEvent::MouseButtonDblClick, root->mapToScene({100, 100}), root->mapToScene({100, 100}),
        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&Stage::Current().Window(), &twice);
    Release({100, 100});
    Frames();
    // Four clicks of three lines each: two taps, the single press and release, and the pair with
    // the double click. The extra event adds no second "p down".
    EXPECT_THAT(m_Diary.Take(),
        ElementsAre("p down", "p up", "p click", "p down", "p up", "p click", "p down", "p up", "p click", "p down",
            "p up", "p click"));
    TapAt({400, 100});
    // The presses that the game handled must not make Qt take this tap for a part of an earlier
    // one, so the mouse area counts a second plain click.
    EXPECT_EQ(root->property("clicks").toInt(), 2);
    Drag({100, 100}, {900, 900});
    EXPECT_THAT(m_Diary.Take(), ElementsAre("p down", "p exit", "p up"));

    Tap("field");
    Type("ok");
    TapAt({100, 100});
    Type("!");
    EXPECT_EQ(TextOf("field"), "ok!") << "a press that Qt does not see leaves the focus where it was";
    EXPECT_THAT(m_Diary.Take(), ElementsAre("p down", "p up", "p click"));

    // A pointer handler may want points beyond its item: where one shows, Qt delivers every press it meets first.
    root->findChild<QQuickItem*>("handled")->setVisible(true);
    // The place lies far from the handler at x 600, and still the press goes to Qt first. The
    // probe must nevertheless get it once and not from both sides.
    EXPECT_TRUE(route({100, 100}).IsQtsOwn);
    TapAt({100, 100});
    EXPECT_THAT(m_Diary.Take(), ElementsAre("p down", "p up", "p click"));
}

// The press belongs to an object that ends before the release. The release must not turn into an
// up or a click on whatever the new screen shows at the same place.
TEST_F(SceneLayerTest, APressWhoseScreenIsReplacedBeforeItsReleaseReachesNeitherScreen)
{
    AddTemplate("Scenes/Board", R"(Item { Item { width: 200; height: 200; PointerProbe { mark: "tile" } } })");
    AddTemplate("Scenes/Lobby", R"(Item { Item { width: 200; height: 200; PointerProbe { mark: "play" } } })");
    // Takes the diary and keeps just the down, up and click lines, so the lifecycle lines of the
    // two screens do not get in the way. It is also called for its side effect of emptying the
    // diary.
    const auto pointerSteps = [this] {
        std::vector<std::string> steps = m_Diary.Take();
        std::erase_if(steps, [](const std::string& step) {
            return !step.ends_with(" down") && !step.ends_with(" up") && !step.ends_with(" click");
        });
        return steps;
    };
    // At once, as tests and the soak replace a screen, and through the graveyard, as the game does.
    for (const bool sharesFrames : {false, true}) {
        SCOPED_TRACE(sharesFrames ? "frames shared" : "frames stepped");
        Stage::Current().Incubator().SetSharesFrames(sharesFrames);
        Await(Scenes::Load("Board"));
        pointerSteps();

        Press({100, 100});
        Await(Scenes::Load("Lobby"));
        Release({100, 100});
        Frames();
        // The down on the old tile is all there is: no up for the tile and nothing for the new
        // button under the pointer.
        EXPECT_THAT(pointerSteps(), ElementsAre("tile down"));
        TapAt({100, 100});
        EXPECT_THAT(pointerSteps(), ElementsAre("play down", "play up", "play click"));
    }
}

// Checks both sides of being covered: the driver refuses to tap what a player could not reach, and
// a click needs the button to be on top at the release as well.
TEST_F(SceneLayerTest, OnlyWhatIsOnTopIsClicked)
{
    const auto button = Show(R"(Item {
        objectName: "play"; width: 200; height: 200
        ButtonBehaviour {}
        Text { text: "Play"; anchors.centerIn: parent }
    })")
                            .Get<Button>();
    int clicks = 0;
    button->OnClick.Subscribe(this, [&] { ++clicks; });
    // Finds the label by its text. The text item takes no presses itself, so the tap reaches the
    // button it lies on.
    Tap("Play");
    EXPECT_EQ(clicks, 1);

    Press({100, 100});
    // Put on top between the press and the release, so the release no longer meets the button and
    // no click follows. The tap after it meets the blocker.
    const SceneObject blocker = ClickBlocker::Create("blocker", Scenes::CreateCanvas("Top", 10));
    Release({100, 100});
    TapAt({100, 100});
    // The short time limit keeps the test quick, as the driver waits for its target to become
    // reachable before it gives up.
    EXPECT_THAT([&] { Tap("play", 0.1); }, ThrowsMessage<DriveException>(HasSubstr("covered by \"Top/blocker\"")));
    EXPECT_EQ(clicks, 1);

    blocker.SetTakesPointer(false);
    // The blocker lets presses through now, so the driver accepts the target and taps it. The
    // missing click comes from the button alone.
    button->SetInteractable(false);
    Tap("play");
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(true);
    Tap("play");
    EXPECT_EQ(clicks, 2);
}

// Two groups are nested around the tile, and another button lies beneath them. That separates
// refusing a press, where the button stops it without a click, from letting it through to what is
// below.
TEST_F(SceneLayerTest, AGroupSetsTheLookAndTheReachOfEverythingInItAsAWhole)
{
    const SceneObject root = Show(R"(Item {
        width: 400; height: 400
        Item {
            objectName: "below"; width: 400; height: 400
            ButtonBehaviour { objectName: "belowButton" }
        }
        Item {
            objectName: "layer"; width: 400; height: 400
            Group { objectName: "group" }
            Item {
                objectName: "inner"; width: 400; height: 400
                Group { alpha: 0.5 }
                Item {
                    objectName: "tile"; width: 200; height: 200
                    ButtonBehaviour { id: behaviour }
                    Text { objectName: "look"; text: behaviour.interactable ? "on" : "off" }
                }
            }
        }
    })");
    const auto group = root.Find("layer").Require<Group>();
    const auto tile = root.Find("tile").Require<Button>();
    const auto below = root.Find("below").Require<Button>();
    int tileClicks = 0;
    int belowClicks = 0;
    tile->OnClick.Subscribe(this, [&] { ++tileClicks; });
    below->OnClick.Subscribe(this, [&] { ++belowClicks; });

    // The arguments are the alpha, whether what is inside can be used, and whether it takes the
    // pointer at all. The last one stays on here, which is why the refused press goes no further.
    group->Set(0.4, false, true);
    EXPECT_DOUBLE_EQ(root.Find("layer")->opacity(), 0.4);
    EXPECT_DOUBLE_EQ(root.Find("inner")->opacity(), 0.5) << "Drawn at 0.2, the opacities multiplied";
    EXPECT_FALSE(tile->IsInteractable());
    // The label is bound to the button's own property, so it changes only if the group's setting
    // notifies the buttons inside it.
    EXPECT_EQ(TextOf("look"), "off");
    TapAt({50, 50});
    EXPECT_EQ(tileClicks + belowClicks, 0) << "A refused button still keeps the press from what lies beneath";

    // With the whole layer passed over by the pointer, the same tap now reaches the button below.
    group->SetTakesPointer(false);
    TapAt({50, 50});
    EXPECT_EQ(belowClicks, 1);

    group->Set(1, true, true);
    EXPECT_EQ(TextOf("look"), "on");
    TapAt({50, 50});
    EXPECT_EQ(tileClicks, 1);

    // A button moved out of a refusing group answers for itself again.
    group->SetInteractable(false);
    // Leaves both groups while the outer one still refuses. The button has to look up its groups
    // again on the move, or it would remember the refusal.
    root.Find("tile").SetParent(root, Keep::ScreenPosition);
    EXPECT_TRUE(tile->IsInteractable());
    TapAt({50, 50});
    EXPECT_EQ(tileClicks, 2);
}

TEST_F(SceneLayerTest, ScrollingAListIsNoClickAndATapScrollsToItsTarget)
{
    Show(R"(Flickable {
        objectName: "list"; width: 500; height: 800; contentHeight: 3000; clip: true
        Item { width: 500; height: 700; PointerProbe { mark: "top" } }
        Item { objectName: "last"; y: 2800; width: 500; height: 200; PointerProbe { mark: "last" } }
    })");
    m_Diary.Take();
    // Starts on the top probe and moves 300 units up, far enough for the flickable to take the
    // gesture over. The probe then gets exit and up in place of a click.
    Drag({200, 600}, {200, 300});
    // Gives the list time to come to rest, so that the later tap does not aim at a moving target.
    Wait(3);
    EXPECT_THAT(m_Diary.Take(), ElementsAre("top down", "top exit", "top up"));
    EXPECT_GT(Find("list")->property("contentY").toDouble(), 100);

    // The target begins at 2800 in a view 800 high, so the driver must scroll first. At the
    // furthest scroll of 2200 it stands at 600 within the view.
    Tap("list > last");
    EXPECT_THAT(m_Diary.Take(), Contains("last click"));
}

TEST_F(SceneLayerTest, TextCanBeTypedAndTheCanvasIsDrawnToScale)
{
    Show(R"(Rectangle {
        width: 540; height: 1920; color: "red"
        TextInput { objectName: "field"; width: 300; height: 80 }
    })");
    Tap("field");
    Type("Zoë");
    EXPECT_EQ(TextOf("field"), "Zoë");

    const QImage picture = Stage::Current().Grab();
    // The canvas is drawn at half scale, 1080 by 1920 units on 540 by 960 pixels.
    ASSERT_EQ(picture.size(), QSize(540, 960));
    // The rectangle is 540 units wide and so ends at pixel 270. One sample 5 pixels to the left of
    // that edge is red and one 5 pixels to the right is black.
    EXPECT_EQ(picture.pixelColor(265, 950), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(275, 950), QColor(Qt::black));
}

// Compares an image kept up to date by drawing changes with one drawn afresh. Any spot that a move
// left stale would make the two differ.
TEST_F(SceneLayerTest, DrawingOnlyWhatChangedGivesTheWholeDrawingAtEveryFrameAGrabIncluded)
{
    const SceneObject root = Show(R"(Rectangle {
        width: 1080; height: 1920; color: "navy"
        Rectangle { objectName: "box"; width: 200; height: 200; color: "gold"; rotation: 10 }
    })");
    Stage& stage = Stage::Current();
    QQuickItem& box = *root.Find("box").Item();
    const auto moveAndDraw = [&](int step) {
        // A step of 70 is less than the box's width of 200, so its old and new places overlap and
        // both have to be redrawn.
        box.setX(step * 70);
        Frames();
        return stage.DrawChanges();
    };
    for (int step = 0; step < 4; ++step)
        EXPECT_EQ(moveAndDraw(step), stage.DrawWholeAgain()) << step;
    // What the grab drew was not drawn into the kept image: the next drawing is the whole window.
    box.setX(500);
    Frames();
    stage.Grab();
    EXPECT_EQ(moveAndDraw(5), stage.DrawWholeAgain());
    // Nothing moved since the last drawing, and the result is still the complete picture, with the
    // background in its corner, not an empty set of changes.
    EXPECT_EQ(stage.DrawChanges().pixelColor(5, 5), QColor("navy"));
}

TEST_F(SceneLayerTest, ScriptStringsPileUpOverFramesAndAreCollectedWhenTheLoopRests)
{
    // Each call leaves some 100 KB of strings behind, which Qt alone would collect at about every other call.
    const SceneObject root = Show(R"(Item {
        function churn() {
            let kept = 0
            for (let i = 0; i < 20; ++i)
                kept += "<rect/>".repeat(360 + i).length
            return kept
        }
    })");
    Stage& stage = Stage::Current();
    const auto churn = [&] { QMetaObject::invokeMethod(root.Item(), "churn"); };
    // Measured before the loop as a baseline, since the stage's own scripts may already hold
    // strings.
    const std::size_t before = stage.ScriptStringBytes();
    for (int frame = 0; frame < 10; ++frame) {
        churn();
        Frames();
    }
    const std::size_t piled = stage.ScriptStringBytes();
    // A call makes 20 strings of 360 to 379 repeats of 7 characters, 51,730 characters or about
    // 103 KB at two bytes each. Ten calls make about 1 MB, and the threshold of 800 KB is out of
    // reach if the engine collected on its own in between.
    EXPECT_GT(piled, before + (800 << 10));

    stage.CollectGarbageAtRest();
    EXPECT_LT(stage.ScriptStringBytes(), piled - (800 << 10));
    // Once collected, a rest that finds little to collect leaves the heap alone.
    const std::size_t collected = stage.ScriptStringBytes();
    churn();
    stage.CollectGarbageAtRest();
    // One more call adds about 100 KB, too little to be worth a collection, so the count must
    // still be above the collected level after the rest.
    EXPECT_GT(stage.ScriptStringBytes(), collected);
}

TEST_F(SceneLayerTest, ScriptGarbageOfAScreenMadeAcrossFramesWaitsForAFrameThatHoldsStill)
{
    AddTemplate("Scenes/First", "Item {}");
    AddTemplate("Scenes/Second", "Item { Item {} }");
    Stage& stage = Stage::Current();
    stage.Incubator().SetSharesFrames(true);
    Await(Scenes::Load("First"));
    // Some 100 KB of strings left behind by each call: 4 MB in all, past the engine's own limit of 2 MB.
    const auto churn = [&] {
        for (int call = 0; call < 40; ++call)
            stage.Qml().evaluate(
                "{ let kept = 0; for (let i = 0; i < 20; ++i) kept += '<rect/>'.repeat(360 + i).length }");
    };
    // Starts from a freshly collected heap, so that the limits below measure what the test itself
    // leaves behind.
    stage.CollectGarbage();
    const std::size_t before = stage.ScriptStringBytes();

    // Once the screen has come, the collector still waits for a frame in which nothing is drawn.
    Await(Scenes::Load("Second"));
    churn();
    // More than 3 MB above the baseline, past the limit at which the engine would have collected
    // by itself, shows that it is still being held back.
    EXPECT_GT(stage.ScriptStringBytes(), before + (3 << 20));
    // Nothing moves in these frames, which gives the held collection the still frame it waits for.
    Frames(3);
    EXPECT_LT(stage.ScriptStringBytes(), before + (1 << 20));
    // And the engine collects by itself again.
    churn();
    EXPECT_LT(stage.ScriptStringBytes(), before + (3 << 20));
}

// Work that no frame that shows anything should pay for comes at the end of the first frame whose steps changed nothing
// to be drawn and took no tap, as what a window then draws is nothing; where every frame moves, it is told so at last.
// Where the loop's driver ends each step, it comes once the whole step has run.
TEST_F(SceneLayerTest, WorkForAStillFrameComesAtTheEndOfOneThatChangesNothingAndTakesNoTap)
{
    Stage& stage = Stage::Current();
    const SceneObject box = Show("Item { width: 10; height: 10 }");
    QQuickItem& item = *box.Item();
    // Drawing belongs to the frame here: what a step changed counts as settled once it has been
    // drawn, and without it the next frame would still have something to draw.
    const auto frame = [&] {
        Frames();
        stage.DrawChanges();
    };
    frame();
    std::vector<std::string> done;
    const auto note = [&](std::string name) {
        // Records the name, whether the call came in a still frame or too late for one, and the
        // number of that frame. A repeated call would show up as an additional entry.
        return [&done, name](bool isStill) {
            done.push_back(name + (isStill ? " still" : " late") + " " + std::to_string(Time::FrameCount()));
        };
    };
    // May wait up to five frames. Three are spoiled by the move, the press and the release, and
    // the fourth is the first still one.
    stage.AtEndOfStillFrame(5, note("first"));
    item.setX(item.x() + 1);
    frame();
    Press({5, 5});
    frame();
    Release({5, 5});
    frame();
    EXPECT_THAT(done, IsEmpty()) << "neither a frame that moved something nor one that took a tap";
    // Worked out before the frame is stepped, as the frame count rises by one with it.
    const long long still = Time::FrameCount() + 1;
    frame();
    EXPECT_THAT(done, ElementsAre("first still " + std::to_string(still))) << "at the end of that frame";

    stage.AtEndOfStillFrame(3, note("second"));
    auto mover = std::make_unique<Owner>();
    // Moves the item in each update, so no frame is still while this owner exists. Resetting the
    // owner ends the subscription.
    Runtime::Current().OnUpdate.Subscribe(mover.get(), [&item] { item.setX(item.x() + 1); });
    for (int step = 0; step < 4; ++step)
        frame();
    // The first callback came in frame "still", so the three frames allowed are still + 1 to still
    // + 3, and the last of them has to run the work late. The fourth step must not run it again.
    EXPECT_EQ(done.back(), "second late " + std::to_string(still + 3)) << "at the last of its frames";
    mover.reset();

    // Where the frame loop's driver ends each step, as the game's does, a frame whose end moves something after the
    // stage's part of it, as a particle effect does, is not still either.
    auto lateMover = std::make_unique<Owner>();
    Runtime::Current().OnFrameEnd.Subscribe(lateMover.get(), [&item] { item.setX(item.x() + 1); });
    const auto step = [&] {
        Frames();
        stage.EndStep();
        stage.DrawChanges();
    };
    // Runs one complete step before anything is asked for, so the stage already knows that the
    // driver ends its steps.
    step();
    stage.AtEndOfStillFrame(2, note("moved late"));
    step();
    step();
    // The work is named "moved late" and the recorder adds " late", hence the doubled word. Both
    // of its two frames were moved at their end, after the update had left everything still.
    EXPECT_EQ(done.back(), "moved late late " + std::to_string(Time::FrameCount()));
    lateMover.reset();
    stage.AtEndOfStillFrame(2, note("ended"));
    step();
    EXPECT_EQ(done.back(), "ended still " + std::to_string(Time::FrameCount())) << "once nothing moves";

    // A window's loop that comes to rest draws nothing until something asks: what waits is due then.
    stage.AtEndOfStillFrame(3, note("third"));
    frame();
    stage.CollectGarbageAtRest();
    EXPECT_EQ(done.back(), "third still " + std::to_string(Time::FrameCount())) << "as the loop rests";
    // One entry for each of the five pieces of work: first, second, moved late, ended and third.
    // None ran twice.
    EXPECT_EQ(done.size(), 5u);
}

// What is made across frames holds the engine's collector back, and hands the collection on to the first frame that
// holds still, or to the window's loop as it rests; the engine then collects by itself again. Holds in a row hold it
// for ten seconds at most.
TEST_F(SceneLayerTest, AHeldCollectorCollectsOnceAFrameHoldsStillOrTheLoopRests)
{
    Stage& stage = Stage::Current();
    stage.Incubator().SetSharesFrames(true);
    const SceneObject box = Show("Item { width: 10; height: 10 }");
    const auto mover = std::make_unique<Owner>();
    // Lets the test switch between moving and still frames without touching the subscription.
    bool moves = false;
    Runtime::Current().OnUpdate.Subscribe(mover.get(), [&] {
        if (moves)
            box.Item()->setX(box.Item()->x() + 1);
    });
    const auto frame = [&] {
        Frames();
        stage.DrawChanges();
    };
    frame();
    // Some 100 KB of strings left behind by each call: 4 MB in all, past the engine's own limit of 2 MB.
    const auto churn = [&] {
        for (int call = 0; call < 40; ++call)
            stage.Qml().evaluate(
                "{ let kept = 0; for (let i = 0; i < 20; ++i) kept += '<rect/>'.repeat(360 + i).length }");
    };

    // Both ways to the collection are tried: a frame that holds still, and the loop coming to rest
    // while its frames still move.
    for (const bool rests : {false, true}) {
        SCOPED_TRACE(rests ? "at rest" : "in a still frame");
        stage.CollectGarbage();
        const std::size_t before = stage.ScriptStringBytes();
        Scenes::CollectorHold collector;
        ASSERT_TRUE(collector.IsHeld());
        churn();
        EXPECT_GT(stage.ScriptStringBytes(), before + (3 << 20)) << "held";
        // Called on an rvalue, as it gives the hold up: the object no longer holds, and the
        // collection is owed to the next suitable moment.
        std::move(collector).CollectOnceStill();
        moves = true;
        frame();
        frame();
        EXPECT_GT(stage.ScriptStringBytes(), before + (3 << 20)) << "while the frames move";
        if (rests) {
            // The mover is still on, so no frame was still. The collection can only have come from
            // the rest.
            stage.CollectGarbageAtRest();
        } else {
            moves = false;
            frame();
            frame();
        }
        EXPECT_LT(stage.ScriptStringBytes(), before + (1 << 20));
        moves = false;
        churn();
        EXPECT_LT(stage.ScriptStringBytes(), before + (3 << 20)) << "the engine collects by itself again";
    }
    // Two handed on together, as a screen's and its board's, are collected once.
    FrameCosts::Keep(true);
    // Stops the recording again however the test is left, including the early return of a failed
    // assertion.
    const ScopeGuard unkept([] { FrameCosts::Keep(false); });
    stage.CollectGarbage();
    const std::size_t before = stage.ScriptStringBytes();
    Scenes::CollectorHold first;
    Scenes::CollectorHold second;
    churn();
    std::move(first).CollectOnceStill();
    std::move(second).CollectOnceStill();
    // Drops the costs recorded up to here, so the count covers the one frame that follows.
    FrameCosts::Take();
    frame();
    // Two holds handed their collections on, and a single one is paid for. The projection compares
    // the name of each cost entry.
    EXPECT_EQ(std::ranges::count(FrameCosts::Take(), "collect still", &FrameCosts::Cost::What), 1);
    churn();
    EXPECT_LT(stage.ScriptStringBytes(), before + (3 << 20)) << "neither holds any more";

    // An instance made across frames holds it until it is whole and a frame holds still, as a popup is made and shows.
    std::string rows;
    for (int row = 0; row < 2000; ++row)
        rows += "Item { width: parent.width; height: 10 }\n";
    AddTemplate("Large", "Item { anchors.fill: parent\n" + rows + "}");
    // Collects again, since the last churn left garbage behind. The baseline measured before the
    // two holds is still the one compared with.
    stage.CollectGarbage();
    const auto made = InstantiateAcrossFrames(SceneTemplate("Large"), box);
    frame();
    ASSERT_FALSE(made.IsCompleted());
    churn();
    EXPECT_GT(stage.ScriptStringBytes(), before + (3 << 20)) << "held while it is made";
    Await(made);
    frame();
    frame();
    EXPECT_LT(stage.ScriptStringBytes(), before + (1 << 20)) << "collected in a still frame once it is whole";

    // Holds that follow one another, each begun before the last lets go, hold it for some ten seconds at most.
    std::optional<Scenes::CollectorHold> held{std::in_place};
    // Each pass adds ten frames to an unbroken row of holds, and at 60 frames a second 600 frames
    // are ten seconds. The pass at 600 sits on the limit itself and is left unchecked, while 590
    // must still hold and 610 must not.
    for (int frames = 0; frames <= 610; frames += 10) {
        Scenes::CollectorHold next;
        if (frames != 600)
            EXPECT_EQ(next.IsHeld(), frames < 600) << frames << " frames in a row";
        // The new hold exists before the assignment lets the old one go, so the row has no gap in
        // which the limit would start afresh.
        held = std::move(next);
        Frames(10);
    }
    // Ends the row. With no hold left, the next one counts from the beginning and is granted
    // again.
    held.reset();
    EXPECT_TRUE(Scenes::CollectorHold().IsHeld()) << "once none holds";

    // Where nothing is spread over frames, nothing is held.
    stage.Incubator().SetSharesFrames(false);
    EXPECT_FALSE(Scenes::CollectorHold().IsHeld());
}

// Where frames are shared, a template prepared ahead has its types told a template at a time over frames; compiled at
// once meanwhile, as a screen that the player goes to before its preparation is done, it knows every type of the
// templates it names: the console's button, named only inside it, is a behaviour that nothing else names.
TEST_F(SceneLayerTest, ATemplateCompiledAtOnceWhileItIsPreparedKnowsTheTypesOfWhatItNames)
{
    AddTemplate("Scenes/Here", "Item {}");
    Stage& stage = Stage::Current();
    stage.Incubator().SetSharesFrames(true);
    Await(Scenes::Load("Here"));
    // All of each frame's share but a trace is spent as it begins, so that a frame tells one template's types.
    const auto spender = std::make_unique<Owner>();
    // Leaves a thousandth of a millisecond, so that the preparation creeps forward one small step
    // per frame and is certain to be caught in the middle.
    Runtime::Current().OnFrameStart.Subscribe(
        spender.get(), [] { Detail::AheadShare::Spend(Detail::AheadShare::ShareMilliseconds() - 0.001); });

    const std::string console = "Console/Console";
    stage.PrepareTemplate(console);
    Frames();
    // An assertion rather than an expectation: if the preparation were already over, the
    // compilation below would not meet the case this test is about.
    ASSERT_TRUE(stage.IsPreparingTemplate(console)) << "its types are still being told";
    EXPECT_NO_THROW(SceneTemplate(console).Compiled());
    // Compiling at once finishes what the preparation had begun, so the template must not remain
    // marked as being prepared.
    EXPECT_FALSE(stage.IsPreparingTemplate(console));

    // One that waits its turn is told all and compiled on the loading thread.
    const std::string pad = "Console/PinPad";
    stage.PrepareTemplate(pad);
    // Left alone, the preparation must reach its end by itself even with almost nothing of each
    // frame's share.
    Until([&] { return !stage.IsPreparingTemplate(pad); });
    EXPECT_NO_THROW(SceneTemplate(pad).Compiled());
    EXPECT_THAT(m_Log.Problems(), IsEmpty());
}

TEST_F(SceneLayerTest, AMissingSoundServerIsOnlyNotedWhileQtsOtherWarningsStayTrouble)
{
    // Only the font warning is announced as an error. The sound server's message needs no such
    // notice, as it is logged at a lower level.
    m_Log.ExpectError("Qt: A font is missing");
    qWarning("PulseAudioService: pa_context_connect() failed");
    qWarning("A font is missing");

    // Finds the level of the first event whose message contains the text, or nothing if there is
    // none. A message that was swallowed altogether then fails the comparison instead of passing
    // unnoticed.
    const auto levelOf = [&](std::string_view text) {
        const auto found = std::ranges::find_if(
            m_Log.Events(), [&](const LogEvent& event) { return event.Message.find(text) != std::string::npos; });
        return found == m_Log.Events().end() ? std::optional<LogLevel>() : found->Level;
    };
    EXPECT_EQ(levelOf("pa_context_connect"), LogLevel::Information);
    EXPECT_EQ(levelOf("A font is missing"), LogLevel::Error);
}

} // namespace
} // namespace Testing
