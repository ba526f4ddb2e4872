/*
 * Shows real scene objects for live operations and checks which view ends up at which position,
 * what a failed or slow creation leaves behind, and how the buttons and the countdown in a view
 * behave. An Operation is registered with the views system, the container asks it for a view, and
 * Shown reads the result back from the scene by name. Changing an Operation's fields has no effect
 * on the scene by itself, so tests mostly call RefreshViews afterwards. Creations run across
 * frames, which is why Shown lets some pass first.
 */
#include "kestrel/template/liveops/activation/LiveOpsActivationService.h"
#include "kestrel/template/liveops/timer/LiveOpsTimerService.h"
#include "kestrel/template/liveops/views/LiveOpsView.h"
#include "kestrel/template/liveops/views/LiveOpsViewsContainer.h"
#include "kestrel/template/liveops/viewssystem/LiveOpsViewsSystem.h"
#include "support/FeatureTest.h"
#include "support/SceneTest.h"

namespace Testing {
namespace {

using namespace Kestrel::Template::Features::LiveOps::Activation;
using namespace Kestrel::Template::Features::LiveOps::Timer;
using namespace Kestrel::Template::Features::LiveOps::Views;
using testing::ElementsAre;

// Plays both the views participant and the timed item. IsSlow holds popups and views back until a
// test clears it, and ViewsMade counts requests for a view, including those that come to nothing.
struct Operation : ILiveOpsViewsSystemParticipant, ILiveOpsTimerServiceObserved, Owner {
    std::string LiveOpsId() const override { return Id; }
    std::int64_t EndTime() const override { return End; }
    bool CanDisplayView(const std::string& graphics) const override { return IsOn && graphics == "Slot"; }
    int GetViewPosition(const std::string&) const override { return Position; }
    int GetViewPriority(const std::string&) const override { return Priority; }
    bool CanDisplayMainPopup() const override { return true; }
    bool CanDisplayPopup(const std::string& graphics) const override { return graphics == "Info"; }
    Task<> DisplayMainPopup(std::string place) override { return DisplayPopup("Main", place); }

    Task<> DisplayPopup(std::string graphics, std::string place) override
    {
        Popups.push_back(graphics + " from " + place);
        co_await Wait::While([this] { return IsSlow; });
        // Opening fails each time, after the call was noted, so a button is tested with a popup
        // that throws.
        throw Exception("no popup");
    }

    Task<Ref<ILiveOpsView>> DisplayView(std::string, SceneObject parent) override
    {
        ++ViewsMade;
        co_await Wait::While([this] { return IsSlow; });
        const auto view = co_await LiveOpsInstantiationHelper::InstantiateViewWithId(Id, Icon, parent);
        if (view)
            view->ViewObject().SetName(Id);
        co_return view;
    }

    std::string Id;
    std::string Icon = "Test/Icon";
    int Position = 0;
    int Priority = 0;
    std::int64_t End = 0;
    bool IsOn = true;
    bool IsSlow = false;
    int ViewsMade = 0;
    std::vector<std::string> Popups;
};

class LiveOpsViewsTest : public SceneTest {
protected:
    LiveOpsViewsTest()
    {
        m_Container.Bind<ILiveOpsTimerService>().FromReference(m_Timer);
        m_Container.Bind<ILiveOpsViewsSystem>().FromReference(m_Views);
        // Has no view component: it serves as the placeholder, and as an icon it gives a template
        // that loads but is not a view.
        AddTemplate("Test/Loader", R"(Item { objectName: "loader"; width: 9; height: 9 })");
        // The two buttons lie side by side without overlapping, so a tap reaches one of them. The
        // main button sets no openPlace and so shows the default.
        AddTemplate("Test/Icon", R"(Item {
            width: 200; height: 200
            LiveOpsSimpleView {}
            LiveOpsMainPopupOpenButton { button: main }
            LiveOpsPopupOpenButton { button: info; popupGraphics: "Info"; openPlace: "corner" }
            LiveOpsViewTimer { text: time; textPrefix: "~" }
            Item { id: main; objectName: "main"; width: 100; height: 100; ButtonBehaviour {} }
            Item { id: info; objectName: "info"; x: 100; width: 100; height: 100; ButtonBehaviour {} }
            Label { id: time; objectName: "time"; y: 100 }
        })");
    }

    Operation& Add(std::string id, int position, int priority = 0)
    {
        Operation& operation = m_Container.Create<Operation>();
        operation.Id = std::move(id);
        operation.Position = position;
        operation.Priority = priority;
        m_Views.RegisterParticipant(operation);
        return operation;
    }

    void ShowContainer()
    {
        m_Root = Show(R"(Item {
            LiveOpsViewsContainer { graphics: "Slot"; positions: [first, second]; loader: "Test/Loader" }
            Item { id: first }
            Item { id: second; y: 300 }
        })");
        // Subscribed after the container is shown, so updates raised during Show are not counted.
        m_Root.Require<LiveOpsViewsContainer>()->ContainerUpdated.Subscribe(this, [this] { ++m_Updates; });
    }

    /// What comes to be seen at each position.
    std::vector<std::string> Shown()
    {
        Frames(10);
        std::vector<std::string> shown;
        for (const SceneObject& position : m_Root.Children()) {
            shown.emplace_back();
            // Joins the names of the active children, so a view or placeholder left beneath
            // another shows up as extra text.
            for (const SceneObject& child : position.Children())
                shown.back() += child.IsActive() ? child.Name() : "";
        }
        return shown;
    }

    // Members are initialised in order of declaration: the clock must precede the timer, and the
    // timer and activation the views system that receives them.
    TestAppTime& m_Time = m_Container.Create<TestAppTime>();
    LiveOpsTimerService& m_Timer =
        m_Container.Create<LiveOpsTimerService>(static_cast<Kestrel::Platform::AppTime::IAppTimeService&>(m_Time));
    ILiveOpsActivationService& m_Activation = m_Container.Create<LiveOpsActivationService>(Logger());
    LiveOpsViewsSystem& m_Views =
        m_Container.Create<LiveOpsViewsSystem>(m_Activation, static_cast<ILiveOpsTimerService&>(m_Timer));
    SceneObject m_Root;
    int m_Updates = 0;
};

TEST_F(LiveOpsViewsTest, EachPositionGoesToItsLowestPriorityAndViewsAreKeptForTheirReturn)
{
    Add("A", 1, 5);
    Operation& winner = Add("B", 1, 2);
    Add("tie", 1, 2);
    Operation& front = Add("C", -3, 9);
    front.IsOn = false;
    Operation& back = Add("D", 7);
    ShowContainer();
    // B beats A by its lower priority and the equal "tie" by having been added first. Positions
    // give an order and not an index, so 1 and 7 fill the two slots.
    EXPECT_THAT(Shown(), ElementsAre("B", "D"));

    front.IsOn = true;
    m_Views.RefreshViews();
    // C at -3 comes first and moves B to the second slot; D no longer fits.
    EXPECT_THAT(Shown(), ElementsAre("C", "B")) << "the view that was pushed out does not stay beneath";

    front.IsOn = false;
    m_Views.RefreshViews();
    EXPECT_THAT(Shown(), ElementsAre("B", "D"));
    // One creation each for B and D, although B changed slots and D went away and came back.
    EXPECT_EQ(winner.ViewsMade + back.ViewsMade, 2);
}

TEST_F(LiveOpsViewsTest, OnlyTheLastOfOverlappingCreationsCountsAndNoPlaceholderStays)
{
    Add("A", 0);
    Operation& slow = Add("B", 1);
    slow.IsSlow = true;
    ShowContainer();
    EXPECT_THAT(Shown(), ElementsAre("A", "loader"));

    // Each refresh comes while B's first creation is still waiting, so several overlap.
    for (int refresh = 0; refresh < 3; ++refresh)
        m_Views.RefreshViews();
    // Switched off without a refresh as the creations are let go, so the slot must end up with
    // neither a view nor the loader.
    slow.IsOn = slow.IsSlow = false;
    EXPECT_THAT(Shown(), ElementsAre("A", ""));
    // The overlapping creations together report one update.
    EXPECT_EQ(m_Updates, 1);

    Add("C", 1).IsSlow = true;
    m_Views.RefreshViews();
    // Destroyed while C's view is still being made; the frames after it must pass without trouble.
    m_Root.Destroy();
    Frames(3);
}

TEST_F(LiveOpsViewsTest, AViewThatCantBeMadeLeavesItsPositionEmptyUntilTheNextRefresh)
{
    m_Log.ExpectError("Can't create the view of A");
    // For B, whose template exists but lacks a view; A's template does not exist at all.
    m_Log.ExpectError("Couldn't find T component on the spawned object for graphics = Test/Loader");
    Operation& missing = Add("A", 0);
    missing.Icon = "Test/Missing";
    Add("B", 1).Icon = "Test/Loader";
    ShowContainer();
    EXPECT_THAT(Shown(), ElementsAre("", ""));

    missing.Icon = "Test/Icon";
    m_Views.RefreshViews();
    // The refresh tries again: A now has a usable template, B still has not.
    EXPECT_THAT(Shown(), ElementsAre("A", ""));
}

TEST_F(LiveOpsViewsTest, AButtonIsBusyWhileItOpensAndWorksAgainAfterAFailure)
{
    m_Log.ExpectError("no popup");
    Operation& operation = Add("A", 0);
    ShowContainer();
    Until("A");

    operation.IsSlow = true;
    Tap("main");
    // Ignored, because the first popup is still opening: four taps in this test leave three
    // entries.
    Tap("main");
    operation.IsSlow = false;
    // Lets the failure arrive, after which the button must accept taps again.
    Frames(2);
    Tap("main");
    Tap("info");
    EXPECT_THAT(operation.Popups, ElementsAre("Main from lobby_icon", "Main from lobby_icon", "Info from corner"));
}

TEST_F(LiveOpsViewsTest, TheCountdownShowsDaysOrAClock)
{
    Operation& operation = Add("A", 0);
    m_Timer.AddObserved(operation);
    ShowContainer();
    const SceneObject icon = Until("A");

    // From 86400 seconds on, whole days are shown, rounded down; one second less gives a clock.
    // 3725 is 1 hour, 2 minutes and 5 seconds, and a time in the past stays at zero.
    const std::pair<int, std::string> cases[] = {{3 * 86400 + 5, "~3 days left"}, {86400, "~1 day left"},
        {86399, "~23:59:59"}, {3725, "~01:02:05"}, {-4, "~00:00:00"}};
    for (const auto& [seconds, text] : cases) {
        operation.End = m_Time.GetCurrentTimestamp() + seconds;
        // Switching the icon off and on makes the label take up the new end time before it is
        // read.
        icon.SetActive(false);
        icon.SetActive(true);
        EXPECT_EQ(TextOf("time"), text);
    }
}

} // namespace
} // namespace Testing
