/*
 * Tests the application clock with the real service, requester and stored model against a
 * simulated server an hour ahead of the device. Restart stands for a new launch: it chooses how
 * the server behaves, loads the model again and runs Init, so only what was saved can carry over.
 * The tests then move the device's clock, in the background or in front, and compare the service
 * with ServerTime or DeviceTime.
 */
#include "engine/device/AppState.h"
#include "engine/device/Http.h"
#include "engine/device/Preferences.h"
#include "hosted/timeserver/LocalTimeServer.h"
#include "kestrel/platform/apptime/AppTimeService.h"
#include "support/RuleTest.h"

namespace Testing {
namespace {

using namespace Kestrel::Platform::AppTime;

constexpr char Server[] = "https://ahead.invalid/";
constexpr double Hour = 3600;

/// The server is an hour ahead of the device, and its clock can't be set.
class AppTimeTest : public RuleTest {
protected:
    AppTimeTest()
    {
        Http::Serve(Server, [this](const HttpRequest&) {
            return HttpResponse{.Headers = {{"date", DateTime::FromUnixSeconds(ServerTime()).ToString("R")}}};
        });
    }

    // Counts from m_Start by elapsed time, so setting the device's clock leaves it unmoved, while
    // DeviceTime jumps with it.
    double ServerTime() const { return m_Start + Hour + m_Clock.Real(); }
    double DeviceTime() const { return m_Clock.Utc.ToUnixSeconds(); }

    void Restart(Http::Fault fault)
    {
        Http::SetFault(Server, fault);
        // The old service goes before the data it was built from is replaced.
        m_Service.reset();
        m_Data = AppTimeData::LoadModel();
        m_Service = std::make_unique<AppTimeService>(*m_Data, m_Requester, Logger());
        EXPECT_THROW(m_Service->GetCurrentTime(), InvalidOperationException);
        // Five seconds to wait when no server time is known, two when one is.
        Await(m_Service->Init(5, 2));
    }

    void SetDeviceClockInBackground(double hoursAhead)
    {
        AppState::Current().SetPaused(true);
        Skip(600);
        // Changed between the pause and the return, so the jump falls into the absence. With 0
        // hours it is a plain absence of ten minutes.
        m_Clock.Utc = m_Clock.Utc.AddHours(hoursAhead);
        AppState::Current().SetPaused(false);
    }

    const double m_Start = DeviceTime();
    ServerTimeRequester m_Requester{{Server}, Logger()};
    std::shared_ptr<AppTimeData> m_Data;
    std::unique_ptr<AppTimeService> m_Service;
};

TEST_F(AppTimeTest, TheServersTimeOutlastsClockChangesAndOfflineStartsButNotAReboot)
{
    Restart(Http::Fault::None);
    EXPECT_NEAR(m_Service->GetCurrentTime(), ServerTime(), 1);
    EXPECT_EQ(m_Data->ToString(),
        Format(R"({{"ServerTime":{0},"UpTime":1000,"AppTimeType":0}})", static_cast<std::int64_t>(m_Start + Hour)));

    SetDeviceClockInBackground(5);
    EXPECT_NEAR(m_Service->GetCurrentTime(), ServerTime(), 1);

    Skip(Hour);
    // The server refuses, so the hour's lead must come from the saved model, across the hour just
    // skipped.
    Restart(Http::Fault::Refuse);
    EXPECT_NEAR(m_Service->GetCurrentTimeMilliseconds(), ServerTime() * 1000, 1000);

    // An up time below the saved one means a reboot: the saved server time no longer counts, and
    // the device's clock is used.
    m_Clock.BootSeconds = 10;
    Restart(Http::Fault::Refuse);
    EXPECT_EQ(m_Service->GetCurrentTime(), DeviceTime());
    EXPECT_FALSE(AppTimeData::LoadModel()->IsValid());
}

TEST_F(AppTimeTest, WithoutAServerTheTimeGoesOnByPlayTimeUntilOneAnswers)
{
    Restart(Http::Fault::Stall);
    EXPECT_NEAR(m_Clock.Real(), 5, 0.1);
    EXPECT_EQ(m_Service->GetCurrentTime(), DeviceTime());

    // The five-hour jump must not show: the time goes on from the start by elapsed seconds.
    SetDeviceClockInBackground(5);
    Advance(6);
    EXPECT_NEAR(m_Service->GetCurrentTime(), m_Start + m_Clock.Real(), 0.1);

    Http::SetFault(Server, Http::Fault::None);
    SetDeviceClockInBackground(0);
    Advance(1);
    EXPECT_NEAR(m_Service->GetCurrentTime(), ServerTime(), 1);

    const double start = m_Clock.Real();
    // A server time is known by now, so the stalled start takes the budget of two seconds and not
    // of five.
    Restart(Http::Fault::Stall);
    EXPECT_NEAR(m_Clock.Real() - start, 2, 0.1);
}

TEST_F(AppTimeTest, AClockSetWhileTheGameIsInFrontIsUndoneAtTheNextRead)
{
    for (const Http::Fault fault : {Http::Fault::None, Http::Fault::Refuse}) {
        // Without this the refused start would find the server time saved in the round before.
        Preferences::DeleteAll();
        Restart(fault);
        EXPECT_NEAR(m_Service->GetCurrentTime(), fault == Http::Fault::None ? ServerTime() : DeviceTime(), 1);
        const double offset = m_Service->GetCurrentTime() - m_Clock.Real();
        // A day ahead, two days back and 1.5 seconds, one on top of the other. Elapsed time is
        // subtracted before comparing, so the second advanced in each round cancels out and a
        // day's jump that leaked through would stand out.
        for (const double jump : {86400.0, -2 * 86400.0, 1.5}) {
            m_Clock.Utc = m_Clock.Utc.AddSeconds(jump);
            Advance(1);
            EXPECT_NEAR(m_Service->GetCurrentTime() - m_Clock.Real(), offset, 2) << jump;
        }
    }
}

TEST_F(AppTimeTest, AReturnWithoutALeavingIsIgnored)
{
    // Paused before the service exists, so it hears of the return but has seen no leaving to
    // measure from.
    AppState::Current().SetPaused(true);
    Restart(Http::Fault::Refuse);
    AppState::Current().SetPaused(false);
    EXPECT_EQ(m_Service->GetCurrentTime(), DeviceTime());
}

TEST_F(AppTimeTest, LocalTimeFollowsTheDevice)
{
    Restart(Http::Fault::None);
    m_Service->SetAppTimeType(AppTimeType::Local);
    SetDeviceClockInBackground(5);
    EXPECT_EQ(m_Service->GetCurrentTime(), DeviceTime());
    // The choice of Local outlasts a restart, even with the server answering.
    Restart(Http::Fault::None);
    EXPECT_EQ(m_Service->GetCurrentTime(), DeviceTime());

    m_Service->SetAppTimeType(AppTimeType::Server);
    Advance(1);
    EXPECT_NEAR(m_Service->GetCurrentTime(), ServerTime(), 1);
}

TEST_F(AppTimeTest, AServerWithoutAProperDateIsPassedOver)
{
    Hosted::TimeServer::Serve();
    // In turn: empty, another form, a wrong weekday, a day that doesn't exist, and a zone other
    // than GMT.
    for (const char* date : {"", "2026-01-05T10:00:00Z", "Tue, 05 Jan 2026 10:00:00 GMT",
             "Mon, 31 Feb 2026 10:00:00 GMT", "Mon, 05 Jan 2026 10:00:00 CET"}) {
        // The count of failures grows by one in each round, which gives each date an address of
        // its own.
        const std::string address = Format("https://odd{0}.invalid/", m_Log.Count("Can't parse date-time header"));
        Http::Serve(address, [date](const HttpRequest&) { return HttpResponse{.Headers = {{"date", date}}}; });
        // Nothing is served at the second address, so the requester has to get past a bad date and
        // a failed request to reach the third.
        ServerTimeRequester requester(
            {address, "https://silent.invalid/", std::string(Hosted::TimeServer::Address)}, Logger());
        const auto answer = Await(requester.RequestServerTime(5));
        EXPECT_NEAR(static_cast<double>(answer), DeviceTime(), 1.1);
    }
    EXPECT_EQ(m_Log.Count("Can't parse date-time header"), 5);
}

} // namespace
} // namespace Testing
