#pragma once

#include "kestrel/platform/apptime/AppTimeData.h"
#include "kestrel/platform/apptime/IAppTimeService.h"
#include "kestrel/platform/apptime/ServerTimeRequester.h"

namespace Kestrel::Platform::AppTime {

class IAppTimeServiceDebugger {
public:
    virtual ~IAppTimeServiceDebugger() = default;

    virtual void SetAppTimeType(AppTimeType timeType) = 0;
    virtual AppTimeType GetAppTimeType() const = 0;
};

/// Keeps the difference between a server's clock and the device's. Without a network the last server time is
/// advanced by the time since boot, which the player cannot set. A change of the device's clock is undone at the
/// next read, whenever it was made.
class AppTimeService : public Owner, public IAppTimeService, public IAppTimeServiceDebugger {
public:
    AppTimeService(AppTimeData& data, IServerTimeRequester& serverTimeRequester, Logger logger)
        : m_Data(data), m_ServerTimeRequester(serverTimeRequester), m_Logger(std::move(logger))
    {
    }

    Task<> Init(float noServerTimeTimeoutSeconds, float hasServerTimeTimeoutSeconds) override;
    float GetPlayTime() const override;
    double GetCurrentTime() const override;
    double GetCurrentTimeMilliseconds() const override;

    void SetAppTimeType(AppTimeType timeType) override;
    AppTimeType GetAppTimeType() const override { return m_Data.AppTimeType; }

private:
    struct Moment {
        double Time = 0;
        float PlayTime = 0;
    };

    void CheckInitialized(std::string_view method) const;
    Task<> RequestAndUpdateServerTime(bool updateWhenNoServerTime);
    Task<> RequestAndUpdateServerTimeWithoutWait();
    double CalculateDeltaTime(std::int64_t serverTime);
    void SaveServerTime(std::int64_t serverTime, std::int64_t upTime);
    void OnApplicationChangedBackgroundState(bool isBackground);
    void CorrectDrift(Moment background, Moment now);
    /// Sets the difference, and the device clock's place against the time since boot that it holds for.
    void SetTimeDelta(double delta);
    /// Undoes a jump of the device clock against the time since boot.
    void FollowClockJumps() const;

    AppTimeData& m_Data;
    IServerTimeRequester& m_ServerTimeRequester;
    Logger m_Logger;

    bool m_Initialized = false;
    mutable double m_TimeDelta = 0;
    /// The device clock less the time since boot when the difference was last set; empty without a time since boot.
    mutable std::optional<double> m_ClockAgainstBoot;
    std::optional<Moment> m_SavedOnBackground;
    float m_RequestServerTimeTimeoutWithoutData = 0;
    float m_RequestServerTimeTimeoutWithData = 0;
    bool m_BackgroundServerTimeRequestInProcess = false;
};

} // namespace Kestrel::Platform::AppTime
