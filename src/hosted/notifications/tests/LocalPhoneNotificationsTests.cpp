#include "engine/core/Wait.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"
#include "engine/device/SystemNotifications.h"
#include "hosted/notifications/LocalPhoneNotifications.h"
#include "support/RuleTest.h"

namespace Testing {
namespace {

using namespace Hosted::Notifications;

class NoDialog : public IPermissionDialog, public Owner {
public:
    Task<bool> Ask() override { co_return false; }
};

/// A phone that has allowed notifications, with nothing scheduled.
class LocalPhoneNotificationsTest : public RuleTest {
protected:
    LocalPhoneNotificationsTest()
    {
        PhoneState state;
        state.Answer = "Allowed";
        state.Permission = PermissionStatus::Allowed;
        state.Write();
    }

    void Schedule(int id, double inSeconds, double repeat = 0)
    {
        m_Phone.Send({.Id = id,
            .Title = Format("Notice {0}", id),
            .FireTime = m_Clock.UtcNow().ToUnixSeconds() + inSeconds,
            .RepeatInterval = repeat});
        StepFrames();
    }

    /// The titles shown since the test began.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> titles;
        const auto& history = SystemNotifications::Current().History();
        for (auto notice = history.begin() + static_cast<std::ptrdiff_t>(m_ShownBefore); notice != history.end();
            ++notice)
            titles.push_back(notice->Title);
        return titles;
    }

    /// In how many seconds the frame loop must next step for a wait of real time.
    double NextWakeIn() const { return Detail::PendingWaitsDue().RealTime - m_Clock.Real(); }

    std::size_t m_ShownBefore = SystemNotifications::Current().History().size();
    NoDialog m_Dialog;
    LocalPhoneNotifications m_Phone{m_Dialog};
};

TEST_F(LocalPhoneNotificationsTest, WakesWhenTheNextFallsDueAndNotBefore)
{
    Schedule(1, 600);
    EXPECT_NEAR(NextWakeIn(), 60, 0.1) << "looks again now and then";
    // A sooner one shortens the wait that runs.
    Schedule(2, 30);
    EXPECT_NEAR(NextWakeIn(), 30, 0.1);
    Skip(29);
    EXPECT_TRUE(Shown().empty());
    Skip(1);
    StepFrames();
    EXPECT_EQ(Shown(), std::vector<std::string>{"Notice 2"});
    EXPECT_FALSE(m_Phone.IsScheduled(2));
    EXPECT_NEAR(NextWakeIn(), 60, 0.1);
}

TEST_F(LocalPhoneNotificationsTest, ARepeatingOneComesAgainAndASetClockIsNoticedWithinAMinute)
{
    Schedule(1, 10, 3600);
    Skip(10);
    StepFrames();
    EXPECT_EQ(Shown(), std::vector<std::string>{"Notice 1"});
    EXPECT_TRUE(m_Phone.IsScheduled(1));

    // The player sets the wall clock past the next time: no real time passes.
    m_Clock.Utc = m_Clock.Utc.AddSeconds(3600);
    StepFrames();
    EXPECT_EQ(Shown().size(), 1u);
    Skip(60);
    StepFrames();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Notice 1", "Notice 1"}));
}

TEST_F(LocalPhoneNotificationsTest, ShowsNothingUntilAllowed)
{
    PhoneState state = PhoneState::Read();
    state.Permission = PermissionStatus::NotRequested;
    state.Write();
    Schedule(1, 5);
    EXPECT_NEAR(NextWakeIn(), 60, 0.1);
    Skip(60);
    StepFrames();
    EXPECT_TRUE(Shown().empty());

    // The phone's answer, kept: what fell due meanwhile is shown at once.
    m_Phone.RequestPermission();
    StepFrames(3);
    EXPECT_EQ(m_Phone.RequestStatus(), PermissionStatus::Allowed);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Notice 1"});
}

TEST_F(LocalPhoneNotificationsTest, TheFileHoldsEachChangeAsTheCallReturns)
{
    // What a kill right after the call leaves: the phone keeps what it was told, without waiting for a frame.
    const auto file = DataFolder::Hosted() / "phone-notifications.json";
    const auto written = [&] { return Deserialize<PhoneState>(Files::Read(file).value_or("{}")); };
    m_Phone.Send({.Id = 3, .Title = "Once", .FireTime = m_Clock.UtcNow().ToUnixSeconds() + 600});
    ASSERT_EQ(written().Scheduled.size(), 1u);
    EXPECT_EQ(written().Scheduled[0].Title, "Once");
    m_Phone.Cancel(3);
    EXPECT_TRUE(written().Scheduled.empty());
    m_Phone.Send({.Id = 3, .Title = "Again", .FireTime = m_Clock.UtcNow().ToUnixSeconds() + 900});
    ASSERT_EQ(written().Scheduled.size(), 1u);
    EXPECT_EQ(written().Scheduled[0].Title, "Again");
}

} // namespace
} // namespace Testing
