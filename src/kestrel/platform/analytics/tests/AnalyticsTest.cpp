/*
 * Tests how parameters turn into text and how preprocessors are bound to events, by sending
 * through the fixture's analytics and reading back what was received under each event name.
 */
#include "support/FeatureTest.h"

namespace Testing {
namespace {

using namespace Kestrel::Platform::Analytics;

enum class Place { Lobby, Board };

struct SampleAction {
    static constexpr std::string_view EventName = "sample";

    Place Where = Place::Board;
    bool IsFree = true;
    float Share = 0.1f;
    std::optional<int> Missing;
    OrderedMap<std::string, int> Rewards{{"Coins", 5}};

    RECORD(As("place", Where), As("free", IsFree), As("share", Share), Missing, As("rewards", Rewards))
};

struct Numbering : IAnalyticsEventPreprocessor {
    // Overwrites "seq" when the same event is sent again.
    void Process(IAnalyticsEvent& event) override { event.AddParam("seq", Next++); }

    int Next = 0;
};

using AnalyticsTest = FeatureTest;

TEST_F(AnalyticsTest, ValuesBecomeTextAndRecordsAreFlattened)
{
    m_Analytics.GetNewEvent("  plain ")
        ->AddParameter("a", 1)
        .AddParameter("b", Place::Board)
        .AddParameter("a", false)
        .Send();
    EXPECT_EQ(m_Analytics.Last("plain"), (AnalyticsParams{{"a", "False"}, {"b", "Board"}}));

    m_Analytics.Send(SampleAction());
    // Inside a record an enumeration becomes its number, "1", while `AddParameter` above gave its
    // name, "Board". The empty optional is left out.
    EXPECT_EQ(m_Analytics.Last("sample"),
        (AnalyticsParams{{"place", "1"}, {"free", "True"}, {"share", "0.1"}, {"rewards", "{\n  \"Coins\": 5\n}"}}));

    m_Analytics.Send("map", Json::Object({{"a", nullptr}, {"", 5}, {"b", 7}}));
    EXPECT_EQ(m_Analytics.Last("map"), (AnalyticsParams{{"b", "7"}}));

    EXPECT_THROW(m_Analytics.GetNewEvent("   "), ArgumentException);
}

TEST_F(AnalyticsTest, AnEventKeepsThePreprocessorsOfItsCreationAndRunsThemAtEverySend)
{
    // Created before the preprocessor is added, so it is sent without "seq" even though its `Send`
    // comes later.
    const auto early = m_Analytics.GetNewEvent("early");
    m_Analytics.AddAnalyticsPreprocessor(m_Container.Create<Numbering>());
    const auto late = m_Analytics.GetNewEvent("late");
    early->Send();
    late->Send();
    late->Send();

    EXPECT_TRUE(m_Analytics.Last("early").empty());
    // One event sent twice gives two numbers, so preprocessors run at each send and not at
    // creation.
    EXPECT_EQ(m_Analytics.Events("late"), (std::vector<AnalyticsParams>{{{"seq", "0"}}, {{"seq", "1"}}}));
}

} // namespace
} // namespace Testing
