/*
 * Drives taps through a small QML scene, and popup states through stub popups, then compares the
 * analytics events that come out. The trackers send to the fixture's manager, which hands each
 * event to a recorder, and the tests read that recorder with Take. The length rule for paths is
 * checked directly on HierarchyPath, without a tap.
 */
#include "engine/scene/Button.h"
#include "kestrel/platform/analytics/AnalyticsManager.h"
#include "kestrel/template/analytics/AnalyticsPopupStateTracker.h"
#include "kestrel/template/analytics/views/TrackAnyButtonClick.h"
#include "support/SceneTest.h"

namespace Testing {
namespace {

using namespace Kestrel::Template::Analytics;
using Kestrel::Platform::Analytics::AnalyticsParams;
using namespace Kestrel::Platform::PopupManager;

struct Recorder final : Kestrel::Platform::Analytics::IAnalyticsListener {
    void Send(const std::string& name, const AnalyticsParams& params) override
    {
        // Name and parameters become one string, such as ui_popup_opened {"name":"Shop/Main"}, so
        // a single comparison covers both.
        Events.push_back(name + " " + ToJson(params).Dump());
    }
    void AddUserProperty(const std::string&, const std::string&) override {}

    // Empties the list while returning it, so a check sees only what was sent since the previous
    // Take.
    std::vector<std::string> Take() { return std::exchange(Events, {}); }

    std::vector<std::string> Events;
};

class InterfaceTrackingTest : public SceneTest {
protected:
    InterfaceTrackingTest() { m_Manager.AddListener(m_Recorder); }

    // Declared before the manager, so it is built first and destroyed last, and the manager does
    // not outlive its listener.
    Recorder m_Recorder;
    Kestrel::Platform::Analytics::AnalyticsManager m_Manager;
};

using Events = std::vector<std::string>;

TEST_F(InterfaceTrackingTest, ATapOnAnInteractableButtonIsReportedWithItsPath)
{
    // The constructor subscribes to the input, so the tracker has to exist before the first tap.
    TrackAnyButtonClick tracker(m_Manager, Logger());
    Show(R"(Item {
        objectName: "screen"; width: 1080; height: 1920
        Item {
            Item { objectName: "play"; width: 200; height: 200; ButtonBehaviour {} }
            Item { objectName: "other"; x: 300; width: 200; height: 200; ButtonBehaviour {} }
            Item { objectName: "off"; y: 300; width: 200; height: 200; ButtonBehaviour { interactable: false } }
            Item {
                objectName: "quiet"; x: 300; y: 300; width: 200; height: 200; ButtonBehaviour {}
                TrackAnyButtonClickTrackerOverride { disableAutomaticTrack: true }
            }
            Item {
                objectName: "named"; y: 600; width: 200; height: 200; ButtonBehaviour {}
                TrackAnyButtonClickTrackerOverride { overridePath: "Shop/Buy" }
            }
        }
    })");
    const std::string path = TrackAnyButtonClick::HierarchyPath(Find("play"));
    // Only the end is compared, since the path may also hold ancestors above "screen". The unnamed
    // item in the middle shows up by its type, as "Item".
    EXPECT_TRUE(path.ends_with("/screen/Item/play")) << path;

    Tap("play");
    EXPECT_EQ(m_Recorder.Take(), Events{"ui_button_click " + Json::Object({{"path", path}}).Dump()});

    // Moved off before the release, disabled, or opted out: nothing.
    Press({100, 100});
    // The point (400, 100) lies on "other", which covers x from 300 to 500, so the target changes
    // while the pointer is down.
    MoveTo({400, 100});
    Release({400, 100});
    Tap("off");
    Tap("quiet");
    EXPECT_TRUE(m_Recorder.Take().empty());
    Tap("named");
    EXPECT_EQ(m_Recorder.Take(), Events{R"(ui_button_click {"path":"Shop/Buy"})"});
}

TEST_F(InterfaceTrackingTest, APathKeepsTheNearestAncestorsThatFitBelowAHundredCharacters)
{
    const std::string long30(29, 'a');
    const SceneObject root = Show(Format(R"(Item {{
        objectName: "{0}1"
        Item {{ objectName: "{0}2"; Item {{ objectName: "{0}3"; Item {{ objectName: "{0}4"; Item {{ objectName: "leaf" }} }} }} }}
    }})",
        long30));
    // Each long name is 30 characters, or 31 with its slash. "/leaf" is 5, and three ancestors
    // make 5 + 93 = 98, still below 100; the fourth would make 129 and is dropped.
    EXPECT_EQ(TrackAnyButtonClick::HierarchyPath(root.Find("leaf")), Format("/{0}2/{0}3/{0}4/leaf", long30));
    const std::string huge(120, 'h');
    root.Find("leaf").SetName(huge);
    // The object's own name is kept whatever its length: 121 characters here, already past the
    // limit, so no ancestor is added.
    EXPECT_EQ(TrackAnyButtonClick::HierarchyPath(root.Find(huge)), "/" + huge);
}

class TestPopup final : public IPopup {
public:
    TestPopup(std::string name, PopupPtr parent) : m_Name(std::move(name)), m_Parent(std::move(parent)) {}

    const std::string& Name() const override { return m_Name; }
    PopupPtr Parent() const override { return m_Parent; }
    PopupState CurrentState() const override { return State; }
    SceneObject PopupSceneObject() const override { return {}; }
    Task<> WaitDisposed() override { return {}; }

    // Public so that a test can set the state before it raises the change event; the event itself
    // carries only the popup.
    PopupState State = PopupState::PreLoading;

private:
    std::string m_Name;
    PopupPtr m_Parent;
};

// Serves as the source of OnPopupStateChanged; the overridden calls do nothing.
class TestPopups final : public IPopupManager {
public:
    bool Paused() const override { return false; }
    void SetPaused(bool) override {}
    bool HasPopups() const override { return false; }
    PopupPtr ShowPopup(const std::string&, ShowParams, const std::string&) override { return {}; }
    void ClosePopup(const std::string&) override {}
    void AddLayer(const std::string&, int) override {}
};

TEST_F(InterfaceTrackingTest, AShownPopupIsReportedWithThePopupItWasOpenedOver)
{
    TestPopups popups;
    AnalyticsPopupStateTracker tracker(popups, Logger(), m_Manager);
    const auto shop = std::make_shared<TestPopup>("Shop/Main", nullptr);
    const auto purchase = std::make_shared<TestPopup>("Shop/Purchase", shop);
    // Both popups go through five states, yet one event each is expected, so reporting on every
    // change would fail here.
    for (const PopupState state : {PopupState::ViewLoading, PopupState::ViewShowing, PopupState::ViewShown,
             PopupState::Hiding, PopupState::Disposed}) {
        shop->State = state;
        purchase->State = state;
        // The parent goes first in each round, which fixes the order of the two expected events.
        popups.OnPopupStateChanged.Invoke(*shop);
        popups.OnPopupStateChanged.Invoke(*purchase);
    }
    EXPECT_EQ(m_Recorder.Take(),
        (Events{R"(ui_popup_opened {"name":"Shop/Main"})",
            R"(ui_popup_opened {"name":"Shop/Purchase","parent":"Shop/Main"})"}));
}

} // namespace
} // namespace Testing
