/*
 * Passes the application's pause changes on as a monitor event and reports each of them to
 * analytics. Two start-up commands set this up: one binds the monitor, the other creates the
 * listener. The listener's constructor takes the monitor, so the binding has to come first.
 */
#include "kestrel/platform/backgroundstate/BackgroundStateMonitorInitCommand.h"

#include "engine/device/AppState.h"
#include "kestrel/platform/analytics/IAnalyticsManager.h"
#include "kestrel/platform/backgroundstate/IApplicationBackgroundStateMonitor.h"

namespace Kestrel::Platform::BackgroundState {

class ApplicationBackgroundStateMonitor : public Owner, public IApplicationBackgroundStateMonitor {
public:
    ApplicationBackgroundStateMonitor()
    {
        // The flag goes through unchanged: true is a pause.
        AppState::Current().PauseChanged.Subscribe(
            this, [this](bool isPaused) { ApplicationBackgroundStateChanged.SafeInvoke(isPaused); });
    }
};

class BackgroundStateMonitorAnalytics : public Owner {
public:
    BackgroundStateMonitorAnalytics(
        Analytics::IAnalyticsManager& analytics, IApplicationBackgroundStateMonitor& monitor)
        : m_Analytics(analytics)
    {
        // Listens to the monitor and not to AppState, so analytics sees just what the monitor
        // passes on.
        monitor.ApplicationBackgroundStateChanged.Subscribe(this, &BackgroundStateMonitorAnalytics::OnStateChanged);
    }

private:
    void OnStateChanged(bool isBackground)
    {
        m_Analytics.GetNewEvent(isBackground ? "app_paused" : "app_unpaused")->Send();
    }

    Analytics::IAnalyticsManager& m_Analytics;
};

Task<> BackgroundStateMonitorInitCommand::ExecuteInternal()
{
    Bind<IApplicationBackgroundStateMonitor>().To<ApplicationBackgroundStateMonitor>();
    return {};
}

Task<> BackgroundStateMonitorAnalyticsInitCommand::ExecuteInternal()
{
    Create<BackgroundStateMonitorAnalytics>();
    return {};
}

} // namespace Kestrel::Platform::BackgroundState
