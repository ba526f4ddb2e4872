/*
 * Runs ViewTimer on a label under a clock that the tests move: choice of format, ticking, reset
 * and stop, ends already past, and the return from the background. Make builds the label with its
 * timer and counts the raises of Elapsed, so that a case can tell one raise from none or two.
 */
#include "game/ui/ViewTimer.h"

#include "engine/device/AppState.h"
#include "support/FeatureTest.h"
#include "support/SceneTest.h"

namespace Testing {
namespace {

using Game::Wayfarer::UI::ViewTimer;

class ViewTimerTest : public SceneTest {
protected:
    // Bound before a label is shown, since the timer receives its clock through Construct.
    ViewTimerTest() { m_Container.Bind<Kestrel::Platform::AppTime::IAppTimeService>().To<TestAppTime>(); }

    void Make(const std::string& settings = {})
    {
        m_Timer = Show("Label { id: label; ViewTimer { timerText: label; " + settings + " } }").Require<ViewTimer>();
        m_Timer->Elapsed.Subscribe(this, [this] { ++m_ElapsedCount; });
    }

    std::string Text() const { return m_Timer->TimerText()->Text(); }

    std::string TextFor(double seconds) const
    {
        // Not started, so the text comes from SetTimer alone and no frame has to pass.
        m_Timer->SetTimer(TimeSpan::FromSeconds(seconds), false);
        return Text();
    }

    Ref<ViewTimer> m_Timer;
    int m_ElapsedCount = 0;
};

TEST_F(ViewTimerTest, ChoosesItsFormatByTheTimeLeft)
{
    Make();
    EXPECT_EQ(TextFor(26 * 3600), "2 days");
    EXPECT_EQ(TextFor(86400), "1 days");
    EXPECT_EQ(TextFor(3725), "01:02:05");

    // The 93900 seconds are 26 whole hours and 5 minutes. With 59 left no entry applies, and the
    // format falls back to the one built into FormatTimePoint.
    Make("formatTimePoints: [{MinTime: 60, TimerFormatter: '{th}h {00:mm}m'}]");
    EXPECT_EQ(TextFor(26 * 3600 + 300), "26h 05m");
    EXPECT_EQ(TextFor(59), "00:00:59");
}

TEST_F(ViewTimerTest, TicksEverySecondAndElapsesOnce)
{
    Make();
    m_Timer->SetTimer(TimeSpan::FromSeconds(3), true);
    for (const char* text : {"00:00:03", "00:00:02", "00:00:01"}) {
        EXPECT_EQ(Text(), text);
        EXPECT_EQ(m_ElapsedCount, 0);
        Advance(1);
    }
    // The loop has already used up the three seconds; three more show that Elapsed isn't raised
    // again.
    Advance(3);
    EXPECT_EQ(Text(), "00:00:00");
    EXPECT_EQ(m_ElapsedCount, 1);

    m_Timer->ResetTimer();
    Advance(1);
    m_Timer->StopTimer();
    Advance(5);
    // The reset counted from 3 again, one second passed, and the stop then held the text through
    // the other five.
    EXPECT_EQ(Text(), "00:00:02");
    EXPECT_EQ(m_ElapsedCount, 1);
}

// Timers started a part of a second apart change their texts in the same frames: a screen of several is drawn once a
// second, not once for each.
TEST_F(ViewTimerTest, TimersStartedApartChangeInTheSameFrames)
{
    // The application clock's seconds begin half-way through the frame time's.
    m_Clock.Advance(0.5);
    const auto started = [this] {
        const auto timer = Show("Label { id: label; ViewTimer { timerText: label } }").Require<ViewTimer>();
        timer->SetTimer(TimeSpan::FromSeconds(30), true);
        return timer;
    };
    Advance(0.3);
    const Ref<ViewTimer> first = started();
    Advance(0.4);
    const Ref<ViewTimer> second = started();
    // Its first second may end at the second wake: it began after the clock's second did.
    Advance(1);

    std::vector<std::string> texts{first->TimerText()->Text(), second->TimerText()->Text()};
    int changes = 0;
    for (int frame = 0; frame < 3 * 60; ++frame) {
        StepFrames();
        const std::vector<std::string> now{first->TimerText()->Text(), second->TimerText()->Text()};
        // Compares whether the texts changed, not the texts themselves, since timers started apart
        // may show different seconds.
        EXPECT_EQ(now[0] != texts[0], now[1] != texts[1]) << "frame " << frame;
        changes += now[0] != texts[0];
        texts = now;
    }
    // The 180 frames cover three seconds. Without this check, two texts that never changed would
    // pass the loop too.
    EXPECT_EQ(changes, 3);
}

TEST_F(ViewTimerTest, APastEndElapsesAtOnceAndAListenerMaySetTheNext)
{
    Make();
    // SetTimer raises Elapsed as its last step, so the 90 seconds set in here aren't overwritten
    // when the outer call goes on.
    m_Timer->Elapsed.Subscribe(this, [this] { m_Timer->SetTimer(Time::UtcNow().AddSeconds(90), true); });
    m_Timer->SetTimer(Time::UtcNow().AddSeconds(-5), true);
    EXPECT_EQ(m_ElapsedCount, 1);
    EXPECT_EQ(Text(), "00:01:30");
}

TEST_F(ViewTimerTest, CatchesUpAfterTheBackgroundAndStopsWithItsObject)
{
    Make();
    m_Timer->SetTimer(TimeSpan::FromSeconds(100), true);
    AppState::Current().SetFocused(false);
    // Moves the clock without running a frame, so the 40 seconds left below can come only from the
    // regained focus, not from a tick.
    m_Clock.Advance(60);
    AppState::Current().SetFocused(true);
    EXPECT_EQ(m_Timer->TimeLeft(), TimeSpan::FromSeconds(40));
    Advance(1);
    EXPECT_EQ(Text(), "00:00:39");

    m_Timer->Object().Destroy();
    StepFrames();
    // Well past the 39 seconds left: a countdown that outlived its object would have raised
    // Elapsed by then.
    Skip(100);
    EXPECT_EQ(m_ElapsedCount, 0);
}

} // namespace
} // namespace Testing
