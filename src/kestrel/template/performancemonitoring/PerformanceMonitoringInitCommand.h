#pragma once

#include "kestrel/platform/initialization/InitializationCommand.h"
#include "kestrel/platform/performancemonitoring/IPerformanceMonitoring.h"

namespace Kestrel::Template::PerformanceMonitoring {

/// Reports once a minute of game time how the game runs: "performance_monitoring", with what every monitor saw.
class PerformanceMonitoringInitCommand : public InitializationCommand {
public:
    /// The parameters of one event: the members of all results, in their order.
    static Json BuildParameters(const std::vector<Platform::PerformanceMonitoring::PerformanceResultPtr>& results);

private:
    Task<> ExecuteInternal() override;
};

} // namespace Kestrel::Template::PerformanceMonitoring
