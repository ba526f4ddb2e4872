/*
 * Drives an Animator through small QML scenes and checks what its clips do to a rectangle over
 * simulated time. Most tests build the scene from their own QML text, set triggers, parameters or
 * properties, advance the clock, then compare the rectangle's values and the ordered log of states
 * and events. Time moves only by explicit advances, so a pose expected before the first one must
 * be set by the call itself. Expected values follow from the durations in the QML, so a changed
 * duration means working out the advances again.
 */
#include "engine/scene/animation/Animator.h"
#include "support/SceneTest.h"

#include <QQuickItem>

#include <cmath>
#include <set>

namespace Testing {
namespace {

using testing::ElementsAre;

class AnimatorTest : public SceneTest {
protected:
    /// The object starts inactive, so that its first state is heard too.
    void Make(const std::string& animator)
    {
        // The text is pasted inside the Animator, so a test may give properties as well as clips,
        // and may refer to the ids `box` and `animator`.
        m_Box = Show("Rectangle { id: box; visible: false; width: 100; height: 100; Animator { id: animator; "
            + animator + " } }");
        m_Animator = m_Box.Require<Animator>();
        // Entries are "+" for a state entered, "-" for one left and the bare name for a clip
        // event, so one list proves their order across all three signals.
        m_Animator->StateEntered.Subscribe(this, [this](Clip& clip) { m_Heard.push_back("+" + clip.Name()); });
        m_Animator->StateExited.Subscribe(this, [this](Clip& clip) { m_Heard.push_back("-" + clip.Name()); });
        m_Animator->ClipEventRaised.Subscribe(
            this, [this](const std::string& name, const std::string&) { m_Heard.push_back(name); });
        m_Box.SetActive(true);
    }

    SceneObject m_Box;
    Ref<Animator> m_Animator;
    std::vector<std::string> m_Heard;
};

TEST_F(AnimatorTest, PosesAtOnceAndHoldsATriggerUntilItsStateIsReached)
{
    Make(R"(initial: "Show"
        Clip { name: "Show"; scale: [0, 1]; duration: 500; easing.type: Easing.Linear; next: "Idle" }
        Clip { name: "Idle" }
        Clip { name: "Gone"; trigger: "Hide"; from: ["Idle"]; opacity: 0; duration: 100 })");
    EXPECT_EQ(m_Box->scale(), 0);
    // "Gone" may only follow "Idle", so the trigger waits while "Show" plays. "Show" ends at 0.5
    // s, "Idle" lets the trigger through, and the 100 ms fade is over before the 0.75 s reached
    // below.
    m_Animator->SetTrigger("Hide");
    m_Animator->SetTrigger("NoSuchClip");
    Advance(0.25);
    EXPECT_NEAR(m_Box->scale(), 0.5, 0.001);
    Advance(0.5);
    EXPECT_EQ(m_Box->opacity(), 0);
    EXPECT_THAT(m_Heard, ElementsAre("+Show", "-Show", "+Idle", "-Idle", "+Gone", "-Gone"));
}

// The clip has no duration of its own. The NumberAnimation is its longest part, so it lasts 1000
// ms, and "End", which has no `at`, comes only then.
TEST_F(AnimatorTest, AClipLastsAsLongAsItsAnimationsAndRaisesItsEventsInTime)
{
    Make(R"(Clip {
            name: "Win"
            Keyframes { scale: [1, 2]; duration: 100 }
            Keyframes { scale: [2, 3]; delay: 100; duration: 100 }
            Keyframes { property: "color"; values: ["red", "blue"] }
            NumberAnimation { target: box; property: "x"; to: 200; duration: 1000 }
            ClipEvent { name: "End" }
            ClipEvent { name: "Middle"; at: 400 }
        })");
    const Task<> played = m_Animator->Play("Win");
    // Both Keyframes drive the scale, but the second is delayed by 100 ms and must not show its
    // first value, 2, at the start.
    EXPECT_EQ(m_Box->scale(), 1);
    Advance(0.5);
    EXPECT_THAT(m_Heard, ElementsAre("+Win", "Middle"));
    // At 200 pixels a second, 8 pixels allow for 40 ms of difference in timing.
    EXPECT_NEAR(m_Box->x(), 100, 8);
    Await(played, 0.7);
    EXPECT_THAT(m_Heard, ElementsAre("+Win", "Middle", "End", "-Win"));
    EXPECT_EQ(m_Box->x(), 200);
    EXPECT_EQ(m_Box->scale(), 3);
    EXPECT_EQ(m_Box->property("color"), QColor(Qt::blue));
}

TEST_F(AnimatorTest, KeysTakeTheirOwnTimesAndSwitchesJump)
{
    Make(R"(Clip {
        name: "Blink"; duration: 1000; x: [0, 80, 100]; times: [0, 0.2, 1]
        Keyframes { property: "clip"; values: [false, true, false] }
    })");
    // A clip without a `trigger` answers to its own name.
    m_Animator->SetTrigger("Blink");
    Advance(0.2);
    // Easing runs between each two values, so at a key's own time the value is exact whatever the
    // curve: 0.2 of 1000 ms gives 80. The switch does not take the clip's times; its keys lie at
    // 0, 0.5 and 1, so it is still false here and true at 0.6.
    EXPECT_NEAR(m_Box->x(), 80, 0.01);
    EXPECT_FALSE(m_Box->clip());
    Advance(0.4);
    EXPECT_TRUE(m_Box->clip());
}

TEST_F(AnimatorTest, ClipsWithARateChangeTheirPosesTogetherAFewTimesASecondAndEndInTheirLastOnes)
{
    Make(R"(initial: "Slide"
        Clip { name: "Slide"; x: [0, 100]; duration: 1000; rate: 10; easing.type: Easing.Linear; next: "Rest" }
        Clip { name: "Rest" })");
    // Seven frames are no whole number of 0.1 s poses, so the second clip starts out of step with
    // the first and must still change in the same frames.
    StepFrames(7);
    const SceneObject other = Show(R"(Rectangle { Animator {
        initial: "Turn"; Clip { name: "Turn"; loop: true; rotation: [0, 360]; duration: 3000; rate: 10 } } })");
    std::set<double> poses;
    int moves = 0;
    int turnsAlone = 0;
    for (int frame = 0; frame < 40; ++frame) {
        const double x = m_Box->x();
        const double turn = other->rotation();
        StepFrames();
        poses.insert(m_Box->x());
        moves += m_Box->x() != x;
        // Counts the frames in which the second rectangle turned while the first stood still.
        turnsAlone += m_Box->x() == x && other->rotation() != turn;
    }
    EXPECT_EQ(turnsAlone, 0);
    // 40 frames at 60 a second are 0.67 s, or between six and seven poses at 10 a second, with one
    // more allowed for where the window falls.
    EXPECT_GE(moves, 6);
    EXPECT_LE(moves, 8);
    StepFrames(20);
    EXPECT_EQ(m_Box->x(), 100);
    EXPECT_THAT(m_Heard, ElementsAre("+Slide", "-Slide", "+Rest", "-Rest"));
}

// Alone on the screen, such a clip lets the frame loop rest until its next pose, and the rests move it on as frames
// would have: a turn of 120 degrees a second, in ten poses, each drawn in the frame after it.
TEST_F(AnimatorTest, AClipWithARateAsksOnlyForTheFramesOfItsPoses)
{
    const SceneObject turning = Show(R"(Rectangle { Animator { initial: "Turn"
        Clip { name: "Turn"; loop: true; rotation: [0, 360]; duration: 3000; rate: 10; easing.type: Easing.Linear } } })");
    StepFrames();
    const double started = Time::Now() - FrameSeconds;
    int steps = 0;
    while (Time::Now() - started < 4) {
        // As the window's loop does: the next frame if one is asked for, else a rest until the next step is due.
        const Runtime::Due due = m_Runtime.NextStep();
        ASSERT_TRUE(due.NextFrame || due.RealTime - Time::Real() <= 0.1 + 1e-6);
        const double rest = due.NextFrame ? FrameSeconds : std::max(due.RealTime - Time::Real(), FrameSeconds);
        // The clock takes the whole wait, while the runtime gets it in two parts: all but one
        // frame as rest, then that frame as a step. The two must add up to `rest`.
        m_Clock.Advance(rest);
        m_Runtime.Rest(rest - FrameSeconds);
        m_Runtime.Step(FrameSeconds);
        ++steps;
        // The lag is taken round the circle, so 358 degrees counts as 2. One pose lasts 0.1 s,
        // which at 120 degrees a second is the 12 degrees allowed.
        const double behind = std::fmod(std::abs((Time::Now() - started) * 120 - turning->rotation()), 360);
        ASSERT_LE(std::min(behind, 360 - behind), 12.001) << Time::Now() - started;
    }
    // Four seconds hold 40 poses and the first one, with two steps for each: one to set it and one
    // to draw it.
    EXPECT_LE(steps, 2 * 41) << "Of 240 frames";
}

TEST_F(AnimatorTest, SurvivesBeingUnloadedByQmlInMidClip)
{
    const SceneObject loader = Show(R"(Loader { sourceComponent: Rectangle {
        id: card
        Item { Animator { initial: "Tint"; Clip { name: "Tint"; target: card; property: "color"; values: "red"; shiftX: 9 } } }
    } })");
    Advance(0.1);
    // The clip's default 250 ms are not over yet, so the animator and its target go in mid-play;
    // the next advance runs past the time it would have ended.
    loader->setProperty("active", false);
    Advance(0.5);
    EXPECT_THAT(loader.Children(), ElementsAre());
}

TEST_F(AnimatorTest, AClipCutShortEndsInItsLastPoseWithoutItsEvents)
{
    Make(R"(Clip {
            name: "Shake"; shiftX: [0, 50, 0]; duration: 1000
            NumberAnimation { target: box; property: "y"; to: 80; duration: 1000 }
            ClipEvent { name: "End" }
        }
        Clip { name: "Fade"; opacity: 0.2; duration: 1000; ClipEvent { name: "End" } })");
    m_Animator->SetTrigger("Shake");
    Advance(0.5);
    EXPECT_NEAR(m_Box.WorldPosition().x(), 100, 0.1);
    m_Animator->JumpToEnd("Fade");
    // World positions are of the middle: 50 for half the width, and 80 + 50 = 130. The shift is
    // back at its last value, 0, and "Shake" has left y at 80 though it was cut off halfway.
    EXPECT_EQ(m_Box.WorldPosition(), QPointF(50, 130));
    EXPECT_EQ(m_Box->opacity(), 0.2);
    EXPECT_THAT(m_Heard, ElementsAre("+Shake", "-Shake", "+Fade", "-Fade"));
}

TEST_F(AnimatorTest, ConditionsStartClipsAsTheyBecomeTrueAndLoopsLastWhileTheyHold)
{
    Make(R"(Clip { name: "Up"; when: "!Pressed"; scale: 1 }
        Clip { name: "Down"; when: "Pressed"; scale: 2; duration: 1000 / (animator.parameters.Speed ?? 1) }
        Clip { name: "Glow"; when: "Stars >= 2 && !Pressed"; layer: 1; loop: true; opacity: [1, 0, 1] }
        Clip { name: "Jolt"; layer: 1; duration: 100 })");
    m_Animator->SetInteger("Stars", 1);
    Advance(0.1);
    // "Up" has a condition that holds from the start, yet it is not entered, since nothing has
    // made it become true.
    EXPECT_THAT(m_Heard, ElementsAre());

    m_Animator->SetInteger("Stars", 2);
    Advance(1.1);
    // "Jolt" shares layer 1 with "Glow" and displaces it. "Glow" comes back afterwards because its
    // condition still holds.
    m_Animator->SetTrigger("Jolt");
    Advance(0.2);
    // Set before "Pressed", so that "Down" lasts 1000 / 10 = 100 ms, just what the advance below
    // gives it.
    m_Animator->SetFloat("Speed", 10);
    m_Animator->SetBool("Pressed", true);
    Advance(0.1);
    EXPECT_EQ(m_Box->scale(), 2);
    EXPECT_EQ(m_Box->opacity(), 1);
    m_Animator->SetBool("Pressed", false);
    EXPECT_THAT(
        m_Heard, ElementsAre("+Glow", "-Glow", "+Jolt", "-Jolt", "+Glow", "+Down", "-Glow", "-Down", "+Up", "+Glow"));
}

// A condition is tested again as the parameters change, or as a binding gives `when` another text, and else keeps what
// it found; a clip that a binding lets follow the state that plays is entered as its trigger waits. Each clip plays on,
// so that only the binding's change can start the next.
TEST_F(AnimatorTest, AConditionGivenAnotherTextIsTestedAgain)
{
    Make(R"(property string cue: "Near"
        property var after: ["Idle"]
        initial: "Idle"
        Clip { name: "Idle"; duration: 10000; x: [0, 10] }
        Clip { name: "Go"; when: animator.cue; y: [0, 10]; duration: 10000 }
        Clip { name: "Stop"; from: animator.after; opacity: 0 })");
    m_Animator->SetBool("Far", true);
    Advance(0.2);
    EXPECT_EQ(m_Animator->CurrentState(), "Idle");
    // "Far" is already true, so no parameter changes here, only the text of the condition.
    m_Animator->setProperty("cue", "Far");
    Advance(0.1);
    EXPECT_EQ(m_Animator->CurrentState(), "Go");

    m_Animator->SetTrigger("Stop");
    Advance(0.2);
    EXPECT_EQ(m_Animator->CurrentState(), "Go");
    m_Animator->setProperty("after", QStringList{"Go"});
    Advance(0.1);
    EXPECT_EQ(m_Animator->CurrentState(), "Stop");
}

TEST_F(AnimatorTest, SwitchingOffPausesButActivatingStartsOver)
{
    Make(R"(initial: "Slide"
        Clip { name: "Slide"; x: [0, 100]; duration: 1000; easing.type: Easing.Linear }
        Clip { name: "Mark"; layer: 1; y: 30; duration: 0 })");
    Advance(0.25);
    m_Animator->SetEnabled(false);
    Advance(1);
    m_Animator->SetEnabled(true);
    Advance(0.25);
    // The second spent switched off does not count: 0.25 s + 0.25 s of 1000 ms gives 50.
    EXPECT_NEAR(m_Box->x(), 50, 0.01);

    m_Box.SetActive(false);
    m_Animator->SetTrigger("Mark");
    EXPECT_EQ(m_Box->y(), 0);
    m_Box.SetActive(true);
    // Activation starts "Slide" again from x = 0 and lets the held "Mark" through at once, its
    // zero duration putting y at 30 without a frame.
    EXPECT_EQ(m_Box.Position(), QPointF(0, 30));
}

TEST_F(AnimatorTest, ListenersMayTriggerHideAndDestroy)
{
    Make(R"(Clip { name: "A"; duration: 100; ClipEvent { at: 50; onFired: animator.setTrigger("B") } }
        Clip { name: "B"; duration: 100; onExited: box.visible = false })");
    m_Animator->SetTrigger("A");
    Advance(0.5);
    // The ClipEvent has no name and leaves no entry of its own; its handler starts "B" halfway
    // through "A".
    EXPECT_THAT(m_Heard, ElementsAre("+A", "-A", "+B", "-B"));

    // Leaving "B" has hidden the box, so it must be active again before "A" can be played and then
    // destroyed under a waiting task.
    m_Box.SetActive(true);
    const Task<> played = m_Animator->Play("A");
    m_Box.Destroy();
    Await(played, 0.1);
}

} // namespace
} // namespace Testing
