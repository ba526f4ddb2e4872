/*
 * Declares the debug page of the daily tasks, which reads the countdown through the service
 * interface and changes tasks through the separate debugger interface.
 */
#pragma once

#include "engine/console/IDebugService.h"
#include "game/features/events/dailytasks/IDailyTasksService.h"
#include "kestrel/platform/apptime/IAppTimeService.h"

namespace Features::DailyTasks {

/// The console page "DailyTasks".
class DailyTasksDebugView final : public IOptionContainer {
public:
    DailyTasksDebugView(IDailyTasksService& service, IDailyTasksServiceDebugger& debugger,
        Kestrel::Platform::AppTime::IAppTimeService& time, Logger logger)
        : m_Service(service), m_Debugger(debugger), m_Time(time), m_Logger(std::move(logger))
    {
    }

    void Describe(DebugOptions& options) override;

private:
    IDailyTasksService& m_Service;
    IDailyTasksServiceDebugger& m_Debugger;
    Kestrel::Platform::AppTime::IAppTimeService& m_Time;
    Logger m_Logger;
    // Kept in memory only, so the choice goes back to all three slots with a new object.
    std::array<bool, 3> m_Selected{true, true, true};
};

} // namespace Features::DailyTasks
