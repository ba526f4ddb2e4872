/*
 * Computes the current time as the device clock plus m_TimeDelta, a correction in seconds. Init
 * gets the first correction from a server or, failing that, from the saved server time advanced by
 * the time since boot. Reads then check the device clock against the time since boot and absorb
 * jumps, while pause events compare the elapsed time with the play time. The saved pair of server
 * time and up time is the fallback throughout, and Init must finish before the time can be read.
 */
#include "kestrel/platform/apptime/AppTimeService.h"

#include "engine/device/AppState.h"

#include <cmath>

namespace Kestrel::Platform::AppTime {
namespace {

constexpr double MaxDriftSeconds = 2;

double DeviceTime()
{
    return Time::UtcNow().ToUnixSeconds();
}

/// 0 when the device doesn't know.
std::int64_t UpTime()
{
    return static_cast<std::int64_t>(Time::SinceBoot());
}

// The result stays nearly constant while the clock runs undisturbed, so a change in it reveals
// that the clock was set.
std::optional<double> ClockAgainstBoot()
{
    const double sinceBoot = Time::SinceBoot();
    return sinceBoot > 0 ? std::optional(DeviceTime() - sinceBoot) : std::nullopt;
}

} // namespace

Task<> AppTimeService::Init(float noServerTimeTimeoutSeconds, float hasServerTimeTimeoutSeconds)
{
    if (m_Initialized)
        co_return;
    m_RequestServerTimeTimeoutWithoutData = noServerTimeTimeoutSeconds;
    m_RequestServerTimeTimeoutWithData = hasServerTimeTimeoutSeconds;

    // A smaller up time than the saved one means a restart, after which the saved pair can't be
    // advanced. Clearing it before the request also selects the longer timeout.
    const bool hasRebooted = UpTime() != 0 && m_Data.IsValid() && UpTime() < m_Data.UpTime;
    if (hasRebooted)
        SaveServerTime(0, 0);

    co_await RequestAndUpdateServerTime(true);
    m_Logger.Information(
        "Calculated DeltaTime = {0}; ServerTime = {1}; UpTime = {2}", m_TimeDelta, m_Data.ServerTime, m_Data.UpTime);

    AppState::Current().PauseChanged.Subscribe(this, &AppTimeService::OnApplicationChangedBackgroundState);
    m_Initialized = true;
}

float AppTimeService::GetPlayTime() const
{
    CheckInitialized("GetPlayTime");
    return static_cast<float>(Time::Real());
}

double AppTimeService::GetCurrentTime() const
{
    CheckInitialized("GetCurrentTime");
    FollowClockJumps();
    return DeviceTime() + m_TimeDelta;
}

// Const because reads call it; the members it adjusts are mutable. Example: the clock read 1000 at
// 100 s since boot, so the base is 900. Set an hour ahead, it gives 4500; the jump of 3600 is
// taken off the delta and the reported time stays put.
void AppTimeService::FollowClockJumps() const
{
    if (m_Data.AppTimeType == AppTimeType::Local || !m_ClockAgainstBoot)
        return;
    const auto now = ClockAgainstBoot();
    if (!now)
        return;
    const double jump = *now - *m_ClockAgainstBoot;
    // The base isn't moved here, so small drifts add up: 1.5 s and then 1 s more make 2.5 s, which
    // is corrected.
    if (std::abs(jump) <= MaxDriftSeconds)
        return;
    m_TimeDelta -= jump;
    // Without the new base, the next read would subtract the same jump again.
    m_ClockAgainstBoot = now;
    m_Logger.Information("The device clock jumped by {0} s; new deltaTime = {1}", jump, m_TimeDelta);
}

void AppTimeService::SetTimeDelta(double delta)
{
    m_TimeDelta = delta;
    m_ClockAgainstBoot = ClockAgainstBoot();
}

double AppTimeService::GetCurrentTimeMilliseconds() const
{
    // Checked here as well, so that the exception names this method and not GetCurrentTime.
    CheckInitialized("GetCurrentTimeMilliseconds");
    return GetCurrentTime() * 1000;
}

void AppTimeService::SetAppTimeType(AppTimeType timeType)
{
    // Set before the request, which consults the type once its answer is there.
    m_Data.AppTimeType = timeType;
    m_Data.Save();
    if (timeType == AppTimeType::Server)
        RequestAndUpdateServerTime(true);
    else
        SetTimeDelta(0);
}

void AppTimeService::CheckInitialized(std::string_view method) const
{
    if (!m_Initialized)
        throw InvalidOperationException(Format("Can't call {0} method before service is initialized", method));
}

Task<> AppTimeService::RequestAndUpdateServerTime(bool updateWhenNoServerTime)
{
    const float timeout =
        m_Data.ServerTime != 0 ? m_RequestServerTimeTimeoutWithData : m_RequestServerTimeTimeoutWithoutData;
    const std::int64_t serverTime = co_await m_ServerTimeRequester.RequestServerTime(timeout);
    // A 0 means no server time. With the flag set, the saved time is used instead; otherwise the
    // present delta stays. In Local mode the delta is 0 and nothing is saved.
    if (serverTime != 0 || updateWhenNoServerTime)
        SetTimeDelta(m_Data.AppTimeType == AppTimeType::Local ? 0 : CalculateDeltaTime(serverTime));
}

Task<> AppTimeService::RequestAndUpdateServerTimeWithoutWait()
{
    if (std::exchange(m_BackgroundServerTimeRequestInProcess, true))
        co_return;
    // Created after the check above, so a call that is turned away can't clear the flag of the
    // request still running.
    const ScopeGuard finished([this] { m_BackgroundServerTimeRequestInProcess = false; });
    co_await RequestAndUpdateServerTime(false);
}

/// Without a server time (0), the saved one is advanced by the time the device has been up since.
double AppTimeService::CalculateDeltaTime(std::int64_t serverTime)
{
    const std::int64_t upTime = UpTime();
    if (serverTime == 0) {
        if (!m_Data.IsValid())
            return 0;
        if (upTime < m_Data.UpTime) {
            SaveServerTime(0, 0);
            return 0;
        }
        // Example: saved 1000 at up time 200, now up 260, gives 1060. With the device clock at
        // 1050 the delta is 10, and the pair 1060 and 260 is saved.
        serverTime = m_Data.ServerTime + (upTime - m_Data.UpTime);
    }
    SaveServerTime(serverTime, upTime);
    return static_cast<double>(serverTime) - DeviceTime();
}

void AppTimeService::SaveServerTime(std::int64_t serverTime, std::int64_t upTime)
{
    m_Data.ServerTime = serverTime;
    m_Data.UpTime = upTime;
    m_Data.Save();
}

void AppTimeService::OnApplicationChangedBackgroundState(bool isBackground)
{
    // Taken out before the Local check, so that a moment saved earlier can't be compared after a
    // later return to Server mode.
    const auto background = std::exchange(m_SavedOnBackground, std::nullopt);
    if (m_Data.AppTimeType == AppTimeType::Local)
        return;

    // Reading the time already absorbs a clock jump where the time since boot is known.
    const Moment now{GetCurrentTime(), GetPlayTime()};
    if (isBackground) {
        m_SavedOnBackground = now;
        m_Logger.Information("->Background: time = {0}, playTime = {1}", now.Time, now.PlayTime);
    } else if (background) {
        m_Logger.Information("->Foreground: time = {0}, playTime = {1}", now.Time, now.PlayTime);
        CorrectDrift(*background, now);
        if (m_Data.ServerTime == 0)
            RequestAndUpdateServerTimeWithoutWait();
    }
}

/// Undoes a change of the device clock that was made while the game was in the background.
void AppTimeService::CorrectDrift(Moment background, Moment now)
{
    const double playTimeElapsed = now.PlayTime - background.PlayTime;
    if (std::abs(now.Time - background.Time - playTimeElapsed) <= MaxDriftSeconds)
        return;

    SetTimeDelta(CalculateDeltaTime(0));
    m_Logger.Information("->Foreground: new deltaTime = {0}", m_TimeDelta);
    // The pair is invalid if there was no server time or the up time had fallen back. The play
    // time then stands in: left at 1000 and back 30 s of play time later, the time becomes 1030.
    if (!m_Data.IsValid()) {
        SetTimeDelta(background.Time + playTimeElapsed - DeviceTime());
        m_Logger.Information(
            "->Foreground: from playTime, new deltaTime = {0}, newTime = {1}", m_TimeDelta, GetCurrentTime());
    }
}

} // namespace Kestrel::Platform::AppTime
