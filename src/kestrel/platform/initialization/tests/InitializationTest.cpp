/*
 * Checks the executor with small commands that bind late, finish at once, fail or never get an
 * answer. The tests move time forward by hand and then compare the report, the progress and the
 * log, which shows when each command was created and how it ended.
 */
#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"
#include "kestrel/platform/initialization/InitializationCommandExecutor.h"
#include "support/RuleTest.h"

namespace Testing {
namespace {

using namespace Kestrel::Platform::Initialization;

struct Greeting {
    std::string Text;
};

struct SlowBinder : InitializationCommand {
    Task<> ExecuteInternal() override
    {
        co_await Wait::Seconds(1);
        Bind<Greeting>().FromValue(Greeting{"hello"});
    }
};

// Needs a Greeting, which SlowBinder binds only after its one-second wait, so creating this
// command any earlier would throw.
struct Greeter : InitializationCommand {
    explicit Greeter(Greeting&) {}
    Task<> ExecuteInternal() override { return {}; }
};

struct Quick : InitializationCommand {
    Task<> ExecuteInternal() override { return {}; }
};

struct Abandoned : InitializationCommand {
    // The source is dropped as soon as the task is returned, so no result can ever arrive; the
    // test expects this to end as a cancellation.
    Task<> ExecuteInternal() override { return TaskCompletionSource<>().GetTask(); }
};

struct Speaker {
    explicit Speaker(Logger logger) { logger.Information("ready"); }
};

struct BrokenFeature : BaseFeatureInitCommand {
    void BindDependencies() override { BindLogger<Speaker>("Broken"); }
    Task<> InitServices() override
    {
        Create<Speaker>();
        co_await Wait::Seconds(0.5);
        throw Exception("no service");
    }
    // The error from InitServices must end the command first; this text would otherwise appear in
    // the log instead of "no service".
    Task<> InitSystems() override { throw Exception("never reached"); }
};

class InitializationTest : public RuleTest {
protected:
    InitializationCommandExecutor m_Executor{m_Container};
};

TEST_F(InitializationTest, CommandsRunInTurnAndAFailureStopsOnlyItsOwn)
{
    m_Log.ExpectError("no service");
    m_Log.ExpectError("Abandoned was canceled");
    m_Executor.Add<SlowBinder>();
    m_Executor.Add<BrokenFeature>();
    m_Executor.Add<Abandoned>();
    m_Executor.Add<Greeter>();

    const auto run = m_Executor.ExecuteAsync();
    // The first command starts within the call itself, and the other three don't exist yet, so the
    // report has a single line.
    EXPECT_EQ(m_Executor.ToString(), "SlowBinder InProgress in 0.000 sec");
    Skip(1.23456);
    // The one-second wait ends within this skip, which makes SlowBinder's time 1.23456, printed as
    // 1.235. BrokenFeature is now waiting, so one of four is done.
    EXPECT_EQ(m_Executor.NormalizedProgress(), 0.25f);
    Skip(0.5);
    Await(run);

    EXPECT_EQ(m_Executor.NormalizedProgress(), 1);
    EXPECT_THAT(m_Executor.ToString(),
        ::testing::MatchesRegex("SlowBinder Completed in 1.235 sec\nBrokenFeature Failed in 0.500 sec\nAbandoned "
                                "Failed .*\nGreeter Completed .*"));
    EXPECT_TRUE(m_Log.Contains("[Broken] ready"));
    // The logger was bound for Speaker alone, so asking the container directly finds none.
    EXPECT_EQ(m_Container.TryResolve<Logger>(), nullptr);
}

TEST_F(InitializationTest, AGroupThatIsNotWaitedForStillHoldsBackTheEnd)
{
    m_Executor.Add<SlowBinder>(false, "group");
    m_Executor.Add<Quick>();
    m_Executor.Add<Quick>(true, "group");

    const auto run = m_Executor.ExecuteAsync();
    // The third command joined the first group, so it started beside SlowBinder; the group between
    // them did not have to wait.
    EXPECT_EQ(m_Executor.GetCommandsInfo().size(), 3u);
    EXPECT_FALSE(run.IsCompleted());
    Await(run);
}

TEST_F(InitializationTest, ACommandThatCannotBeCreatedEndsThePipeline)
{
    m_Executor.Add<Greeter>();
    m_Executor.Add<Quick>();
    EXPECT_THROW(Await(m_Executor.ExecuteAsync()), ResolutionException);
    // Greeter's constructor failed before its group was recorded, and the exception kept Quick's
    // group from being reached.
    EXPECT_TRUE(m_Executor.GetCommandsInfo().empty());
}

} // namespace
} // namespace Testing
