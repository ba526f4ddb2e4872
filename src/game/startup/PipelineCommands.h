#pragma once

#include "game/startup/Pipelines.h"

namespace Kestrel::Platform::Analytics {
class IAnalyticsManager;
}

namespace Game::Initialization {

/// The report of a pipeline, sent as its event: the total time and each command's, in seconds.
struct InitCompleteAction {
    /// Not sent: the name of the event.
    std::string_view ActionName;
    float InitTime = 0;
    OrderedMap<std::string, float> DetailedInfo;

    RECORD(As("init_time", InitTime), As("detailed_info", DetailedInfo))

    /// Drops "InitCommand" from the commands' names and rounds their times to the millisecond, ties to even.
    void Optimize();
    /// The parameters of the event, optimized.
    Json ToDictionary();
};

struct PreTemplateFeaturesInitCompleteAction : InitCompleteAction {
    PreTemplateFeaturesInitCompleteAction() : InitCompleteAction{"pretemplate_features_init_completed"} {}
};

struct TemplateFeaturesInitCompleteAction : InitCompleteAction {
    TemplateFeaturesInitCompleteAction() : InitCompleteAction{"template_features_init_completed"} {}
};

struct FeaturesInitCompleteAction : InitCompleteAction {
    FeaturesInitCompleteAction() : InitCompleteAction{"features_init_completed"} {}
};

struct PostFeaturesInitCompleteAction : InitCompleteAction {
    PostFeaturesInitCompleteAction() : InitCompleteAction{"postfeatures_init_completed"} {}
};

/// The report of the whole start-up.
struct GameInitializationCompleteAction : InitCompleteAction {
    GameInitializationCompleteAction() : InitCompleteAction{"app_init_completed"} {}
};

/// Fills the report with the times of the executor's commands, sends it, and logs the executor's report.
void TrackInitTime(Kestrel::Platform::Analytics::IAnalyticsManager& analytics, const Logger& logger,
    InitCompleteAction report, const InitializationCommandExecutor& executor);

/// Ties go to the even millisecond.
double RoundToMilliseconds(double seconds);

/// One step of the main pipeline that runs a pipeline of its own and reports its times.
class NestedPipelineCommand : public InitializationCommand {
protected:
    using Pipeline = void (*)(InitializationCommandExecutor&);

    NestedPipelineCommand(Pipeline pipeline, std::string channel, InitCompleteAction report)
        : m_Pipeline(pipeline), m_Logger(LoggerCreator::ForChannel(std::move(channel))), m_Report(std::move(report))
    {
    }

private:
    Task<> ExecuteInternal() final;
    /// Adds the pipeline's commands to the nested executor.
    void CreateInitializationPipe();
    /// Sends the pipeline's report, with the time this command has taken so far.
    void TrackFeaturesInitTime();

    Pipeline m_Pipeline;
    Logger m_Logger;
    InitCompleteAction m_Report;
    InitializationCommandExecutor* m_InitializationCommandExecutor = nullptr;
};

struct PreTemplateFeaturesInitCommand : NestedPipelineCommand {
    PreTemplateFeaturesInitCommand()
        : NestedPipelineCommand(AddPreTemplateFeaturesPipeline, "PreTemplateFeaturesInitialization",
              PreTemplateFeaturesInitCompleteAction())
    {
    }
};

struct TemplateFeaturesInitCommand : NestedPipelineCommand {
    TemplateFeaturesInitCommand()
        : NestedPipelineCommand(
              AddTemplateFeaturesPipeline, "TemplateFeaturesInitCommand", TemplateFeaturesInitCompleteAction())
    {
    }
};

struct FeaturesInitCommand : NestedPipelineCommand {
    FeaturesInitCommand()
        : NestedPipelineCommand(AddFeaturesPipeline, "FeaturesInitialization", FeaturesInitCompleteAction())
    {
    }
};

struct PostFeaturesInitCommand : NestedPipelineCommand {
    PostFeaturesInitCommand()
        : NestedPipelineCommand(AddPostFeaturesPipeline, "PostFeaturesInitialization", PostFeaturesInitCompleteAction())
    {
    }
};

} // namespace Game::Initialization
