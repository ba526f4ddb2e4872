#pragma once

#include "kestrel/platform/performancemonitoring/IPerformanceMonitoring.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include <array>

#include <deque>
#include <map>

namespace Kestrel::Template::Features::InternetConnection {
class IInternetConnectionService;
}

namespace Kestrel::Template::PerformanceMonitoring {

using Platform::PerformanceMonitoring::IPerformanceMonitor;
using Platform::PerformanceMonitoring::PerformanceResult;
using Platform::PerformanceMonitoring::PerformanceResultPtr;

namespace PerformanceMonitoringConstants {
inline constexpr float PerformanceMonitoringCollectDataDelay = 60;
inline constexpr char TrackerName[] = "performance_monitoring";
} // namespace PerformanceMonitoringConstants

struct InternetReachabilityResult : PerformanceResult<InternetReachabilityResult> {
    /// 0 not reachable, 1 through a carrier, 2 through a local network.
    int Reachability = 0;
    /// Milliseconds of the last ping; -1 after a failed one.
    float PingTime = -1;

    RECORD(Reachability, PingTime)
};

class InternetReachabilityMonitor final : public IPerformanceMonitor {
public:
    explicit InternetReachabilityMonitor(Features::InternetConnection::IInternetConnectionService& internet)
        : m_Internet(internet)
    {
    }

    PerformanceResultPtr CollectData() override;

private:
    Features::InternetConnection::IInternetConnectionService& m_Internet;
};

struct PopupOpenResult : PerformanceResult<PopupOpenResult> {
    /// Seconds that each popup's view took to load.
    OrderedMap<std::string, float> LoadTime;

    RECORD(LoadTime)
};

/// How long popups take to load, from their loading to the next step.
class PopupOpenMonitor final : public IPerformanceMonitor, public Owner {
public:
    explicit PopupOpenMonitor(Platform::PopupManager::IPopupManager& popups);

    PerformanceResultPtr CollectData() override;

    /// Keys of at most 15 characters, each once.
    static PopupOpenResult OptimizePopupResult(const PopupOpenResult& result);

private:
    struct Tracker {
        std::string Name;
        Stopwatch Watch;
        bool Stopped = false;
    };

    std::map<const Platform::PopupManager::IPopup*, Tracker> m_LoadTrackers;
};

struct ScreenTouchResult : PerformanceResult<ScreenTouchResult> {
    int TotalScreenTouches = 0;
    /// By the bucket of spikes, 0 to 100.
    std::map<int, int> ScreenTouchDetects;

    RECORD(TotalScreenTouches, ScreenTouchDetects)
};

namespace ScreenTouchMonitorConstants {
inline constexpr std::size_t MaxMeasuresCount = 8;
inline constexpr int MaxDetectFrames = 3;
inline constexpr int DetectMillisecondsDelay = 14;
inline constexpr float MinThreshold = 0.004f;
} // namespace ScreenTouchMonitorConstants

/// Whether the taps on the screen come with the small jolt that a finger gives a device in the hand: while a touch
/// is held the changes of the motion sensors are searched for spikes, and an ended touch is filed by their number.
class ScreenTouchMonitor final : public IPerformanceMonitor, public Owner {
public:
    enum class Axis { X, Y, Z };
    using Vector = std::array<float, 3>;

    ScreenTouchMonitor();

    PerformanceResultPtr CollectData() override;

    /// One pass of the sampling loop with these readings; the loop reads the sensors itself.
    void Pass(Vector acceleration, Vector gyro);
    /// The bucket of a count of spikes.
    static int Bucket(int spikes);

private:
    Task<> AsyncUpdate();
    /// No touch, and the last passes saw this reading and no change: another would change nothing.
    bool IsAtRest(const Vector& acceleration) const;
    void ValidateTouch();
    void Track(std::deque<Vector>& history, const Vector& previous, const Vector& current);
    static bool DetectSpikes(std::deque<Vector>& history, const Vector& change, Axis axis);
    void TrackTouch();

    std::deque<Vector> m_AccelerationDataToDetectSpike;
    std::vector<std::pair<Vector, Vector>> m_Samples;
    std::deque<Vector> m_GyroDataToDetectSpike;
    int m_CurrentDetectResult = 0;
    int m_DetectFrames = 0;
    std::map<int, int> m_Results;
    int m_TotalTouches = 0;
    bool m_TouchPressed = false;
    bool m_TouchUnpressedThisFrame = false;
    /// Presses and releases since the last pass, in order: a tap that begins and ends between two passes counts.
    std::vector<bool> m_TouchPhases;
    bool m_HasGyro = false;
};

} // namespace Kestrel::Template::PerformanceMonitoring
