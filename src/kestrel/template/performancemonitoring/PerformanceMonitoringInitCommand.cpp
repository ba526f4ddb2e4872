/*
 * Sets up the performance monitors at start-up and turns each collection into one analytics event.
 * ExecuteInternal binds the monitoring service, hands it the monitors and subscribes to its
 * results. From then on each batch goes through BuildParameters, which flattens it into a single
 * object.
 */
#include "kestrel/template/performancemonitoring/PerformanceMonitoringInitCommand.h"

#include "kestrel/platform/analytics/IAnalyticsManager.h"
#include "kestrel/platform/performancemonitoring/PerformanceMonitors.h"
#include "kestrel/template/performancemonitoring/GamePerformanceMonitors.h"

namespace Kestrel::Template::PerformanceMonitoring {

using namespace Platform::PerformanceMonitoring;

Json PerformanceMonitoringInitCommand::BuildParameters(const std::vector<PerformanceResultPtr>& results)
{
    Json parameters = Json::Object();
    for (const auto& result : results) {
        Json members = result->Describe();
        // Popup results are described again from their shortened form; the other results go in as
        // they describe themselves.
        if (const auto* popups = dynamic_cast<const PopupOpenResult*>(result.get()))
            members = PopupOpenMonitor::OptimizePopupResult(*popups).Describe();
        // Members land side by side at the top level, without the name of their result. Their
        // names must therefore differ between results, or the later value replaces the earlier.
        for (auto& [name, value] : members.Members())
            parameters[name] = std::move(value);
    }
    return parameters;
}

Task<> PerformanceMonitoringInitCommand::ExecuteInternal()
{
    Bind<IPerformanceMonitoring>().To<Platform::PerformanceMonitoring::PerformanceMonitoring>();
    auto& monitoring = Resolve<IPerformanceMonitoring>();
    monitoring.Init(PerformanceMonitoringConstants::PerformanceMonitoringCollectDataDelay);

    monitoring.AddPerformanceMonitor(std::make_shared<FPSMonitor>());
    monitoring.AddPerformanceMonitor(std::make_shared<MemoryUsageMonitor>());
    monitoring.AddPerformanceMonitor(std::make_shared<BatteryUsageMonitor>());
    monitoring.AddPerformanceMonitor(std::make_shared<BatteryTemperatureMonitor>());
    monitoring.AddPerformanceMonitor(Instantiate<InternetReachabilityMonitor>());
    monitoring.AddPerformanceMonitor(Instantiate<PopupOpenMonitor>());
    monitoring.AddPerformanceMonitor(std::make_shared<ScreenTouchMonitor>());

    auto& analytics = Resolve<Platform::Analytics::IAnalyticsManager>();
    // The handler keeps a reference to the analytics manager, which must therefore live as long as
    // the subscription.
    monitoring.PerformanceDataCollected.Subscribe(this, [&analytics](const std::vector<PerformanceResultPtr>& results) {
        analytics.GetNewEvent(PerformanceMonitoringConstants::TrackerName)
            ->AddObjectParameters(BuildParameters(results))
            .Send();
    });
    return {};
}

} // namespace Kestrel::Template::PerformanceMonitoring
