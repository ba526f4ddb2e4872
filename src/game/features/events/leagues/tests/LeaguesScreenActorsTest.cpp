/*
 * Runs the screen's transformation actors in small QML scenes against a hub that does nothing but
 * pass transformations on. The tests start runs through the hub, move the clock with Advance and
 * look at what the scene shows in between. They cover the shield that blocks input during runs,
 * the animator actors, the button that starts a transformation, and the recorder that replays an
 * expansion to a part created late.
 */
#include "game/features/events/leagues/views/LeaguesTransformationActors.h"
#include "support/SceneTest.h"

#include <QQuickItem>

namespace Testing {
namespace {

using namespace Features::Leagues;
using enum LeaguesSystemTransformation;

/// The hub alone, with a log of who heard what.
class LeaguesScreenActorsTest : public SceneTest {
protected:
    // Bound before a test shows its scene, so that the actors in it find this hub as their
    // ILeaguesSystem.
    LeaguesScreenActorsTest() { m_Container.Bind<ILeaguesSystem>().FromReference(m_Hub); }

    // Stands in for the whole league system: it has the real LeaguesTransformations and none of
    // the league's rules, so the runs behave as in the game without a league.
    struct Hub final : ILeaguesSystem {
        LeaguesTransformations Transformations;

        void Init() override {}
        void InitiateTransformation(LeaguesSystemTransformation transformation, Json data) override
        {
            // The task of the run is dropped here; a test that needs to know when the run ends
            // takes it from InitiateAndWaitTransformation.
            Transformations.Run(transformation, std::move(data));
        }
        Task<> InitiateAndWaitTransformation(LeaguesSystemTransformation transformation, Json data) override
        {
            return Transformations.Run(transformation, std::move(data));
        }
        void RegisterTransformationActor(ILeaguesSystemTransformationActor& actor) override
        {
            Transformations.Register(actor);
        }
        void UnregisterTransformationActor(ILeaguesSystemTransformationActor& actor) override
        {
            Transformations.Unregister(actor);
        }
    };

    Hub m_Hub;
};

TEST_F(LeaguesScreenActorsTest, TheBlockerHoldsTheScreenUntilTheLastRunEndsAndAnimatorsPlayOnlyTheirKind)
{
    // Two actors share one animator and one key. The expanding one holds its run for 0.5 seconds;
    // the collapsing one is inverted, so it sets "Expanded" back to false.
    const SceneObject root = Show(R"(Item {
        LeaguesTransformationInterfaceBlocker { id: blocker; blocker: shield }
        LeaguesTransformationAnimatorActor { animator: animator; transformation: "ExpandParticipants"; key: "Expanded"; notTrigger: true; animationTime: 0.5 }
        LeaguesTransformationAnimatorActor { animator: animator; transformation: "CollapseParticipants"; key: "Expanded"; notTrigger: true; invert: true }
        Animator { id: animator }
        Item { id: shield; objectName: "shield" }
    })");
    const auto animator = root.GetInChildren<Animator>();
    EXPECT_FALSE(Find("shield")) << "hidden while nothing runs";

    const Task<> expand = m_Hub.InitiateAndWaitTransformation(ExpandParticipants, {});
    // The second run overlaps the first and has no animator actor of its own, so it is over within
    // 0.1 seconds while the expansion needs 0.5. The shield must count its runs: hiding at the
    // first end would uncover the screen too early.
    const Task<> open = m_Hub.InitiateAndWaitTransformation(OpenLeagueScreen, {});
    EXPECT_TRUE(animator->GetBool("Expanded"));
    EXPECT_TRUE(Find("shield")) << "both runs hold it";
    Advance(0.1);
    EXPECT_TRUE(open.IsCompleted());
    EXPECT_TRUE(Find("shield")) << "the expansion still runs";
    // Now 0.6 seconds in, past the expansion's 0.5, so the last run has let go of the shield.
    Advance(0.5);
    EXPECT_TRUE(expand.IsCompleted());
    EXPECT_FALSE(Find("shield"));

    m_Hub.InitiateTransformation(CollapseParticipants, {});
    Advance(0.1);
    EXPECT_FALSE(animator->GetBool("Expanded"));
    EXPECT_FALSE(Find("shield"));
}

TEST_F(LeaguesScreenActorsTest, TapsFasterThanTheScreenFollowsStartOneRunAButton)
{
    const SceneObject root = Show(R"(Item {
        LeaguesTransformationInterfaceBlocker {}
        LeaguesTransformationAnimatorActor { animator: animator; transformation: "OpenLeagueScreen"; key: "Open"; animationTime: 0.5 }
        LeaguesStartTransformationButton { button: open; transformation: "OpenLeagueScreen" }
        Animator { id: animator; Clip { name: "Open"; duration: 500 } }
        Pressable { id: open }
    })");
    const auto blocker = root.GetInChildren<LeaguesTransformationInterfaceBlocker>();
    const auto button = root.GetInChildren<Button>();
    // All three clicks come before any time passes, so the second and third meet a run that is
    // still going.
    for (int tap = 0; tap < 3; ++tap)
        button->Click();
    // Count() gives the runs that hold the blocker; three here would mean that each tap had
    // started its own.
    EXPECT_EQ(blocker->Count(), 1);
    // Longer than the animation's 0.5 seconds, after which the button must accept a tap again.
    Advance(0.6);
    EXPECT_EQ(blocker->Count(), 0);
    button->Click();
    EXPECT_EQ(blocker->Count(), 1) << "once it has run, again";
}

TEST_F(LeaguesScreenActorsTest, APartCreatedAfterTheTableExpandedCatchesUpAndOneAfterItCollapsedDoesNot)
{
    const SceneObject root = Show(R"(Item {
        LeaguesTransformationRecorder { recordingTransformation: "ExpandParticipants"; erasingTransformation: "CollapseParticipants" }
    })");
    const auto recorder = root.GetInChildren<LeaguesTransformationRecorder>();
    // Takes no part in the hub's runs, as it isn't registered. What it hears comes from the
    // recorder alone.
    struct Late final : ILeaguesSystemTransformationActor, Owner {
        std::vector<Json> Heard;
        int Order() const override { return 0; }
        const Owner& ActorOwner() const override { return *this; }
        std::optional<Task<>> StartTransformation(LeaguesSystemTransformation kind, const Json& data) override
        {
            if (kind == ExpandParticipants)
                Heard.push_back(data);
            return Task<>{};
        }
        std::optional<Task<>> FinishTransformation(LeaguesSystemTransformation, const Json&) override
        {
            return Task<>{};
        }
    };

    // Two expansions and one collapse leave one record. The collapse takes the later one away, so
    // the data that a late part hears is still "first".
    m_Hub.InitiateTransformation(ExpandParticipants, Json::Object({{"first", true}}));
    m_Hub.InitiateTransformation(ExpandParticipants, Json::Object({{"second", true}}));
    m_Hub.InitiateTransformation(CollapseParticipants, {});
    Late late;
    recorder->TryTriggerRecordedTransformation(late);
    ASSERT_EQ(late.Heard.size(), 1u) << "one expansion is still recorded";
    EXPECT_TRUE(late.Heard[0].Contains("first"));

    // The second collapse erases the remaining record, and a part created now has nothing to catch
    // up with.
    m_Hub.InitiateTransformation(CollapseParticipants, {});
    Late later;
    recorder->TryTriggerRecordedTransformation(later);
    EXPECT_TRUE(later.Heard.empty());
}

} // namespace
} // namespace Testing
