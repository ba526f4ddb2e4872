/*
 * Checks the notification service against a recording sender, and the Android sender against an
 * in-memory phone. The service tests load their configurations from JSON through Configure, run
 * Init, and then compare the sender's call log with the expected order. The last test leaves the
 * service out and drives AndroidNotificationSender directly, stepping frames while the permission
 * request is pending. Titles, saved progress and phone state are plain public fields, so a test
 * can both prepare and inspect them.
 */
#include "kestrel/platform/localnotifications/AndroidNotificationSender.h"
#include "kestrel/platform/localnotifications/LocalNotificationsService.h"
#include "support/RuleTest.h"

namespace Testing {
namespace {

using namespace Kestrel::Platform::LocalNotifications;
using Hosted::Notifications::PermissionStatus;
using Hosted::Notifications::PhoneNotification;

// The JSON below takes its "$type" values from these constants, so it stays in step with the names
// the schedule types declare.
constexpr auto Event = EventNotificationSchedule::TypeName;
constexpr auto TimeOfDay = TimeNotificationSchedule::TypeName;

// Records calls as short texts in one list, so a single comparison checks which calls were made,
// with which ids and in what order.
class TestSender : public INotificationSender {
public:
    std::vector<std::string> Calls;
    std::vector<std::string> Titles;

    // Granted from the start, so a NotDetermined result from the service can't have come from this
    // sender.
    AuthorizationResult GetAuthorizationResult() const override { return AuthorizationResult::Granted; }
    Task<> Init() override
    {
        Calls.push_back("init");
        return {};
    }
    void AddNotification(
        int id, const std::string&, const NotificationContent& content, const INotificationSchedule*) override
    {
        Calls.push_back(Format("add {0}", id));
        Titles.push_back(content.Title);
        // Raised at once, inside the call. The service is expected to pass the id on to its own
        // listeners, which the first test checks.
        OnNotificationScheduled.SafeInvoke(id);
    }
    void RemoveNotification(int id) override { Calls.push_back(Format("remove {0}", id)); }
    std::optional<LastNotification> GetLastNotification() const override { return std::nullopt; }
};

class TestSenders : public INotificationSenderFactory {
public:
    // One sender for the whole test, made before the service asks for it. A test can therefore
    // check that its call log is still empty, and CreateSender hands out this same object on every
    // call.
    std::shared_ptr<TestSender> Sender = std::make_shared<TestSender>();

    std::shared_ptr<INotificationSender> CreateSender() override { return Sender; }
};

struct TestConfig : ILocalNotificationsServiceConfig {
    bool Force = false;
    std::vector<NotificationConfig> Configs;

    bool ForceRequestPermissions() const override { return Force; }
    const std::vector<NotificationConfig>& NotificationConfigs() const override { return Configs; }
};

// Saved data held in memory. Setting Requested before Init imitates a player who was asked on an
// earlier start.
struct TestSaved : ILocalNotificationsSavedData {
    bool Requested = false;
    OrderedMap<std::string, int> Progress;
    int Saves = 0;

    bool PermissionsRequestedOnce() const override { return Requested; }
    void SetPermissionsRequestedOnce(bool requested) override { Requested = requested; }
    // Hands out the map itself, so progress written by the service and progress set by a test end
    // up in the same place.
    OrderedMap<std::string, int>& NotificationContentProgress() override { return Progress; }
    void SaveData() override { ++Saves; }
};

class LocalNotificationsTest : public RuleTest {
protected:
    // Creates the service on first use and returns the same one afterwards, so state such as a
    // granted request lasts through the test.
    LocalNotificationsService& Service()
    {
        if (!m_Service)
            m_Service = std::make_unique<LocalNotificationsService>(m_Senders, LoggerCreator::ForChannel("Test"));
        return *m_Service;
    }

    void Configure(std::string_view json)
    {
        // Replaces the whole list. When the JSON can't be read, the exception leaves through here
        // before the assignment, and the old list stays.
        m_Config.Configs = Deserialize<std::vector<NotificationConfig>>(std::string(json));
    }

    TestSenders m_Senders;
    TestConfig m_Config;
    TestSaved m_Saved;
    NotificationsSettings m_Asks{true};
    NotificationsSettings m_DoesNotAsk{false};
    // Declared last and so destroyed first, while the senders, configuration and saved data it
    // refers to still exist.
    std::unique_ptr<LocalNotificationsService> m_Service;
};

TEST_F(LocalNotificationsTest, NothingIsScheduledUntilThePermissionIsAskedThenTimesAreSetUp)
{
    // Doubled braces are literal braces to Format, while {0} and {1} become the two type names.
    // Ids 1 and 4 name no platform and so count as All; id 3 is for IOS only.
    Configure(Format(R"([
        {{"Id": 1, "NotificationContents": [{{"Title": "a"}}],
          "NotificationSchedule": {{"$type": "{0}", "EventName": "lives-used", "SecondsDelay": 900}}}},
        {{"Id": 3, "Platform": "IOS", "NotificationContents": [{{"Title": "ios"}}],
          "NotificationSchedule": {{"$type": "{1}", "Time": "19:00:00"}}}},
        {{"Id": 4, "NotificationContents": [{{"Title": "daily"}}],
          "NotificationSchedule": {{"$type": "{1}", "Time": "19:00:00", "Repeat": true}}}}])",
        Event, TimeOfDay));
    auto& service = Service();
    // Raising an event before Init must not throw; it only leaves this error in the log.
    m_Log.ExpectError("InvokeEvent: Service is not initialized");
    service.InvokeEvent("lives-used");

    // The settings don't ask, Force is false and nothing was requested earlier, so Init leaves the
    // permission alone and the sender stays untouched.
    Await(service.Init(m_DoesNotAsk, m_Config, m_Saved));
    EXPECT_EQ(service.GetAuthorizationResult(), AuthorizationResult::NotDetermined);
    service.InvokeEvent("lives-used");
    EXPECT_TRUE(m_Log.Contains("InvokeEvent: Permissions are not requested"));
    EXPECT_TRUE(m_Senders.Sender->Calls.empty());

    std::vector<int> scheduled;
    const Owner listener;
    // Subscribed before the permission is asked for, because id 4 is scheduled during that request
    // and would otherwise be missed.
    service.OnNotificationScheduled.Subscribe(&listener, [&](int id) { scheduled.push_back(id); });
    Await(service.ManualRequestPermissions());
    // An IOS notification is withdrawn at every set-up, but its event would still be scheduled.
    EXPECT_EQ(Strings::Join(",", m_Senders.Sender->Calls), "init,remove 3,add 4");
    // The request is noted in the saved data, which is the condition the next test starts from.
    EXPECT_TRUE(m_Saved.Requested);
    // Id 1 waits for its event, so it was missing from the set-up above. Now the event adds it,
    // the cancellation removes it, and the unknown name reaches only the log.
    service.InvokeEvent("lives-used");
    service.CancelEvent("lives-used");
    service.InvokeEvent("unknown");
    EXPECT_TRUE(m_Log.Contains("No notification config found for event unknown"));
    EXPECT_EQ(Strings::Join(",", m_Senders.Sender->Calls), "init,remove 3,add 4,add 1,remove 1");
    // Id 4 comes from the set-up and id 1 from the event; removals report nothing here.
    EXPECT_EQ(scheduled, (std::vector{4, 1}));
    Await(service.ManualRequestPermissions());
    EXPECT_TRUE(m_Log.Contains("ManualRequestPermissions: Permissions are already requested"));
}

TEST_F(LocalNotificationsTest, TextVariantsTakeTurnsAndAShorterListStartsOver)
{
    Configure(Format(R"([{{"Id": 7, "NotificationContents": [{{"Title": "a"}}, {{"Title": "b"}}, {{"Title": "c"}}],
        "NotificationSchedule": {{"$type": "{0}", "EventName": "e", "SecondsDelay": 1}}}}])",
        Event));
    m_Saved.Requested = true; // asked on an earlier start: asked again at once
    auto& service = Service();
    Await(service.Init(m_DoesNotAsk, m_Config, m_Saved));
    // Four events over three texts give a, b, c and then a again, starting from the first text
    // because no progress is saved yet.
    for (int i = 0; i < 4; ++i)
        service.InvokeEvent("e");
    EXPECT_EQ(Strings::Join("", m_Senders.Sender->Titles), "abca");
    // Index 2 marks "c" as the text used last, and the next line removes "c". The next index would
    // be 3, past the two texts left, so the turn goes back to index 0, "a". Merely wrapping 3 by
    // the new length of 2 would give index 1, "b", and fail the test.
    m_Saved.Progress["7"] = 2;
    m_Config.Configs[0].NotificationContents.pop_back();
    service.InvokeEvent("e");
    EXPECT_EQ(m_Senders.Sender->Titles.back(), "a");
}

TEST_F(LocalNotificationsTest, AScheduleWithoutAKnownTypeMakesTheListUnreadable)
{
    // A schedule object needs its "$type" even if its fields would fit one of the kinds. An
    // explicit null is accepted and means no schedule.
    EXPECT_THROW(Configure(R"([{"Id": 1, "NotificationSchedule": {"EventName": "e"}}])"), JsonException);
    EXPECT_NO_THROW(Configure(R"([{"Id": 1, "NotificationSchedule": null}])"));
    // Reads a schedule and writes it back: the type name, the time and the repeat flag must all
    // survive, with "$type" written first.
    const NotificationConfig config = Deserialize<NotificationConfig>(Format(
        R"({{"Id": 2, "NotificationSchedule": {{"$type": "{0}", "Time": "07:30:00", "Repeat": true}}}})", TimeOfDay));
    EXPECT_THAT(ToJson(config).Dump(),
        testing::HasSubstr(
            Format(R"("NotificationSchedule":{{"$type":"{0}","Time":"07:30:00","Repeat":true}})", TimeOfDay)));
}

class TestPhone : public Hosted::Notifications::IPhoneNotifications {
public:
    // Holds what is still scheduled, since Cancel takes entries out again; Cancelled keeps every
    // cancelled id as a history.
    std::vector<PhoneNotification> Sent;
    std::vector<int> Cancelled;
    std::vector<std::string> Channels;
    // Starts as pending, so the sender's Init can't finish until a test changes it.
    PermissionStatus Status = PermissionStatus::RequestPending;
    std::optional<PhoneNotification> Opened;

    bool IsScheduled(int id) const override { return std::ranges::count(Sent, id, &PhoneNotification::Id) > 0; }
    void Cancel(int id) override
    {
        Cancelled.push_back(id);
        std::erase_if(Sent, [id](const auto& sent) { return sent.Id == id; });
    }
    // Finds a channel only after RegisterChannel has stored it, which lets the sender notice that
    // it already exists.
    std::optional<Hosted::Notifications::PhoneChannel> GetChannel(const std::string& id) const override
    {
        if (std::ranges::count(Channels, id) == 0)
            return std::nullopt;
        return Hosted::Notifications::PhoneChannel{.Id = id};
    }
    void RegisterChannel(Hosted::Notifications::PhoneChannel channel) override { Channels.push_back(channel.Id); }
    void Send(PhoneNotification notification) override { Sent.push_back(notification); }
    std::optional<PhoneNotification> OpeningIntent() const override { return Opened; }
    // Does nothing, because the player's answer is played by the test through Status.
    void RequestPermission() override {}
    PermissionStatus RequestStatus() const override { return Status; }
    std::vector<PhoneNotification> Scheduled() const override { return Sent; }
};

TEST_F(LocalNotificationsTest, ThePhoneGetsEachNotificationAtItsTimeOnItsChannel)
{
    TestPhone phone;
    // This lookup knows only "t" and returns an empty text for other names. The body "b" must
    // therefore arrive unchanged rather than empty.
    AndroidNotificationSender sender(
        phone, [](const std::string& name) { return name == "t" ? "Title" : ""; }, LoggerCreator::ForChannel("Test"));
    // Keeps the task instead of awaiting it, so the test can look at it while the request is
    // pending and then supply the answer.
    const Task<> asking = sender.Init();
    StepFrames(3);
    EXPECT_FALSE(asking.IsCompleted()) << "it waits while the request is pending";
    phone.Status = PermissionStatus::DeniedDontAskAgain;
    Await(asking);
    EXPECT_EQ(sender.GetAuthorizationResult(), AuthorizationResult::Denied);

    // Both clocks are read once before anything is sent. The checks below allow one second for the
    // time that passes until the sender reads its own.
    const double now = Time::UtcNow().ToUnixSeconds();
    const DateTime local = Time::LocalNow();
    EventNotificationSchedule event;
    event.EventName = "lives-used";
    event.SecondsDelay = 900;
    event.Repeat = true;
    sender.AddNotification(1, "lives", {.Title = "t", .Body = "b", .Data = "d"}, &event);
    // The same id again: the phone reports it as scheduled, so the sender cancels it before
    // sending. That leaves one entry in Sent and one id in Cancelled.
    sender.AddNotification(1, "lives", {.Title = "t", .Body = "b", .Data = "d"}, &event);
    ASSERT_EQ(phone.Sent.size(), 1u) << "the pending one is replaced";
    EXPECT_EQ(phone.Cancelled, std::vector{1});
    EXPECT_NEAR(phone.Sent[0].FireTime, now + 900, 1);
    EXPECT_EQ(phone.Sent[0].RepeatInterval, 900);
    EXPECT_EQ(phone.Channels, std::vector<std::string>{"lives"});
    EXPECT_EQ(phone.Sent[0].Title, "Title") << "a name of a text is shown in the player's language";
    EXPECT_EQ(phone.Sent[0].Text, "b");

    TimeNotificationSchedule earlier;
    // One minute ago, so the next such time is 86,340 seconds ahead. Just after midnight this
    // gives a time like 23:59:30, which is still to come today but is the same distance away.
    earlier.Time = (local - TimeSpan::FromSeconds(60)).TimeOfDay();
    earlier.Repeat = true;
    sender.AddNotification(3, "reminders", {}, &earlier);
    EXPECT_NEAR(phone.Sent.back().FireTime, now - 60 + 24 * 3600, 1) << "a time already past comes tomorrow";
    EXPECT_EQ(phone.Sent.back().RepeatInterval, 24 * 3600);

    // The first entry is still id 1, as id 3 was added behind it. The sender reports the number as
    // text.
    phone.Opened = phone.Sent[0];
    EXPECT_EQ(sender.GetLastNotification()->Id, "1");
    sender.FocusGained();
    EXPECT_EQ(phone.Cancelled.back(), 1) << "opening through it ends its repetition";
}

} // namespace
} // namespace Testing
