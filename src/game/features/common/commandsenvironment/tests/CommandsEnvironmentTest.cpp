/*
 * Tests the rule engine through its real bindings. The fixture registers numbered steps, checks
 * and rules, and each step or check writes a line to a shared journal when it runs, so comparing
 * the journal proves both what ran and in which order. Errors are matched by their full text,
 * including the class name. Both tests rely on the fixture's registrations and then vary what is
 * asked for or added.
 */
#include "game/features/common/commandsenvironment/CommandsEnvironment.h"
#include "support/FeatureTest.h"

namespace Testing {
namespace {

using namespace Features::CommandsEnvironment;

/// Every call lands in one journal, so that a test reads the order of everything that ran.
struct Journal {
    std::vector<std::string> Lines;
};

// The number makes every Step a class of its own, and so a key of its own: Step<1> and Step<2> can
// both be registered, but two Step<1> objects compete for one entry.
template <int N>
struct Step : ICommand {
    // The text tells apart two instances of one class: with "again" the line reads "step1again"
    // instead of "step1".
    explicit Step(Journal& journal, std::string text = {}) : m_Journal(journal), m_Text(std::move(text)) {}
    void Execute() override { m_Journal.Lines.push_back(Format("step{0}{1}", N, m_Text)); }
    Journal& m_Journal;
    std::string m_Text;
};

template <int N>
struct Check : ICondition {
    Check(Journal& journal, bool answer) : m_Journal(journal), m_Answer(answer) {}
    bool TryPass() override
    {
        // Written before the answer is given, so a failing check leaves its line as well.
        m_Journal.Lines.push_back(Format("check{0}", N));
        return m_Answer;
    }
    Journal& m_Journal;
    bool m_Answer;
};

// It would pass if it were asked, so a rule that stops at it proves that the lookup failed and not
// the condition.
struct Unregistered : ICondition {
    bool TryPass() override { return true; }
};

// The base takes any lists, but registering needs distinct classes, which the number provides.
template <int N>
struct Rule : CleverCommand {
    Rule(std::vector<TypeKey> conditions, std::vector<TypeKey> commands)
        : CleverCommand(std::move(conditions), std::move(commands))
    {
    }
};

struct StepsKeeper : ICommandsKeeper {
    std::vector<std::shared_ptr<ICommand>> Commands;
    std::vector<std::shared_ptr<ICommand>> GetCommands() override { return Commands; }
};

struct ChecksKeeper : IConditionsKeeper {
    std::vector<std::shared_ptr<ICondition>> Conditions;
    std::vector<std::shared_ptr<ICondition>> GetConditions() override { return Conditions; }
};

struct RulesKeeper : ICleverCommandsKeeper {
    std::vector<std::shared_ptr<ICleverCommand>> Rules;
    std::vector<std::shared_ptr<ICleverCommand>> GetCommands() override { return Rules; }
};

/// Rule 1 checks 1 (passes), 2 (fails) and 3; rule 2 checks 1 and runs step 1, step 3 (missing) and step 2; rule 3
/// needs a condition that nobody registered.
class CommandsEnvironmentTest : public FeatureTest {
protected:
    CommandsEnvironmentTest()
    {
        Start<CommandsEnvironmentInitCommand>();
        m_Commands = m_Container.ResolveShared<ICommandsProcessor>();
        m_Conditions = m_Container.ResolveShared<IConditionsProcessor>();
        m_CleverCommands = m_Container.ResolveShared<ICleverCommandsProcessor>();
        // The second Step<1> comes last on purpose: if it replaced the first, the journal would
        // show "step1again".
        m_Steps.Commands = {std::make_shared<Step<1>>(m_Journal), std::make_shared<Step<2>>(m_Journal),
            std::make_shared<Step<1>>(m_Journal, "again")};
        m_Checks.Conditions = {std::make_shared<Check<1>>(m_Journal, true),
            std::make_shared<Check<2>>(m_Journal, false), std::make_shared<Check<3>>(m_Journal, true)};
        // Step<3> and Unregistered are named here by key alone; no instance of either is
        // registered by the fixture.
        m_Rules.Rules = {
            std::make_shared<Rule<1>>(
                std::vector{KeyOf<Check<1>>(), KeyOf<Check<2>>(), KeyOf<Check<3>>()}, std::vector{KeyOf<Step<1>>()}),
            std::make_shared<Rule<2>>(
                std::vector{KeyOf<Check<1>>()}, std::vector{KeyOf<Step<1>>(), KeyOf<Step<3>>(), KeyOf<Step<2>>()}),
            std::make_shared<Rule<3>>(std::vector{KeyOf<Unregistered>()}, std::vector{KeyOf<Step<1>>()}),
        };
        Commands().AddCommands(m_Steps);
        Conditions().AddConditions(m_Checks);
        // Uses the very processors filled above. Resolving them again would give empty ones.
        Rules().Init(Commands(), Conditions(), m_Rules);
    }

    ICommandsProcessor& Commands() { return *m_Commands; }
    IConditionsProcessor& Conditions() { return *m_Conditions; }
    ICleverCommandsProcessor& Rules() { return *m_CleverCommands; }

    // Declared first among these members and so destroyed last, since the steps and checks held by
    // the keepers and processors refer to it.
    Journal m_Journal;
    StepsKeeper m_Steps;
    ChecksKeeper m_Checks;
    RulesKeeper m_Rules;
    std::shared_ptr<ICommandsProcessor> m_Commands;
    std::shared_ptr<IConditionsProcessor> m_Conditions;
    std::shared_ptr<ICleverCommandsProcessor> m_CleverCommands;
};

TEST_F(CommandsEnvironmentTest, ARuleRunsItsCommandsInOrderOnlyWhenEveryConditionPasses)
{
    const std::string missing = "Can't find Command: Testing::(anonymous namespace)::Step<3>";
    // The expected error is declared before the run that causes it.
    m_Log.ExpectError(missing);
    Rules().ExecuteCommand<Rule<2>>();
    EXPECT_EQ(m_Journal.Lines, (std::vector<std::string>{"check1", "step1", "step2"}))
        << "the first instance of a class stays, and a missing command is skipped";

    // Cleared so that the next comparison sees only its own run.
    m_Journal.Lines.clear();
    Rules().ExecuteCommand<Rule<1>>();
    // Check 2 answers false, so the rule returns before check 3 and step 1 never runs.
    EXPECT_EQ(m_Journal.Lines, (std::vector<std::string>{"check1", "check2"})) << "the third is never asked";

    // Hands out the one step the fixture leaves out. The vector is temporary, but the registry
    // shares ownership of the step and keeps it alive.
    struct Late : ICommandsKeeper {
        explicit Late(Journal& journal) : m_Journal(journal) {}
        std::vector<std::shared_ptr<ICommand>> GetCommands() override { return {std::make_shared<Step<3>>(m_Journal)}; }
        Journal& m_Journal;
    } late(m_Journal);
    Commands().AddCommands(late);
    m_Journal.Lines.clear();
    Rules().ExecuteCommand<Rule<2>>();
    EXPECT_EQ(m_Journal.Lines, (std::vector<std::string>{"check1", "step1", "step3", "step2"}))
        << "a command added after the rules is found when they run";
    // Only the first run of rule 2 logged it; by the second, step 3 was registered.
    EXPECT_EQ(m_Log.Count(missing), 1);
}

TEST_F(CommandsEnvironmentTest, WhatIsNotRegisteredIsLoggedByItsFullNameAndDoesNothing)
{
    const std::string condition = "Can't find Command: Testing::(anonymous namespace)::Unregistered";
    const std::string rule = "Can't find Command: Testing::(anonymous namespace)::Rule<9>";
    m_Log.ExpectError(condition);
    m_Log.ExpectError(rule);
    Rules().ExecuteCommand<Rule<3>>();
    Rules().ExecuteCommand<Rule<3>>();
    Rules().ExecuteCommand<Rule<9>>();
    // Asked directly, the condition fails just as it does inside a rule, and logs once more.
    EXPECT_FALSE(Conditions().CheckCondition<Unregistered>());
    EXPECT_TRUE(m_Journal.Lines.empty());
    // Two runs of rule 3 and one direct check make three; a miss is logged each time, not just the
    // first.
    EXPECT_EQ(m_Log.Count(condition), 3);
    EXPECT_EQ(m_Log.Count(rule), 1);

    EXPECT_NE(m_Container.ResolveShared<ICommandsProcessor>(), m_Commands) << "each resolution has its own registry";
}

} // namespace
} // namespace Testing
