/*
 * Checks how a run treats participants that fail, register twice, join late or leave midway. Each
 * test builds its own service, registers participants made from lambdas, and awaits the run to
 * compare what was recorded with what is expected.
 */
#include "kestrel/platform/reinitialization/ReinitializationService.h"
#include "support/RuleTest.h"

namespace Testing {
namespace {

using namespace Kestrel::Platform::Reinitialization;

// Hands each call to the given function, so a test can decide what the participant does and what
// it waits for.
struct Participant : IReinitializationParticipant {
    explicit Participant(std::function<Task<>()> work) : Work(std::move(work)) {}
    Task<> Reinitialize(ReinitializationProgress) override { return Work(); }

    std::function<Task<>()> Work;
};

using ReinitializationTest = RuleTest;

TEST_F(ReinitializationTest, EveryParticipantRunsOnceInTurnWhateverTheOthersDo)
{
    ReinitializationService service{Logger()};
    // With nobody registered the run still succeeds.
    EXPECT_EQ(Await(service.Reinitialize()), ReinitializationParticipantResult::Success);

    std::vector<int> percents;
    const auto note = [&] {
        percents.push_back(service.ReinitializationProgressPercent());
        return Wait::Seconds(1);
    };
    Participant first(note);
    Participant late(note);
    Participant broken([]() -> Task<> { throw Exception("broken"); });
    Participant recruiter([&] {
        service.AddParticipant(late);
        return note();
    });
    // The second entry for first is ignored, so the run starts with three participants.
    for (auto* participant : {&first, &broken, &first, &recruiter})
        service.AddParticipant(*participant);

    m_Log.ExpectError("Exception while reinitialization: broken\n");
    EXPECT_EQ(Await(service.Reinitialize()), ReinitializationParticipantResult::Fail);
    // The participant first notes 0. It and broken then make 2 of 3, so recruiter notes 66; it has
    // added late, so 3 of 4 makes late note 75.
    EXPECT_EQ(percents, (std::vector{0, 66, 75}));
    EXPECT_EQ(service.ReinitializationProgressPercent(), 0);

    // With broken gone the same service succeeds, which shows that no failure is carried over from
    // the earlier run.
    service.RemoveParticipant(broken);
    EXPECT_EQ(Await(service.Reinitialize()), ReinitializationParticipantResult::Success);
}

TEST_F(ReinitializationTest, AParticipantThatLeavesMidRunPassesNobodyOverAndARemovedOneDoesNotRun)
{
    ReinitializationService service{Logger()};
    std::vector<std::string> ran;
    const auto named = [&](std::string name) {
        // The name is copied, because the parameter is gone by the time the returned function
        // runs.
        return [&ran, name] {
            ran.push_back(name);
            return Wait::Seconds(1);
        };
    };
    Participant after(named("after"));
    Participant removed(named("removed"));
    // Shrinks the list from three to one while the service is awaiting this participant; after
    // must still get its turn.
    Participant leaving([&] {
        service.RemoveParticipant(leaving);
        service.RemoveParticipant(removed);
        return named("leaving")();
    });
    for (auto* participant : {&leaving, &after, &removed})
        service.AddParticipant(*participant);

    EXPECT_EQ(Await(service.Reinitialize()), ReinitializationParticipantResult::Success);
    EXPECT_EQ(ran, (std::vector<std::string>{"leaving", "after"}));
}

} // namespace
} // namespace Testing
