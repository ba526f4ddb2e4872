/*
 * Checks the conditions service with a small set of variables, one or more for each type. The
 * fixture registers them before each test; the tests then evaluate strings and look at the result,
 * the log, or which of several variables with one name answered.
 */
#include "kestrel/template/conditions/ConditionsService.h"

#include "kestrel/template/conditions/ConditionVariable.h"
#include "support/RuleTest.h"

namespace Testing {
namespace {

using namespace Kestrel::Template::Conditions;

class ConditionsServiceTest : public RuleTest {
protected:
    ConditionsServiceTest()
    {
        for (auto& variable : m_Variables)
            m_Conditions.RegisterVariableProvider(variable);
    }

    int m_Level = 5;
    // The service gets pointers to these elements, so the vector must keep its size during a test.
    // It stands before m_Conditions and so outlives it.
    std::vector<ConditionVariable> m_Variables{
        {"level", [this] { return m_Level; }},
        {"spent", [] { return 0.1005; }},
        {"zero", [] { return 0.0; }},
        {"is_prod", [] { return true; }},
        {"version", [] { return std::string("1.23"); }},
        {"nothing", [] { return std::optional<std::string>(); }},
    };
    ConditionsService m_Conditions{Logger()};
};

TEST_F(ConditionsServiceTest, ComparesEachTypeByItsRules)
{
    // Spent is 0.1005, which lies 0.0005 from 0.1: inside the tolerance for = and !=, yet still
    // greater for >. The last row has a constant that is no number, and it stays silent because
    // the part before it fails.
    const std::pair<const char*, bool> cases[] = {
        {"", true},
        {"[level;=;5]", true},
        {"[level;==;+5]", true},
        {"[level;!=;5]", false},
        {"[level;<;5]", false},
        {"[level;<=;5]", true},
        {"[level;>;-1]", true},
        {"[level;>=;6]", false},
        {"[spent;=;0.1]", true},
        {"[spent;!=;0.1]", false},
        {"[spent;>;1e-1]", true},
        {"[zero;=;0.001]", false},
        {"[zero;!=;0.001]", false},
        {"[is_prod;=;TRUE]", true},
        {"[is_prod;>;false]", true},
        {"[IS_PROD;=;true]", false},
        {"[version;=;1.2 3]", true},
        {"[version;!=;1.230]", true},
        {"[nothing;=;x]", false},
        {"[nothing;!=;x]", true},
        {" [level; =; 5] && [is_prod;=;true] ", true},
        {"[level;=;5]&&[is_prod;=;false]", false},
        {"[level;=;4]&&[level;=;never compared]", false},
    };
    for (const auto& [condition, holds] : cases)
        EXPECT_EQ(m_Conditions.IsConditionMet(condition), holds) << condition;

    // This text was already evaluated as false at level 5, so its parse is in the cache. It must
    // hold now, which shows that the value is read again.
    m_Level = 6;
    EXPECT_TRUE(m_Conditions.IsConditionMet("[level;>=;6]"));
}

TEST_F(ConditionsServiceTest, AFaultyConditionIsLoggedAndDoesNotHold)
{
    // Each row pairs a faulty string with a text that its error must contain. The single space is
    // not the empty string, so it is parsed and fails instead of holding.
    const std::pair<const char*, const char*> cases[] = {
        {" ", "too short to be valid"},
        {"[level;=;5]&&", "Condition string '' is broken in whole condition: '[level;=;5]&&'. Exception : "},
        {"[level;=;5]&&&[level;=;5]", "should start with '[' and end with ']'"},
        {"[level;=;5;6]", "should have 3 parts separated by ';'"},
        {"[level;=;]", "must not be null or empty"},
        {"[level;=>;5]", "operatorString"},
        {"[level;<;5.5]", "Error while comparing condition value"},
        {"[is_prod;=;1]", "Error while comparing condition value"},
        {"[version;<;2]", "Error while comparing condition value"},
    };
    for (const auto& [condition, error] : cases) {
        m_Log.AllowError(error);
        // Three rows share one error text, so the count is compared with the one just before the
        // call and not with 1.
        const int before = m_Log.Count(error);
        EXPECT_FALSE(m_Conditions.IsConditionMet(condition)) << condition;
        EXPECT_EQ(m_Log.Count(error), before + 1) << condition;
    }
}

TEST_F(ConditionsServiceTest, AListHoldsWhenEmptyOrAtItsFirstHoldingEntry)
{
    EXPECT_TRUE(m_Conditions.IsAnyConditionMet({}));
    // The second entry holds, so the third, which would log an error if it were parsed, is not
    // reached.
    EXPECT_TRUE(m_Conditions.IsAnyConditionMet({"[level;=;4]", "[level;=;5]", "never parsed"}));
    EXPECT_FALSE(m_Conditions.IsAnyConditionMet({"[level;=;4]", "[unknown;=;5]"}));
}

TEST_F(ConditionsServiceTest, EarlierProvidersShadowLaterOnesAndContainers)
{
    // Answers for any name with 7, so a result of 7 shows that no provider matched.
    struct Sevens : IConditionVariablesContainer {
        std::shared_ptr<IConditionVariableProvider> SearchForVariableProvider(const std::string& name) override
        {
            return std::make_shared<ConditionVariable>(name, [] { return 7; });
        }
    } sevens;
    ConditionVariable later("level", [] { return 6; });
    // Registered before the later provider, which must still win over it: providers go first
    // whatever the order of registration.
    m_Conditions.RegisterVariablesContainer(sevens);
    m_Conditions.RegisterVariableProvider(later);
    // Level is 5 from the fixture, not 6 or 7, and only the name that no provider has falls
    // through to the container.
    EXPECT_TRUE(m_Conditions.IsConditionMet("[level;=;5]&&[other;=;7]"));

    m_Conditions.UnregisterVariableProvider(m_Variables[0]);
    EXPECT_TRUE(m_Conditions.IsConditionMet("[level;=;6]"));
    m_Conditions.UnregisterVariableProvider(later);
    EXPECT_TRUE(m_Conditions.IsConditionMet("[level;=;7]"));
    // With the container gone nobody answers for level, so the string that held a moment ago fails
    // although its parse is still kept.
    m_Conditions.UnregisterVariablesContainer(sevens);
    EXPECT_FALSE(m_Conditions.IsConditionMet("[level;=;7]"));
}

} // namespace
} // namespace Testing
