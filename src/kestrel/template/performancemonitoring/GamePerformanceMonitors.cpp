/*
 * Gathers network reach, popup load times and the jolts that come with touches, each handed over
 * on request through CollectData. The popup monitor is fed by state changes, the touch monitor by
 * a sampling loop that its constructor starts. Input handlers only queue presses and releases, and
 * the next pass of the loop takes them. The popup and touch monitors forget what they hand over,
 * so a report covers what was finished since the one before.
 */
#include "kestrel/template/performancemonitoring/GamePerformanceMonitors.h"

#include "engine/device/GravitySensor.h"
#include "engine/device/Network.h"
#include "engine/scene/Input.h"
#include "kestrel/template/internetconnection/IInternetConnectionService.h"

#include <algorithm>
#include <cmath>

namespace Kestrel::Template::PerformanceMonitoring {

using namespace ScreenTouchMonitorConstants;
using Platform::PopupManager::PopupState;

PerformanceResultPtr InternetReachabilityMonitor::CollectData()
{
    auto result = std::make_shared<InternetReachabilityResult>();
    result->Reachability = static_cast<int>(Network::Reachability());
    result->PingTime = m_Internet.GooglePingTime();
    return result;
}

PopupOpenMonitor::PopupOpenMonitor(Platform::PopupManager::IPopupManager& popups)
{
    popups.OnPopupStateChanged.Subscribe(this, [this](const Platform::PopupManager::IPopup& popup) {
        // Loading starts a fresh tracker under the popup's address, replacing one left from an
        // earlier loading. A popup that was never seen loading has no tracker and is passed over.
        if (popup.CurrentState() == PopupState::ViewLoading) {
            m_LoadTrackers.insert_or_assign(&popup, Tracker{popup.Name(), {}, false});
        } else if (const auto tracker = m_LoadTrackers.find(&popup); tracker != m_LoadTrackers.end()) {
            // Only the first state after loading stops the watch; the exchange makes later states
            // leave the measured time alone.
            if (!std::exchange(tracker->second.Stopped, true))
                tracker->second.Watch.Stop();
        }
    });
}

PerformanceResultPtr PopupOpenMonitor::CollectData()
{
    auto result = std::make_shared<PopupOpenResult>();
    for (auto tracker = m_LoadTrackers.begin(); tracker != m_LoadTrackers.end();) {
        // A popup that is still loading stays for a later collection, so its time is reported once
        // and whole.
        if (!tracker->second.Stopped) {
            ++tracker;
            continue;
        }
        result->LoadTime[tracker->second.Name] = static_cast<float>(tracker->second.Watch.ElapsedSeconds());
        tracker = m_LoadTrackers.erase(tracker);
    }
    return result;
}

PopupOpenResult PopupOpenMonitor::OptimizePopupResult(const PopupOpenResult& result)
{
    PopupOpenResult optimized;
    for (const auto& [name, time] : result.LoadTime) {
        // The end of the name is kept, as it tells popups apart better than a shared leading path.
        // When the short key is taken, two digits replace its first two characters: a second
        // "pups/MainPopupX" becomes "00ps/MainPopupX", a third "01ps/MainPopupX".
        std::string key = name.size() > 15 ? name.substr(name.size() - 15) : name;
        if (optimized.LoadTime.contains(key)) {
            const std::string tail = key.size() > 13 ? key.substr(key.size() - 13) : key;
            for (int counter = 0; counter <= 99; ++counter) {
                key = Format("{0:00}{1}", counter, tail);
                if (!optimized.LoadTime.contains(key))
                    break;
            }
        }
        optimized.LoadTime[key] = time;
    }
    return optimized;
}

ScreenTouchMonitor::ScreenTouchMonitor()
{
    GravitySensor& gravity = GravitySensor::Current();
    if (gravity.IsPresent())
        gravity.Enable();
    // The desktop has no gyroscope. Each press and release of the mouse is a touch.
    Input& input = Input::Current();
    input.Pressed.Subscribe(this, [this](const PointerEvent&) { m_TouchPhases.push_back(true); });
    input.Released.Subscribe(this, [this](const PointerEvent&) { m_TouchPhases.push_back(false); });
    AsyncUpdate();
}

PerformanceResultPtr ScreenTouchMonitor::CollectData()
{
    auto result = std::make_shared<ScreenTouchResult>();
    // Only finished touches are taken. A touch still held keeps its spikes in
    // m_CurrentDetectResult and is filed for a later report.
    result->TotalScreenTouches = std::exchange(m_TotalTouches, 0);
    result->ScreenTouchDetects = std::exchange(m_Results, {});
    return result;
}

int ScreenTouchMonitor::Bucket(int spikes)
{
    // The share in single precision, rounded as a double: so the table of spikes to buckets was made.
    const double share = std::clamp(static_cast<float>(spikes) * 1.7f / 10.f, 0.f, 1.f);
    // Three spikes give 0.51, which rounds to 0.5 and bucket 50; six give 1.02, clamped to bucket
    // 100. Five give a float just above 0.85, so it rounds up to 90, where an exact half would go
    // to the even 80.
    const double rounded = std::nearbyint(share * 10) / 10;
    return static_cast<int>(rounded * 100);
}

Task<> ScreenTouchMonitor::AsyncUpdate()
{
    const auto reading = [] {
        const GravitySensor::Reading gravity = GravitySensor::Current().Gravity();
        return Vector{gravity.X, gravity.Y, gravity.Z};
    };
    while (true) {
        if (IsAtRest(reading())) {
            // Until a touch or a move of the device, each pass would find what the last found; the frame loop may rest.
            co_await Wait::Until([this, reading] { return !m_TouchPhases.empty() || !IsAtRest(reading()); });
            continue;
        }
        Pass(reading(), {0, 0, 0});
        co_await Wait::RealSeconds(DetectMillisecondsDelay / 1000.0);
    }
}

bool ScreenTouchMonitor::IsAtRest(const Vector& acceleration) const
{
    // A held, just ended or queued touch still has work for the next pass, so the loop must not
    // rest then.
    if (m_TouchPressed || m_TouchUnpressedThisFrame || !m_TouchPhases.empty() || m_Samples.size() < 3)
        return false;
    if (std::ranges::any_of(m_Samples, [&](const auto& sample) { return sample.first != acceleration; }))
        return false;
    const auto isStill = [](const std::deque<Vector>& history) {
        // Exact comparison works here because Track raises smaller changes to exactly
        // MinThreshold. A full history holds nine changes between passes, hence the "greater than"
        // eight.
        constexpr Vector still{MinThreshold, MinThreshold, MinThreshold};
        return history.size() > MaxMeasuresCount
            && std::ranges::all_of(history, [&](const Vector& change) { return change == still; });
    };
    return isStill(m_AccelerationDataToDetectSpike) && isStill(m_GyroDataToDetectSpike);
}

void ScreenTouchMonitor::Pass(Vector acceleration, Vector gyro)
{
    // The order matters: a touch that ended in the last pass is filed before new spikes are
    // counted, and queued presses are taken last. Spikes thus count for a touch in the pass that
    // takes its press and in the next three, where m_DetectFrames runs from 1 to 3.
    ValidateTouch();
    m_Samples.emplace_back(acceleration, gyro);
    // Only the newest two samples are read.
    if (m_Samples.size() > 3)
        m_Samples.erase(m_Samples.begin());
    const auto& current = m_Samples.back();
    // Until there are three samples the current one is compared with itself, which gives the
    // smallest change on each axis.
    const auto& previous = m_Samples.size() < 3 ? current : m_Samples[m_Samples.size() - 2];
    Track(m_AccelerationDataToDetectSpike, previous.first, current.first);
    Track(m_GyroDataToDetectSpike, previous.second, current.second);
    TrackTouch();
}

void ScreenTouchMonitor::ValidateTouch()
{
    if (std::exchange(m_TouchUnpressedThisFrame, false)) {
        ++m_TotalTouches;
        // With one sensor instead of two, its spikes count double: a single spike is filed as two,
        // in bucket 30.
        if (!m_HasGyro)
            m_CurrentDetectResult *= 2;
        if (m_CurrentDetectResult >= 0)
            ++m_Results[Bucket(m_CurrentDetectResult)];
    }
    if (m_TouchPressed) {
        ++m_DetectFrames;
    } else {
        // With no touch held the count starts again at each pass, so jolts between touches are not
        // carried into the next one.
        m_CurrentDetectResult = 0;
        m_DetectFrames = 0;
    }
}

void ScreenTouchMonitor::Track(std::deque<Vector>& history, const Vector& previous, const Vector& current)
{
    Vector change{};
    for (std::size_t axis = 0; axis < 3; ++axis)
        change[axis] = std::max(std::abs(previous[axis] - current[axis]), MinThreshold);
    for (const Axis axis : {Axis::X, Axis::Y, Axis::Z}) {
        if (DetectSpikes(history, change, axis) && m_DetectFrames <= MaxDetectFrames)
            ++m_CurrentDetectResult;
    }
    // Added after the search, so a change is measured against earlier ones and does not raise its
    // own threshold.
    history.push_back(change);
}

bool ScreenTouchMonitor::DetectSpikes(std::deque<Vector>& history, const Vector& change, Axis axis)
{
    if (history.size() < MaxMeasuresCount)
        return false;
    // The first axis drops the oldest change, and the other two then find the eight that remain.
    if (history.size() > MaxMeasuresCount)
        history.pop_front();
    const auto index = static_cast<std::size_t>(axis);
    float mean = 0;
    for (const auto& value : history)
        mean += value[index];
    mean /= static_cast<float>(history.size());
    float variance = 0;
    for (const auto& value : history)
        variance += (value[index] - mean) * (value[index] - mean);
    const float deviation = std::sqrt(variance / static_cast<float>(history.size()));
    // After eight changes of 0.004 the deviation is practically zero, so a jump of 0.5 is a spike;
    // in a shaky history the threshold rises with the spread.
    return change[index] > mean + 1.1f * deviation;
}

void ScreenTouchMonitor::TrackTouch()
{
    for (const bool pressed : std::exchange(m_TouchPhases, {})) {
        if (pressed) {
            // A touch that ended earlier in this pass is filed before the next begins.
            if (m_TouchUnpressedThisFrame)
                ValidateTouch();
            // A release without a press before it falls through both branches and counts as no
            // touch.
            m_TouchPressed = true;
        } else if (m_TouchPressed) {
            m_TouchPressed = false;
            m_TouchUnpressedThisFrame = true;
        }
    }
}

} // namespace Kestrel::Template::PerformanceMonitoring
