/*
 * Puts popups through a PopupManager in a test scene and checks what is on screen, which states
 * each popup passed and what its views logged. The fixture supplies two layers and four templates;
 * tests request and close by name, then let time pass before they look, because showing and
 * closing run over several frames. The shared Script can hold or fail a view's init by its mark,
 * which stops a popup at a known step. States gather by popup name through a whole test, so
 * repeated runs clear them or read the last few.
 */
#include "kestrel/platform/popupmanager/PopupManager.h"
#include "engine/scene/Button.h"
#include "engine/scene/Incubation.h"
#include "engine/scene/Stage.h"
#include "engine/scene/tests/Probes.h"
#include "kestrel/platform/popupmanager/views/PopupComponent.h"
#include "support/SceneTest.h"
#include "support/ScriptedView.h"

namespace Testing {
namespace {

using namespace Kestrel::Platform::PopupManager;
using testing::ElementsAre;

class PopupManagerTest : public SceneTest {
protected:
    PopupManagerTest()
    {
        m_Container.Bind<Script>().FromReference(m_Script);
        m_Container.Bind<IPopupManager>().FromReference(m_Popups);
        m_Popups.AddLayer("Game", 100);
        m_Popups.AddLayer("System", 1000);
        // The name replaces each "@", so template A holds views marked "A" and "A2" and a button
        // "press" that all four share.
        for (const auto* name : {"A", "B", "C", "D"}) {
            AddTemplate(name,
                Strings::Replace(R"(PopupFrame {
                objectName: "@"
                ScriptedView { mark: "@" }
                ScriptedView { mark: "@2" }
                TextButton { objectName: "press" }
            })",
                    "@", name));
        }
        m_Popups.OnPopupStateChanged.Subscribe(
            this, [this](const IPopup& popup) { m_States[popup.Name()].push_back(popup.CurrentState()); });
        m_Popups.OnAllPopupsClosed.Subscribe(this, [this] { ++m_AllClosedCount; });
    }

    // Names a layer each time, because the default of ShowParams, "Default", is not among those
    // added above.
    PopupPtr Request(
        const std::string& name, std::string layer = "Game", int priority = 0, const std::string& parent = {})
    {
        return m_Popups.ShowPopup(name, {.PopupLayer = std::move(layer), .Priority = priority}, parent);
    }

    /// The names of the popups on screen once everything has come to rest.
    std::string Shown()
    {
        Wait(1.5);
        std::string names;
        // The result follows this fixed order, not the order of showing: "AC" says nothing about
        // which came first.
        for (const auto* name : {"A", "B", "C", "D"})
            names += Sees(name) ? name : "";
        return names;
    }

    std::string ShownAfterClosing(const std::string& name)
    {
        m_Popups.ClosePopup(name);
        return Shown();
    }

    using enum PopupState;

    Script m_Script;
    // Held by the fixture: the scene, and a probe left in it by a wait that failed, go before it.
    Diary m_Diary;
    PopupManager m_Popups;
    std::map<std::string, std::vector<PopupState>> m_States;
    int m_AllClosedCount = 0;
};

TEST_F(PopupManagerTest, APopupIsInitialisedUnseenThenShownAndClosedByItsButton)
{
    // Holding the first view's init keeps the popup in ViewInitializing, with its loader up and
    // itself unseen.
    m_Script.Held = {"A init"};
    const PopupPtr popup = m_Popups.ShowPopup("A", ShowParams::On("Game", {{"place", "Lobby"}}));
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(Sees("PopupLoader"));
    // No "A2 init" yet: the second view waits for the first to finish.
    EXPECT_THAT(m_Script.Take(), ElementsAre("A init"));

    m_Script.Held.clear();
    EXPECT_EQ(Shown(), "A");
    EXPECT_FALSE(Sees("PopupLoader"));
    EXPECT_THAT(m_Script.Take(), ElementsAre("A2 init"));
    EXPECT_EQ(m_Script.LastParams.Get<std::string>("place"), "Lobby");

    Tap("close");
    Await(popup->WaitDisposed());
    // PreLoading is absent because it is the initial value and is not announced as a change.
    EXPECT_THAT(
        m_States["A"], ElementsAre(ViewLoading, ViewInitializing, ViewShowing, ViewShown, Hiding, Disposing, Disposed));
    EXPECT_FALSE(popup->PopupSceneObject());
    EXPECT_FALSE(m_Popups.HasPopups());
    EXPECT_EQ(m_AllClosedCount, 1);
}

// A popup comes to life hidden: what it holds is created while its view initialises, and enabled and started once, as
// it shows, whether it was made at once or across frames.
TEST_F(PopupManagerTest, WhatAPopupHoldsIsEnabledOnceAsItShows)
{
    Diary& diary = m_Diary;
    m_Container.Bind<Diary>().FromReference(diary);
    AddTemplate("Probed", R"(PopupFrame { ScriptedView { mark: "P" } Probe { mark: "probe" } })");
    // Sharing frames also adds a frame's wait before the view initialises, so both routes through
    // Show are covered.
    for (const bool sharesFrames : {false, true}) {
        Stage::Current().Incubator().SetSharesFrames(sharesFrames);
        m_Script.Held = {"P init"};
        const PopupPtr popup = Request("Probed");
        // Once init has been logged the popup exists but is held before showing, so the probe may
        // have been created and nothing more.
        Until([&] { return !m_Script.Lines.empty(); });
        EXPECT_THAT(diary.Take(), ElementsAre("probe create")) << sharesFrames;

        m_Script.Held.clear();
        Until([&] { return popup->CurrentState() == ViewShown; });
        EXPECT_THAT(diary.Take(), ElementsAre("probe enable", "probe start")) << sharesFrames;
        m_Popups.ClosePopup("Probed");
        Await(popup->WaitDisposed());
        EXPECT_THAT(diary.Take(), ElementsAre("probe disable", "probe destroy")) << sharesFrames;
        m_Script.Take();
    }
}

TEST_F(PopupManagerTest, ALayerServesItsQueueByPriorityThenByRequest)
{
    // A finds the layer free and opens at once, whatever comes later. The others wait with
    // priorities 0, 5 and 5, which gives C, D, B; the stable sort keeps C before D.
    Request("A");
    Request("B");
    Request("C", "Game", 5);
    Request("D", "Game", 5);
    EXPECT_EQ(Shown(), "A");
    EXPECT_EQ(ShownAfterClosing("C"), "A") << "closing a queued popup does nothing";
    EXPECT_EQ(ShownAfterClosing("A"), "C");
    EXPECT_EQ(ShownAfterClosing("C"), "D");
    EXPECT_EQ(ShownAfterClosing("D"), "B");
    // B was still queued at each close, and the event needs both the queue and the open list to be
    // empty.
    EXPECT_EQ(m_AllClosedCount, 0);
}

TEST_F(PopupManagerTest, ABusyLayerHoldsBackOnlyThoseBelowIt)
{
    // Without the pause A would open on its request, before B could compete with it.
    m_Popups.SetPaused(true);
    Request("A");
    Request("B", "System");
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(m_Popups.HasPopups());

    m_Popups.SetPaused(false);
    // Layers are visited from the highest priority, and a busy one ends the search, so System's B
    // keeps Game's A waiting.
    EXPECT_EQ(Shown(), "B");
    EXPECT_EQ(ShownAfterClosing("B"), "A");
    // The other way round nothing is held back: System is visited before the busy Game layer is
    // reached.
    Request("C", "System");
    EXPECT_EQ(Shown(), "AC");
    EXPECT_TRUE(CanTap("C > press"));
    EXPECT_FALSE(CanTap("A > press"));
}

TEST_F(PopupManagerTest, RepeatedAndFaultyRequestsQueueNothing)
{
    const PopupPtr open = Request("A");
    const PopupPtr queued = Request("B");
    // Names are looked up across all layers, so asking for another layer gives back the popup that
    // exists.
    EXPECT_EQ(Request("A", "System"), open);
    EXPECT_EQ(Request("B", "System"), queued);
    EXPECT_EQ(Request(""), nullptr);
    EXPECT_TRUE(m_Log.Contains("Popup A already showing") && m_Log.Contains("Popup B already in queue"));
    // The layer is checked before anything is queued, so the throw leaves no trace of C.
    EXPECT_THAT(
        [&] { m_Popups.ShowPopup("C"); }, testing::ThrowsMessage<ArgumentException>("Layer Default not exist."));
    EXPECT_THROW(m_Popups.AddLayer("Game", 1), ArgumentException);
    EXPECT_EQ(Shown(), "A");
}

TEST_F(PopupManagerTest, AClosingPopupIgnoresPressesAndLetsNoneThrough)
{
    int presses = 0;
    Request("A");
    Request("B", "System");
    Shown();
    // Counts presses in both popups, so one that falls through B to A would show up too.
    for (const SceneObject& button : FindAll("press"))
        button.Require<Button>()->OnClick.Subscribe(this, [&] { ++presses; });

    m_Popups.ClosePopup("B");
    // Pressed with no frame in between: BeginClosing lays its cover over B within the ClosePopup
    // call.
    TapAt(Find("B > press").WorldPosition());
    EXPECT_EQ(presses, 0);
    Tap("A > press");
    EXPECT_EQ(presses, 1);
}

TEST_F(PopupManagerTest, AFailedPopupMakesRoomAndCanBeOpenedAgain)
{
    m_Log.ExpectError("Show popup flow error");
    AddTemplate("NoView", "Item {}");
    m_Script.Failing = {"A init"};
    // Three places to fail: A while its view initialises, NoView when the view is required from
    // its root, NoTemplate when the template is loaded. All end in the same catch in Popup::Show.
    for (const auto* name : {"A", "NoView", "NoTemplate"}) {
        Request(name);
        Request("B");
        EXPECT_EQ(Shown(), "B");
        // No Hiding here, since ClosePopup goes straight to disposal after ShowFailed. The states
        // before these differ with the place of failure.
        EXPECT_THAT(std::span(m_States[name]).last(3), ElementsAre(ShowFailed, Disposing, Disposed));
        ShownAfterClosing("B");
        EXPECT_FALSE(m_Popups.HasPopups());
    }

    m_Script.Failing.clear();
    // The name must have left the open list, or this would return the old popup.
    Request("A");
    EXPECT_EQ(Shown(), "A");
}

TEST_F(PopupManagerTest, AFailedHideStillDisposes)
{
    m_Log.ExpectError("Hide popup flow error");
    AddTemplate("NoAnimator", "Item { PopupView {} }");
    Request("NoAnimator");
    Shown();
    ShownAfterClosing("NoAnimator");
    // ShowFailed also stands for a failed hide; disposal follows it, so the layer is freed.
    EXPECT_THAT(std::span(m_States["NoAnimator"]).last(4), ElementsAre(Hiding, ShowFailed, Disposing, Disposed));
    EXPECT_FALSE(m_Popups.HasPopups());
}

TEST_F(PopupManagerTest, ClosingStopsTheShowAtWhateverFrameItComes)
{
    // From 0, a close in the same frame as the request, to 5, so that the cancellation meets the
    // flow at different waits.
    for (int frames = 0; frames < 6; ++frames) {
        m_States.clear();
        Request("A");
        Frames(frames);
        EXPECT_EQ(ShownAfterClosing("A"), "");
        // Hiding is announced even for a popup not yet on screen, though its view's own hide is
        // then skipped.
        EXPECT_THAT(std::span(m_States["A"]).last(3), ElementsAre(Hiding, Disposing, Disposed)) << frames;
        EXPECT_FALSE(m_Popups.HasPopups() || Sees("PopupLoader"));
    }

    m_Script.Held = {"B init"};
    Request("B");
    Shown();
    m_Popups.ClosePopup("B");
    // The init ends after the close began; the cancelled token must stop the flow before
    // ViewShowing.
    m_Script.Held.clear();
    EXPECT_EQ(Shown(), "");
    EXPECT_THAT(m_States["B"], ElementsAre(ViewLoading, ViewInitializing, Hiding, Disposing, Disposed));
}

TEST_F(PopupManagerTest, DescendantsCloseWithTheirParentExactlyOnce)
{
    // A chain: B lies in A and C in B, all on one busy layer, which still admits popups that have
    // a parent.
    const PopupPtr parent = Request("A");
    const PopupPtr child = Request("B", "Game", 0, "A");
    Request("C", "Game", 0, "B");
    EXPECT_EQ(Shown(), "ABC");
    EXPECT_EQ(child->PopupSceneObject().Parent(), parent->PopupSceneObject());
    // Keeps D in the queue, so that the close meets a queued descendant as well as open ones.
    m_Popups.SetPaused(true);
    Request("D", "Game", 0, "B");

    m_States.clear();
    m_Popups.ClosePopup("A");
    // Checks the queue in the middle of the close; D has already been dropped from it and cannot
    // open in a leaving parent.
    m_Popups.SetPaused(false);
    Frames(2);
    EXPECT_FALSE(CanTap("press"));
    // A further close must not run the sequence again: Close returns at once for a popup that is
    // closing.
    EXPECT_EQ(ShownAfterClosing("A"), "");
    for (const auto* name : {"A", "B", "C"})
        EXPECT_THAT(m_States[name], ElementsAre(Hiding, Disposing, Disposed)) << name;
    // D was still queued, so it is dropped straight to Disposed without the closing steps.
    EXPECT_THAT(m_States["D"], ElementsAre(Disposed));
    // Descendants close inside their ancestor's Close, so AfterClose runs once for the whole tree.
    EXPECT_EQ(m_AllClosedCount, 1);
}

TEST_F(PopupManagerTest, WhatLiesInAPopupKnowsAtOnceThatItOrOneAroundItBeganToClose)
{
    Request("A");
    Request("B", "Game", 0, "A");
    Request("D", "Game", 0, "A");
    Request("C", "System");
    EXPECT_EQ(Shown(), "ABCD");
    const SceneObject inLaterChild = Find("D > press");
    EXPECT_FALSE(IsInClosingPopup(inLaterChild));

    // The children close one after the other, so D is still shown while B hides; what D holds is already leaving.
    m_Popups.ClosePopup("A");
    // Looked at before a frame passes, since closing is announced within the ClosePopup call.
    EXPECT_TRUE(IsInClosingPopup(inLaterChild));
    EXPECT_TRUE(IsInClosingPopup(Find("B > press")));
    EXPECT_FALSE(IsInClosingPopup(Find("C > press")));
    EXPECT_FALSE(IsInClosingPopup(SceneObject()));
}

TEST_F(PopupManagerTest, AChildShowsOverItsParentBeforeThoseWaitingForTheLayer)
{
    Request("A");
    // Outranks C with 5 against 0, yet has no parent and so cannot open on a busy layer.
    Request("B", "Game", 5);
    Request("C", "Game", 0, "A");
    EXPECT_EQ(Shown(), "AC");
    EXPECT_EQ(ShownAfterClosing("C"), "A");
    EXPECT_EQ(ShownAfterClosing("A"), "B");
}

TEST_F(PopupManagerTest, AChildTakesThePlaceOfTheSamePopupQueuedBehindItsParent)
{
    Request("A");
    const PopupPtr waiting = Request("C");
    EXPECT_EQ(Shown(), "A");
    // The queued C has no parent and waits for A to close. This request names A, so it replaces
    // the queued one with a new popup.
    const PopupPtr child = Request("C", "Game", 0, "A");
    EXPECT_NE(child, waiting);
    // The dropped popup still reaches Disposed, so anyone awaiting the old handle is released.
    EXPECT_EQ(waiting->CurrentState(), Disposed);
    EXPECT_EQ(Shown(), "AC");
    EXPECT_EQ(Request("C", "Game", 0, "A"), child);
    EXPECT_EQ(ShownAfterClosing("C"), "A");
    // Nothing appears: the replaced request has left no second C in the queue.
    EXPECT_EQ(ShownAfterClosing("A"), "");
    EXPECT_FALSE(m_Popups.HasPopups());
}

TEST_F(PopupManagerTest, AChildClosesAloneAndAClosingParentTakesNoNewOnes)
{
    Request("A");
    Request("B", "Game", 0, "A");
    Shown();
    EXPECT_EQ(ShownAfterClosing("B"), "A");

    m_Popups.ClosePopup("A");
    // A is still in the open list but closing, so C is made without a parent, outlives A and opens
    // once the layer is free.
    EXPECT_EQ(Request("C", "Game", 0, "A")->Parent(), nullptr);
    EXPECT_EQ(Shown(), "C");
}

} // namespace
} // namespace Testing
