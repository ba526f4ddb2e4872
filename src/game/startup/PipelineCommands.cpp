#include "game/startup/PipelineCommands.h"

#include "kestrel/platform/analytics/IAnalyticsManager.h"

#include <cmath>

namespace Game::Initialization {
namespace {

using Kestrel::Platform::Analytics::IAnalyticsManager;

struct InitCompleteAction {
    float InitTime = 0;
    OrderedMap<std::string, float> DetailedInfo;

    RECORD(As("init_time", InitTime), As("detailed_info", DetailedInfo))
};

/// Ties go to the even millisecond.
double RoundToMilliseconds(double seconds)
{
    return std::nearbyint(seconds * 1000) / 1000;
}

} // namespace

void TrackInitTime(IAnalyticsManager& analytics, const Logger& logger, std::string_view eventName, double seconds,
    const InitializationCommandExecutor& executor)
{
    InitCompleteAction action{.InitTime = static_cast<float>(seconds)};
    for (const auto& command : executor.GetCommandsInfo())
        action.DetailedInfo[Strings::Replace(command.Name, "InitCommand", "")] =
            static_cast<float>(RoundToMilliseconds(command.ExecutionTime));
    analytics.Send(eventName, action);
    logger.Information(executor.ToString());
}

Task<> NestedPipelineCommand::ExecuteInternal()
{
    auto& executor = Create<InitializationCommandExecutor>();
    m_Pipeline(executor);
    co_await executor.ExecuteAsync();
    TrackInitTime(Resolve<IAnalyticsManager>(), m_Logger, m_EventName, RoundToMilliseconds(CommandInfo().ExecutionTime),
        executor);
}

} // namespace Game::Initialization
