/*
 * Runs a pipeline as a single command and reports how long its parts took. The command creates an
 * executor, lets the pipeline function fill it, awaits it, and then sends a copy of its report
 * with the times filled in.
 */
#include "game/startup/PipelineCommands.h"

#include "kestrel/platform/analytics/IAnalyticsManager.h"

#include <cmath>

namespace Game::Initialization {

using Kestrel::Platform::Analytics::IAnalyticsManager;

double RoundToMilliseconds(double seconds)
{
    // A tie, with the default rounding mode: 0.0625 becomes 62.5, then 62, and returns 0.062;
    // 0.1875 returns 0.188.
    return std::nearbyint(seconds * 1000) / 1000;
}

void InitCompleteAction::Optimize()
{
    OrderedMap<std::string, float> optimized;
    // Names that become equal when shortened share one entry, and the later time stays.
    for (const auto& [name, seconds] : DetailedInfo)
        optimized[Strings::Replace(name, "InitCommand", "")] = static_cast<float>(RoundToMilliseconds(seconds));
    DetailedInfo = std::move(optimized);
}

Json InitCompleteAction::ToDictionary()
{
    Optimize();
    return ToJson(*this);
}

void TrackInitTime(IAnalyticsManager& analytics, const Logger& logger, InitCompleteAction report,
    const InitializationCommandExecutor& executor)
{
    const auto commands = executor.GetCommandsInfo();
    for (const auto& command : commands)
        report.DetailedInfo[command.Name] = static_cast<float>(command.ExecutionTime);
    analytics.Send(report.ActionName, report.ToDictionary());
    // The executor's own text, from the list above.
    logger.Information(Strings::Join("\n", commands));
}

Task<> NestedPipelineCommand::ExecuteInternal()
{
    m_InitializationCommandExecutor = &Create<InitializationCommandExecutor>();
    CreateInitializationPipe();
    // The times are read from the executor afterwards, so tracking has to wait for this.
    co_await m_InitializationCommandExecutor->ExecuteAsync();
    TrackFeaturesInitTime();
}

void NestedPipelineCommand::CreateInitializationPipe()
{
    m_Pipeline(*m_InitializationCommandExecutor);
}

void NestedPipelineCommand::TrackFeaturesInitTime()
{
    // A copy, since filling and shortening change the report.
    InitCompleteAction report = m_Report;
    report.InitTime = static_cast<float>(RoundToMilliseconds(CommandInfo().ExecutionTime));
    TrackInitTime(Resolve<IAnalyticsManager>(), m_Logger, std::move(report), *m_InitializationCommandExecutor);
}

} // namespace Game::Initialization
