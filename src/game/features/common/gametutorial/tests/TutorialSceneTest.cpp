/*
 * Plays tutorials on a live scene and checks what the player sees, what can be tapped and which
 * steps observers hear of. The fixture builds a real service and system in the test container;
 * tests write stages as JSON, load them through the asset classes and advance them by taps,
 * triggers or time. Witness records the steps in order, and ExpectScreenIsFree checks that a
 * tutorial has left nothing behind. A screen with a TutorialLayer has to be shown before a
 * tutorial can start.
 */
#include "game/features/common/gametutorial/GameTutorialProcessors.h"
#include "game/features/common/gametutorial/TutorialLevelsConfigAsset.h"
#include "kestrel/template/tutorial/TutorialProgressStorage.h"
#include "kestrel/template/tutorial/TutorialService.h"
#include "kestrel/template/tutorial/TutorialSystem.h"
#include "support/SceneTest.h"

#include <QQuickItem>

namespace Features::GameTutorial {
namespace {

using namespace Tutorial;
using enum TutorialStageTriggerReaction;
using testing::ElementsAre;

// Gives a fixed place. Load activates its tutorials by "*", which matches it, so their order and
// whether they were passed decide which one starts.
struct Anywhere : ITutorialActiveLevelProvider {
    std::string GetActiveLevelId() override { return "here"; }
};

/// Writes down the steps, and fails at one of them when told to.
struct Witness : Owner, ITutorialSystemObserver {
    // The step is recorded before a failure, so a failing step still appears in the list. The
    // exception comes one frame later, out of the running task rather than out of the call itself.
    Task<> Step(std::string step)
    {
        Steps.push_back(step);
        if (step == FailsAt) {
            co_await Wait::NextFrame();
            throw Exception("Broken observer");
        }
    }

    Task<> StageStarted(TutorialLevelPtr, TutorialStagePtr stage, ITutorialSystemView*) override
    {
        return Step("+" + stage->Id());
    }
    Task<> PointerSpawned(TutorialLevelPtr, TutorialStagePtr, SceneObject, bool isNew, ITutorialSystemView*) override
    {
        return Step(isNew ? "new pointer" : "kept pointer");
    }
    Task<> StageFinished(TutorialLevelPtr, TutorialStagePtr stage, TutorialStages, ITutorialSystemView*) override
    {
        return Step("-" + stage->Id());
    }
    Task<> TutorialFinished(TutorialLevelPtr, ITutorialSystemView*) override { return Step("finished"); }
    void TutorialTerminated(TutorialLevelPtr, TutorialStagePtr, ITutorialSystemView*) override { Step("terminated"); }

    std::vector<std::string> Steps;
    std::string FailsAt;
};

class TutorialSceneTest : public Testing::SceneTest {
protected:
    TutorialSceneTest()
    {
        m_Container.Bind<ITutorialService>().FromReference(m_Service);
        m_Container.Bind<ITutorialSystem>().FromReference(m_System);
        // Only time, any click and events can finish a stage here; stages that wait for tiles or
        // the hand have no processor.
        m_Service.AddFinishProcessor(m_Container.Create<TutorialStageTimeFinishProcessor>());
        m_Service.AddFinishProcessor(m_Container.Create<TutorialStageAnyClickFinishProcessor>());
        m_Service.AddFinishProcessor(m_Container.Create<GameTutorialEventFinishProcessor>());
        m_System.AddObserver(m_Witness);
        for (const std::string name : {"one", "two", "pointer"})
            AddTemplate("Test/" + name, "TutorialElement { objectName: '" + name + "'; width: 50; height: 50 }");
    }

    /// Three buttons in a row; the middle one takes part and sends "LobbyHomeClicked".
    void ShowScreen()
    {
        // The middle button takes its height and centre from its parent, so lifting it out of the
        // row would change both unless the tutorial preserves them.
        Show(R"(Item {
            anchors.fill: parent
            Row {
                anchors.centerIn: parent
                Item { objectName: "left"; width: 200; height: 100; ButtonBehaviour {} }
                Item {
                    objectName: "home"; width: 200; height: parent.height; anchors.verticalCenter: parent.verticalCenter
                    ButtonBehaviour { onClicked: trigger.TriggerEvent() }
                    GameTutorialEventTrigger { id: trigger; tutorialEvent: "LobbyHomeClicked" }
                    GameTutorialParticipant { participant: "LobbyHomeButton" }
                    GameTutorialLocation { location: "LobbyHomeButton" }
                }
                Item { objectName: "right"; width: 200; height: 100 }
                height: 100
            }
            TutorialLayer { viewId: "Screen" }
        })");
    }

    /// Each tutorial is given as its list of stages.
    void Load(std::initializer_list<std::string> tutorials)
    {
        TutorialLevels levels;
        for (const std::string& stages : tutorials) {
            // The head stops inside the id's string; the number added next is the count of levels
            // built so far, so the ids are T0, T1 and on in the given order.
            const std::string head = R"({"m_AssignedLevelId": "*", "m_GeneralPointer": "Test/pointer", "m_Id": "T)";
            levels.push_back(Deserialize<TutorialLevelAsset>(
                head + std::to_string(levels.size()) + R"(", "m_Stages": [)" + stages + "]}")
                    .GetLevelConfig());
        }
        m_Service.LoadData(levels);
    }

    void Play(const std::string& stages)
    {
        // The screen comes first: with no TutorialLayer to show in, the request would have to be
        // made again.
        ShowScreen();
        Load({stages});
        m_System.StartTutorial(nullptr);
    }

    // Needs the screen from ShowScreen. Besides the state of the system and the service, it checks
    // that input is back and that the lifted button has returned to its row at its old index;
    // "left" is never lifted, so its parent serves as the reference.
    void ExpectScreenIsFree()
    {
        Frames(2);
        EXPECT_FALSE(m_System.HasTutorial());
        EXPECT_FALSE(m_Service.HasStage());
        EXPECT_TRUE(CanTap("left"));
        EXPECT_EQ(Find("home").Parent().Item(), Find("left").Parent().Item());
        EXPECT_EQ(Find("home").SiblingIndex(), 1);
        for (const char* name : {"one", "two", "pointer"})
            EXPECT_FALSE(Sees(name)) << name;
    }

    // Declared before m_System, whose initializer uses it. The base comparer is enough, since the
    // tutorials here don't use keywords.
    TutorialService& m_Service = m_Container.Create<TutorialService>(
        static_cast<ITutorialProgressStorage&>(m_Container.Create<TutorialProgressStorage>()),
        static_cast<ITutorialActiveLevelProvider&>(m_Container.Create<Anywhere>()),
        static_cast<ITutorialServiceLevelComparer&>(m_Container.Create<CommonTutorialServiceLevelComparer>()));
    TutorialSystem& m_System = m_Container.Create<TutorialSystem>(Logger(), static_cast<ITutorialService&>(m_Service));
    Witness& m_Witness = m_Container.Create<Witness>();
};

// Ends by the button's own event. Its decoration has the id "kept", which TapStage repeats at the
// same place, so the element passes from one stage to the other.
const std::string HomeStage =
    R"({"m_Description": "home", "m_Participants": [{"m_Id": "LobbyHomeButton"}], "m_HasPointer": true,
    "m_Decorations": [{"m_ElementId": "kept", "m_Location": "LobbyHomeButton", "m_Decoration": "Test/one"}],
    "m_FinishCondition": {"m_FinishEvents": ["LobbyHomeClicked"]}})";
const std::string TapStage =
    R"({"m_Description": "tap", "m_HasPointer": true, "m_Decorations": [{"m_Decoration": "Test/two"},
    {"m_ElementId": "kept", "m_Location": "LobbyHomeButton", "m_Decoration": "Test/one"}]})";
const std::string TimeStage = R"({"m_Description": "time", "m_FinishCondition": {"m_AutoTerminationTime": 2}})";
const GameTutorialEventFinishTrigger HomeClicked(GameTutorialEvents::LobbyHomeClicked);

TEST_F(TutorialSceneTest, StagesEndByAnEventATapAndTime)
{
    Play(HomeStage + "," + TapStage + "," + TimeStage);
    EXPECT_FALSE(CanTap("home")) << "Input is blocked while the stage comes in";
    Wait(1);
    EXPECT_FALSE(CanTap("left"));
    const SceneObject kept = Find("one");

    Tap("home");
    Until("two");
    // The same object, not a new one from the same template: both stages call it "kept".
    EXPECT_EQ(Find("one").Item(), kept.Item());
    Tap("tutorial_interactions");
    Wait(1);
    // TimeStage asks for no pointer. It also refuses the next two triggers: one is of another
    // kind, the other reports 1 where the stage needs 2.
    EXPECT_FALSE(Sees("pointer"));
    EXPECT_EQ(m_System.TriggerStageFinish(TutorialStageAnyClickFinishTrigger()), Failed);
    EXPECT_EQ(m_System.TriggerStageFinish(TutorialStageTimeFinishTrigger(1)), Failed);
    Wait(2);

    ExpectScreenIsFree();
    EXPECT_THAT(m_Witness.Steps,
        ElementsAre("+home", "new pointer", "-home", "+tap", "kept pointer", "-tap", "+time", "-time", "finished"));
}

TEST_F(TutorialSceneTest, ALiftedParticipantKeepsItsPlaceAndItsNeighboursTheirs)
{
    ShowScreen();
    // Measured before the tutorial starts, since the lifted button must stay exactly where the row
    // had put it and leave a gap of its own size.
    const QRectF home = Find("home").WorldRect();
    const QRectF right = Find("right").WorldRect();
    Load({HomeStage});
    m_System.StartTutorial(nullptr);
    Wait(1);
    EXPECT_EQ(Find("home").WorldRect(), home);
    EXPECT_EQ(Find("right").WorldRect(), right);

    // A new window size moves the centred row, and the lifted button must follow its gap: it spans
    // 200 to 400 of the row, so its right edge has to meet the left edge of "right".
    Resize(540, 1200);
    Frames(3);
    EXPECT_EQ(Find("home").WorldRect().topRight(), Find("right").WorldRect().topLeft());
    EXPECT_EQ(Find("one").WorldRect().topLeft(), Find("home").WorldRect().topLeft());
}

TEST_F(TutorialSceneTest, TriggersFasterThanTheScreenAreFollowedInTurn)
{
    Play(TapStage + "," + HomeStage + "," + TapStage);
    // Sent with no wait, while the first stage is still coming in. The service moves on at once,
    // and the screen has to catch up through both changes.
    EXPECT_EQ(m_System.TriggerStageFinish(TutorialStageAnyClickFinishTrigger()), Finished);
    EXPECT_EQ(m_System.TriggerStageFinish(HomeClicked), Finished);
    Wait(1);

    EXPECT_EQ(m_System.GetCurrentStage(), m_Service.CurrentTutorialStage());
    EXPECT_EQ(FindAll("two").size(), 1);
    Tap("tutorial_interactions");
    Wait(1);
    ExpectScreenIsFree();
}

TEST_F(TutorialSceneTest, ATutorialAskedForWhileTheLastOneFadesIsShownAfterIt)
{
    ShowScreen();
    Load({HomeStage, HomeStage});
    m_System.StartTutorial(nullptr);
    // T0 is passed here but still fading, so the next request picks T1, which must wait; a trigger
    // sent before it is shown has no effect.
    m_System.TriggerStageFinish(HomeClicked);
    m_System.StartTutorial(nullptr);
    EXPECT_EQ(m_System.TriggerStageFinish(HomeClicked), NoReaction);
    Wait(1);

    EXPECT_EQ(m_System.GetCurrentLevel()->Id(), "T1");
    EXPECT_TRUE(CanTap("home"));
}

TEST_F(TutorialSceneTest, AnErrorInAnyStepTerminatesTheTutorial)
{
    ShowScreen();
    Load({HomeStage + "," + TapStage});
    // A terminated tutorial isn't passed, so T0 can start again in each round.
    for (const char* step : {"+home", "-home", "+tap"}) {
        SCOPED_TRACE(step);
        m_Log.ExpectError("Tutorial T0 failed");
        m_Witness.FailsAt = step;
        m_System.StartTutorial(nullptr);
        Wait(1);
        // Carries the tutorial on to "-home" and "+tap"; in the "+home" round it has already been
        // terminated.
        m_System.TriggerStageFinish(HomeClicked);
        Wait(1);
        ExpectScreenIsFree();
        EXPECT_EQ(m_Witness.Steps.back(), "terminated");
    }

    m_Log.ExpectError("Tutorial T0 failed");
    // One template exists and the other does not, and the good one must not stay on the screen
    // either. FailsAt is still "+tap", which this stage without a description never reports.
    Load({R"({"m_Decorations": [{"m_Decoration": "Test/one"}, {"m_Decoration": "Test/missing"}]})"});
    m_System.StartTutorial(nullptr);
    ExpectScreenIsFree();
}

TEST_F(TutorialSceneTest, AStageWhoseParticipantsAreNotOnTheScreenEndsTheTutorialUnpassed)
{
    const std::string gone = R"({"m_Description": "gone", "m_Participants": [{"m_Id": "LobbyNextLevelButton"}],
        "m_FinishCondition": {"m_FinishEvents": ["LobbyNextLevelClicked"]}})";
    const std::string alsoHome = R"({"m_Description": "both",
        "m_Participants": [{"m_Id": "LobbyNextLevelButton"}, {"m_Id": "LobbyHomeButton"}],
        "m_FinishCondition": {"m_FinishEvents": ["LobbyHomeClicked"]}})";

    // At the start, as on a board where another screen's tutorial was asked for.
    Play(gone);
    ExpectScreenIsFree();
    EXPECT_FALSE(m_Service.IsTutorialPassed("T0"));
    // No "+gone": the stage is given up before observers hear of its start.
    EXPECT_THAT(m_Witness.Steps, ElementsAre("terminated"));

    // At a later stage, as when the popup that held the button has closed.
    m_Witness.Steps.clear();
    Load({HomeStage + "," + gone});
    m_System.StartTutorial(nullptr);
    Wait(1);
    Tap("home");
    Wait(1);
    ExpectScreenIsFree();
    // Finishing the first stage doesn't make the tutorial passed, because its second stage never
    // started.
    EXPECT_FALSE(m_Service.IsTutorialPassed("T0"));
    EXPECT_THAT(m_Witness.Steps, ElementsAre("+home", "new pointer", "-home", "terminated"));

    // One participant on the screen is enough, and so is a stage that lets presses through.
    Load({alsoHome + R"(, {"m_Participants": [{"m_Id": "LobbyNextLevelButton"}], "m_AllowClicksThrough": true})"});
    m_System.StartTutorial(nullptr);
    Wait(1);
    Tap("home");
    Wait(1);
    EXPECT_TRUE(m_System.HasTutorial());
    // The second stage lacks its participant but has m_AllowClicksThrough, so it can't lock the
    // player in and is kept.
    EXPECT_TRUE(CanTap("left"));
}

TEST_F(TutorialSceneTest, APopupThatClosesWithItsLiftedParticipantEndsTheTutorialUnpassed)
{
    ShowScreen();
    const SceneObject popup = Show(R"(Item {
        objectName: "popup"; anchors.fill: parent
        Item { objectName: "next"; width: 100; height: 100; GameTutorialParticipant { participant: "LobbyNextLevelButton" } }
        TutorialLayer {}
    })");
    Load({R"({"m_Description": "next", "m_Participants": [{"m_Id": "LobbyNextLevelButton"}],
        "m_FinishCondition": {"m_FinishEvents": ["LobbyNextLevelClicked"]}})"});
    m_System.StartTutorial(nullptr);
    Wait(1);
    EXPECT_TRUE(m_System.HasTutorial());

    // The popup owns both the button and a layer of its own, so the lifted button is lost with it
    // and nobody could press it to finish the stage.
    popup.Destroy();
    Wait(1);
    ExpectScreenIsFree();
    EXPECT_FALSE(m_Service.IsTutorialPassed("T0"));
    EXPECT_THAT(m_Witness.Steps, ElementsAre("+next", "terminated"));

    // Nothing holds the next one back.
    Load({HomeStage});
    m_System.StartTutorial(nullptr);
    Wait(1);
    EXPECT_TRUE(m_System.HasTutorial());
    EXPECT_FALSE(CanTap("left"));
}

TEST_F(TutorialSceneTest, AParticipantHiddenForLongerThanAMomentEndsTheTutorialUnpassed)
{
    ShowScreen();
    Show(R"(Item {
        objectName: "popup"; anchors.fill: parent
        Item {
            objectName: "holder"; anchors.fill: parent
            Item { objectName: "next"; width: 100; height: 100; GameTutorialParticipant { participant: "LobbyNextLevelButton" } }
        }
        TutorialLayer {}
    })");
    const SceneObject holder = Find("holder");
    const SceneObject next = Find("next");
    struct Hiding {
        const char* Name;
        std::function<void(bool)> Hide;
    };
    // Its screen hides it, as a screen that closes under the stage, or moves it out of the window, as one that comes
    // over it; or its owner hides it, as a button unavailable offline.
    const std::vector<Hiding> hidings{
        {"screen", [&](bool hidden) { holder.SetActive(!hidden); }},
        {"owner", [&](bool hidden) { next.SetActive(!hidden); }},
        {"out of the window", [&](bool hidden) { next.SetPosition({hidden ? 5000.0 : 0.0, 0}); }},
    };
    for (const auto& [name, hide] : hidings) {
        m_Witness.Steps.clear();
        Load({R"({"m_Description": "next", "m_Participants": [{"m_Id": "LobbyNextLevelButton"}],
            "m_FinishCondition": {"m_FinishEvents": ["LobbyNextLevelClicked"]}})"});
        m_System.StartTutorial(nullptr);
        Wait(1);
        hide(true);
        // The stage bears 0.5 seconds out of sight and, further down, ends within 1.5, so the
        // limit lies between these.
        Wait(0.5);
        hide(false);
        Wait(1);
        EXPECT_TRUE(m_System.HasTutorial()) << name << ": a moment, as while a screen changes";

        hide(true);
        Wait(1.5);
        EXPECT_FALSE(m_System.HasTutorial()) << name;
        EXPECT_FALSE(m_Service.IsTutorialPassed("T0"));
        EXPECT_THAT(m_Witness.Steps, ElementsAre("+next", "terminated"));
        hide(false);
        EXPECT_EQ(next.Parent().Item(), holder.Item()) << "back in its place";
    }
}

TEST_F(TutorialSceneTest, TerminationReleasesEveryParticipantAndPointer)
{
    Play(R"({"m_Participants": [{"m_Id": "LobbyHomeButton", "m_HideBeforeAnimation": true}], "m_HasPointer": true,
        "m_PointerTemplate": "Test/two", "m_FinishCondition": {"m_AutoTerminationTime": 2}})");
    // The stage brings its own pointer template, so "two" counts pointers here: the stage's own
    // and the additional one.
    m_System.SpawnAdditionalPointer();
    Wait(1);
    EXPECT_EQ(FindAll("two").size(), 2);

    m_System.TerminateTutorial();
    ExpectScreenIsFree();

    // The time of the terminated stage must not finish the next one.
    m_System.StartTutorial(nullptr);
    // The first run used up 1 of its 2 seconds. Were its clock still running, it would fire about
    // 1 second into this wait, while the new stage's own 2 seconds aren't over at 1.5.
    Wait(1.5);
    EXPECT_TRUE(m_Service.HasStage());
}

TEST_F(TutorialSceneTest, TerminationInTheMiddleOfAStageChangeLeavesNothing)
{
    Play(TapStage + "," + HomeStage);
    Tap("tutorial_interactions");
    // No wait after the tap: the change to the second stage is still under way when it is cut off.
    m_System.TerminateTutorial();
    Wait(1);
    ExpectScreenIsFree();
}

TEST_F(TutorialSceneTest, APopupsViewIsOnTopUnlessTheStageNamesAnother)
{
    // The second stage names no view and so goes to the layer of the popup, shown last; the third
    // names "Screen" and must appear there.
    Play(HomeStage + R"(, {"m_Decorations": [{"m_Decoration": "Test/two"}]},
        {"m_ConcreteTutorialViewId": "Screen", "m_Decorations": [{"m_Decoration": "Test/one"}]})");
    const SceneObject popup = Show("Item { objectName: 'popup'; anchors.fill: parent; TutorialLayer {} }");
    Tap("home");
    Until("popup > two");
    EXPECT_EQ(Find("home").Parent().Item(), Find("left").Parent().Item());

    // The popup goes while its element is fading.
    Tap("tutorial_interactions");
    // What is fading belongs to the popup, so the change to the third stage must survive losing
    // it.
    popup.Destroy();
    Until("one");
    Tap("tutorial_interactions");
    Wait(1);
    ExpectScreenIsFree();
}

TEST_F(TutorialSceneTest, ElementsFitTheirLocationAndLayoutsRestDuringTheirStage)
{
    AddTemplate("Test/sized", "Item { objectName: 'sized'; width: 100; height: 100; TutorialElementSizeAdjuster {} }");
    // The location is 400 by 100 and its designed size 200 by 200, so elements are scaled by 2
    // across and by 0.5 down: the 100 by 100 element becomes 200 by 50.
    const SceneObject screen = Show(R"(Item {
        width: 400; height: 100
        ButtonBehaviour { id: layout }
        GameTutorialDisableLayoutForTutorialComponent { layoutsToDisable: [layout]; concreteStageIdToReact: "sized" }
        TutorialElementDesignedSize { designedSize: Qt.size(200, 200) }
        GameTutorialLocation { location: "LeagueGarden" }
        TutorialLayer {}
    })");
    const Ref<Component> layout = screen.Get<Component>();
    Load(
        {R"({"m_Description": "sized", "m_Decorations": [{"m_Location": "LeagueGarden", "m_Decoration": "Test/sized"}]},)"
            + TapStage});
    m_System.StartTutorial(nullptr);
    EXPECT_EQ(Find("sized").Size(), QSizeF(200, 50));
    // Off while the stage whose id equals concreteStageIdToReact runs, and on again once TapStage
    // has replaced it.
    EXPECT_FALSE(layout->IsEnabled());

    m_System.TriggerStageFinish(TutorialStageAnyClickFinishTrigger());
    Until("pointer");
    EXPECT_TRUE(layout->IsEnabled());
}

TEST_F(TutorialSceneTest, WithoutAViewTheTutorialWaitsForTheNextRequest)
{
    Load({HomeStage});
    m_System.StartTutorial(nullptr);
    // With no layer on the screen nothing was started, so there is no stage to finish. A second
    // request, made once the screen is there, starts the tutorial.
    EXPECT_EQ(m_System.TriggerStageFinish(HomeClicked), NoReaction);

    ShowScreen();
    m_System.StartTutorial(nullptr);
    EXPECT_TRUE(m_System.HasTutorial());
}

} // namespace
} // namespace Features::GameTutorial
