/*
 * Checks how an event runs its subscribers when they throw, leave, join, raise again or destroy
 * the event, and then how signals are declared and loggers keep their sinks. The subscribers
 * append to a string or change a total, so one value at the end shows who ran, in which order and
 * with what argument. The object given at subscription is the key for unsubscribing, and its death
 * ends the subscription.
 */
#include "engine/core/SignalBus.h"
#include "support/RuleTest.h"

namespace Testing {
namespace {

struct Counter : Owner {
    void Add(int amount) { Total += amount; }
    void Double() { Total *= 2; }
    int Total = 0;
};

using EventTest = RuleTest;

TEST_F(EventTest, AThrowingSubscriberIsLoggedAndTheOthersRun)
{
    Event<int, bool> event;
    std::string order;
    // A handler may take none of the event's arguments, as here, or all of them, as the third one
    // does.
    event.Subscribe(this, [&] { order += 'a'; });
    event.Subscribe(this, [] { throw Exception("{boom}"); });
    event.Subscribe(this, [&](int number, bool) { order += ToText(number); });

    // The braces must reach the log as they are, not be read as a format pattern. The expectation
    // is set before the raise that logs the error.
    m_Log.ExpectError("[SafeActionExtensions] Exception occurred in Action<T1, T2>: Exception: {boom}");
    event.SafeInvoke(3, true);
    EXPECT_EQ(order, "a3");
    // The plain raise lets the exception out to the caller; only the other form logs it and goes
    // on.
    EXPECT_THROW(event.Invoke(3, true), Exception);
}

TEST_F(EventTest, ARaiseWalksASnapshotButSkipsTheDead)
{
    Event<int> event;
    Counter leaving;
    Counter joining;
    auto dying = std::make_unique<Counter>();
    event.Subscribe(this, [&] {
        event.Unsubscribe(&leaving);
        event.Subscribe(&joining, &Counter::Add);
        dying.reset();
    });
    event.Subscribe(&leaving, &Counter::Add);
    event.Subscribe(dying.get(), &Counter::Add);

    event.SafeInvoke(1);
    // In the first raise `leaving` still gets its 1, being in the snapshot, `joining` gets
    // nothing, and `dying` is skipped because its object is gone. Now only `joining` is left to
    // take the 10.
    event.Unsubscribe(this);
    event.SafeInvoke(10);
    EXPECT_EQ(leaving.Total, 1);
    EXPECT_EQ(joining.Total, 10);
}

TEST_F(EventTest, ASubscriberMayChangeTheListRaiseAgainOrDestroyTheEventDuringARaise)
{
    Event<int> event;
    Counter self;
    Counter joining;
    Counter last;
    std::string order;
    // The first raise: the handler leaves, a newcomer joins, and a nested raise walks the list as it is by then.
    event.Subscribe(&self, [&](int depth) {
        order += "s" + ToText(depth);
        event.Unsubscribe(&self);
        event.Subscribe(&joining, [&](int nested) { order += "j" + ToText(nested); });
        if (depth == 0)
            event.SafeInvoke(1);
    });
    event.Subscribe(&last, [&](int depth) { order += "l" + ToText(depth); });

    event.SafeInvoke(0);
    // The nested raise finds `last` and then `joining`, which gives l1j1. The outer one then goes
    // on with its own snapshot, where `joining` is missing, so only l0 follows.
    EXPECT_EQ(order, "s0l1j1l0");
    order.clear();
    event.SafeInvoke(2);
    EXPECT_EQ(order, "l2j2");

    // A handler that destroys the event lets the raise go on with the others.
    auto owned = std::make_unique<Event<>>();
    owned->Subscribe(this, [&] { owned.reset(); });
    owned->Subscribe(&last, [&] { order += "after"; });
    owned->SafeInvoke();
    EXPECT_EQ(order, "l2j2after");
}

TEST_F(EventTest, UnsubscribingAMethodRemovesOneOfItsSubscriptions)
{
    Event<int> event;
    Counter counter;
    event.Subscribe(&counter, &Counter::Add);
    event.Subscribe(&counter, &Counter::Add);
    event.Subscribe(&counter, &Counter::Double);
    // One Add stays ahead of Double: (0 + 3) * 2 = 6. Removing both would give 0, removing none
    // 12.
    event.Unsubscribe(&counter, &Counter::Add);
    event.SafeInvoke(3);
    EXPECT_EQ(counter.Total, 6);
}

TEST_F(EventTest, ASubscriberCanGoAheadOfThoseBeforeIt)
{
    Event<int> event;
    Counter counter;
    event.Subscribe(&counter, &Counter::Double);
    event.SubscribeFirst(&counter, &Counter::Add);
    event.Subscribe(this, [&] { counter.Total += 100; });
    event.SafeInvoke(3);
    // Add now runs first: 3, doubled to 6, plus 100. In plain order of subscription it would be 0
    // * 2 + 3 + 100 = 103.
    EXPECT_EQ(counter.Total, 106);
}

TEST_F(EventTest, ASignalIsDeclaredOnceBeforeUse)
{
    SignalBus bus;
    Counter counter;
    // The argument's type picks the signal, so an int finds nothing until a signal of int is
    // declared.
    EXPECT_THROW(bus.Fire(1), InvalidOperationException);
    bus.DeclareSignal<int>();
    EXPECT_THROW(bus.DeclareSignal<int>(), InvalidOperationException);
    bus.Subscribe<int>(&counter, &Counter::Add);
    bus.Fire(4);
    EXPECT_EQ(counter.Total, 4);
}

using LogTest = RuleTest;

TEST_F(LogTest, ALoggerKeepsTheSinksOfItsTime)
{
    EXPECT_THROW(LoggerCreator::ForChannel(""), ArgumentNullException);
    const Logger early = LoggerCreator::ForChannel("Early");
    const auto lines = std::make_shared<std::vector<std::string>>();
    // The sink holds the shared list by value, so the list lives as long as any logger that keeps
    // the sink.
    LoggerCreator::Install({[lines](const LogEvent& event) { lines->push_back(event.ToString()); }});

    early.Information("console only");
    LoggerCreator::ForChannel("Late").Write(LogLevel::Debug, "discarded");
    LoggerCreator::ForChannel("Late").Warning("{\"not a pattern\": 1}");
    EngineLog::Warning("redirected");
    EXPECT_THAT(*lines, ::testing::ElementsAre("[Late] {\"not a pattern\": 1}", "[Engine] redirected"));
    // The rule's own log also sees the early line, which the new sink missed. The debug line
    // reaches neither, so three events remain.
    EXPECT_EQ(m_Log.Events().size(), 3U);
}

} // namespace
} // namespace Testing
