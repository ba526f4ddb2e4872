/*
 * Plays a one-second clip through the component and writes signals, events and callbacks as text
 * into one list, so that the tests check their order too. Spawn starts the clip and gets its
 * reports. Mute and Eager name a trigger without a clip, so their plays have to be ended by other
 * means.
 */
#include "kestrel/template/commoncomponents/AsyncAnimationComponent.h"
#include "support/SceneTest.h"

namespace Testing {
namespace {

using namespace Kestrel::Template::Features::CommonComponents::Animations;
using testing::ElementsAre;

class AsyncAnimationComponentTest : public SceneTest {
protected:
    // The clip sends Sparks at 200 ms and Spawn's finished report at 400 ms; its last event, which
    // has no time, ends the play fully. The settings are extra QML put inside the component.
    void Make(const std::string& settings = {})
    {
        m_Component = Show(R"(Item {
            Animator {
                id: clips
                Clip {
                    name: "Pop"; duration: 1000
                    ClipEvent { at: 200; name: "OnAnimationEvent"; value: "Sparks" }
                    ClipEvent { at: 400; name: "OnAnimationReportedAsFinished"; value: "Spawn" }
                    ClipEvent { name: "OnCurrentAnimationFinished" }
                }
            }
            AsyncAnimationComponent {
                animator: clips
                triggerEvents: [{Name: "Nudge", Trigger: "Pop"}]
                AnimationData { name: "Spawn"; startTrigger: "Pop" }
                AnimationData { name: "Mute"; startTrigger: "Nothing" }
                AnimationData { name: "Eager"; startTrigger: "Nothing"; receiveEventsIfNotPlaying: true }
                )"
            + settings + "} }")
                          .Require<AsyncAnimationComponent>();

        for (const std::string name : {"Spawn", "Mute", "Eager"}) {
            AnimationData* data = m_Component->GetAnimationByName(name);
            QObject::connect(data, &AnimationData::animationFinished, Note(name + " finished"));
            QObject::connect(data, &AnimationData::animationFullyFinished, Note(name + " over"));
            data->AnimationEvent.Subscribe(this, [this](const std::string& animation, const std::string& event) {
                m_Heard.push_back(animation + ":" + event);
            });
        }
    }

    std::function<void()> Note(std::string text)
    {
        return [this, text] { m_Heard.push_back(text); };
    }

    Ref<AsyncAnimationComponent> m_Component;
    std::vector<std::string> m_Heard;
};

TEST_F(AsyncAnimationComponentTest, APlayEndsAtTheReportAndTheNextWaitsForTheFullEnd)
{
    Make();
    // Without any play there is no record, which counts as finished.
    EXPECT_TRUE(m_Component->IsAnimationFinished("Spawn"));
    // Names are case-sensitive, so this one is unknown and the task ends at once.
    EXPECT_TRUE(m_Component->PlayAnimation("spawn").IsSucceeded());
    // The empty name plays Spawn. Its report at 400 ms comes within the 0.5 given here, while the
    // callback waits for the full end. Eager hears Sparks without playing; Mute does not.
    Await(m_Component->PlayAnimation("", -1, false, Note("callback")), 0.5);
    EXPECT_THAT(m_Heard, ElementsAre("Spawn:Sparks", "Eager:Sparks", "Spawn finished"));
    EXPECT_FALSE(m_Component->IsAnimationFullyFinished("Spawn"));

    m_Heard.clear();
    const Task<> second = m_Component->PlayAnimation("Spawn");
    // About 1.1 seconds after the first trigger, the first play has fully ended and the second has
    // begun but not reached its own Sparks.
    Advance(0.7);
    EXPECT_THAT(m_Heard, ElementsAre("Spawn over", "callback"));
    EXPECT_FALSE(second.IsCompleted());
    Await(second, 0.5);

    m_Heard.clear();
    // The second play has reported but not ended, so it is ended at once. It had no callback, so
    // only its signal is heard.
    const Task<> skipping = m_Component->PlayAnimation("Spawn", -1, true);
    Advance(0.1);
    EXPECT_THAT(m_Heard, ElementsAre("Spawn over"));
    EXPECT_FALSE(skipping.IsCompleted());
}

TEST_F(AsyncAnimationComponentTest, AClipThatNeverReportsEndsByBreakTimeForceOrDestruction)
{
    Make();
    // A break time of 0 ends the play before the call returns.
    EXPECT_TRUE(m_Component->PlayAnimation("Mute", 0).IsSucceeded());

    m_Heard.clear();
    // Stops scaled time, which shows that the break time counts real time: nothing at 0.25
    // seconds, the end soon after 0.3.
    Time::SetScale(0);
    const Task<> bounded = m_Component->PlayAnimation("Mute", 300, false, Note("callback"));
    Advance(0.25);
    EXPECT_THAT(m_Heard, ElementsAre());
    Await(bounded, 0.1);
    EXPECT_THAT(m_Heard, ElementsAre("Mute finished", "Mute over", "callback"));

    const Task<> forced = m_Component->PlayAnimation("Mute");
    m_Component->ForceFinishAnimation("Mute");
    Await(forced, 0.1);

    m_Heard.clear();
    // The second call is still waiting for the first at destruction, so only one play is
    // announced.
    const Task<> endless =
        WhenAll(m_Component->PlayAnimation("Mute", -1, false, Note("callback")), m_Component->PlayAnimation("Mute"));
    m_Component->Object().Destroy();
    Await(endless, 0.1);
    EXPECT_THAT(m_Heard, ElementsAre("Mute finished", "Mute over", "callback"));
}

TEST_F(AsyncAnimationComponentTest, NamedEventsTriggersAndRefusals)
{
    Make();
    m_Component->OnAnimationEventByNameWithValue("Eager:Ping");
    // Mute neither plays nor takes events while idle, so this one is dropped.
    m_Component->OnAnimationEventByNameWithValue("Mute:Ping");
    EXPECT_THAT(m_Heard, ElementsAre("Eager:Ping"));
    EXPECT_THROW(m_Component->OnAnimationEventByNameWithValue("Eager"), ArgumentException);
    EXPECT_THROW(m_Component->OnAnimationEventByNameWithValue("Eager:a:b"), ArgumentException);
    // Sets the trigger directly, without a play to await.
    m_Component->TriggerEvent("Nudge");
    EXPECT_TRUE(m_Component->ExposeAnimator()->IsPlaying("Pop"));

    Make("preventCallFromCode: true");
    EXPECT_THROW(m_Component->PlayAnimation("Spawn").Result(), InvalidOperationException);
    EXPECT_THROW(m_Component->TriggerEvent("Nudge"), InvalidOperationException);
}

} // namespace
} // namespace Testing
