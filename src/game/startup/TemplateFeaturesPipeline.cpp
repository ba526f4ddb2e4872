#include "game/startup/Pipelines.h"
#include "kestrel/template/devicefeedback/DeviceFeedbackInitCommand.h"

namespace Game::Initialization {

void AddTemplateFeaturesPipeline(InitializationCommandExecutor& executor)
{
    executor.Add<Kestrel::Template::DeviceFeedback::DeviceFeedbackInitCommand>();
}

} // namespace Game::Initialization
