/*
 * Checks the routines service through its interface: how repeated starts and finishes move the
 * three kinds of wait, and which calls raise events.
 */
#include "game/features/common/gamevisualroutines/GameVisualRoutinesService.h"
#include "support/RuleTest.h"

namespace Features::GameVisualRoutines {
namespace {

class GameVisualRoutinesTest : public Testing::RuleTest {
protected:
    std::unique_ptr<IGameVisualRoutinesService> m_Routines = std::make_unique<GameVisualRoutinesService>();
};

TEST_F(GameVisualRoutinesTest, EveryStartNeedsItsFinishButGroupsEndWithTheFirst)
{
    m_Routines->StartRoutine("undo", "X");
    m_Routines->StartRoutine("undo", "Y");
    m_Routines->StartRoutine("lobby");
    const auto group = m_Routines->WaitRoutineGroupFinished("Y");
    const auto undo = m_Routines->WaitConcreteRoutineFinished("undo");
    const auto all = m_Routines->WaitAllRoutinesFinished();
    const auto finish = [&](const std::string& routine) {
        m_Routines->FinishRoutine(routine);
        // Lets the pending waits look at the service again before their state is read.
        StepFrames();
        return std::tuple(group.IsCompleted(), undo.IsCompleted(), all.IsCompleted());
    };

    // A group without routines is not running, so this wait is over at once, with no frame
    // stepped.
    EXPECT_TRUE(m_Routines->WaitRoutineGroupFinished("never started").IsCompleted());
    EXPECT_EQ(finish("unknown"), std::tuple(false, false, false));
    // The first finish takes "undo" out of both X and Y, which ends the wait for Y; one "undo" and
    // "lobby" are still in the list.
    EXPECT_EQ(finish("undo"), std::tuple(true, false, false));
    EXPECT_EQ(finish("undo"), std::tuple(true, true, false));
    EXPECT_EQ(finish("lobby"), std::tuple(true, true, true));
}

TEST_F(GameVisualRoutinesTest, OnlyRealStartsAndFinishesAreAnnounced)
{
    std::string heard;
    m_Routines->RoutineStarted.Subscribe(
        this, [&](const auto& name, const auto& groups) { heard += Format("+{0}/{1} ", name, groups.size()); });
    m_Routines->RoutineFinished.Subscribe(this, [&](const auto& name) { heard += "-" + name + " "; });

    m_Routines->StartRoutine("a", "");
    m_Routines->StartRoutine("b", std::vector<std::string>{"X", "Y"});
    m_Routines->FinishRoutine("a");
    // No "a" is left by now, so this call raises nothing and the text ends in a single "-a".
    m_Routines->FinishRoutine("a");

    EXPECT_EQ(heard, "+a/0 +b/2 -a ");
}

} // namespace
} // namespace Features::GameVisualRoutines
