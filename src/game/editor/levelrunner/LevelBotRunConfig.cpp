#include "game/editor/levelrunner/LevelBotRunConfig.h"

#include "game/editor/common/MapEditorConstants.h"

namespace Features::LevelRunner {

std::string WriteRunQueue(const std::vector<LevelBotRunConfig>& configs)
{
    std::string queue;
    for (const auto& config : configs) {
        if (!queue.empty())
            queue += LevelRunnerConstants::QueueSeparator;
        queue += Serialize(config);
    }
    return queue;
}

bool IsSafeRunName(std::string_view name)
{
    return MahjongEditor::IsSafeDocumentName(name)
        && name.find(LevelRunnerConstants::QueueSeparator) == std::string_view::npos;
}

bool CheckRunName(std::string_view name, const Logger& logger)
{
    if (IsSafeRunName(name))
        return true;
    logger.Error(
        "Refused the run name \"{0}\": a run name may not be empty, \".\" or \"..\", nor hold \"/\", \"\\\", a "
        "control character or \"###\"",
        std::string(name));
    return false;
}

LevelBotRunConfig CopyRunConfig(const LevelBotRunConfig& config)
{
    return Deserialize<LevelBotRunConfig>(Serialize(config));
}

} // namespace Features::LevelRunner
