#pragma once

#include "game/startup/Pipelines.h"

namespace Game::Initialization {

/// One step of the main pipeline that runs a pipeline of its own and reports its times.
class NestedPipelineCommand : public InitializationCommand {
protected:
    using Pipeline = void (*)(InitializationCommandExecutor&);

    NestedPipelineCommand(Pipeline pipeline, std::string channel, std::string_view eventName)
        : m_Pipeline(pipeline), m_Logger(LoggerCreator::ForChannel(std::move(channel))), m_EventName(eventName)
    {
    }

private:
    Task<> ExecuteInternal() final;

    Pipeline m_Pipeline;
    Logger m_Logger;
    std::string_view m_EventName;
};

struct PreTemplateFeaturesInitCommand : NestedPipelineCommand {
    PreTemplateFeaturesInitCommand()
        : NestedPipelineCommand(AddPreTemplateFeaturesPipeline, "PreTemplateFeaturesInitialization",
              "pretemplate_features_init_completed")
    {
    }
};

struct TemplateFeaturesInitCommand : NestedPipelineCommand {
    TemplateFeaturesInitCommand()
        : NestedPipelineCommand(
              AddTemplateFeaturesPipeline, "TemplateFeaturesInitCommand", "template_features_init_completed")
    {
    }
};

struct FeaturesInitCommand : NestedPipelineCommand {
    FeaturesInitCommand()
        : NestedPipelineCommand(AddFeaturesPipeline, "FeaturesInitialization", "features_init_completed")
    {
    }
};

struct PostFeaturesInitCommand : NestedPipelineCommand {
    PostFeaturesInitCommand()
        : NestedPipelineCommand(AddPostFeaturesPipeline, "PostFeaturesInitialization", "postfeatures_init_completed")
    {
    }
};

} // namespace Game::Initialization
