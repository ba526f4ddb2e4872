#pragma once

#include "game/editor/levelrunner/LevelBotRunConfig.h"
#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"

namespace Features::LevelRunner {

/// The runner screens' last choices and the queue of runs; it stays on the device. Every change saves the model.
class LevelRunnerUserModel : public BaseSaveModel<LevelRunnerUserModel> {
public:
    SAVED_PROPERTY(std::string, LastMap, "Empty")
    SAVED_PROPERTY(std::string, LastMapSettings, "Empty")
    SAVED_PROPERTY(std::string, LastMapBotSettings, "Empty")
    SAVED_PROPERTY(std::string, LastMapBotBranch, "dev")
    SAVED_PROPERTY(std::string, LastBotResultsFolder, "Empty")

    /// The run being edited. A change to the copy is kept only by writing it back.
    LevelBotRunConfig LastLevelBotRunConfig() const { return m_LastLevelBotRunConfig.value_or(LevelBotRunConfig{}); }
    void SetLastLevelBotRunConfig(LevelBotRunConfig config)
    {
        m_LastLevelBotRunConfig = std::move(config);
        Save();
    }

    /// The queue of runs waiting to be started, in order.
    std::vector<LevelBotRunConfig> LevelBotRunConfigs() const
    {
        return m_LevelBotRunConfigs.value_or(std::vector<LevelBotRunConfig>{});
    }
    void SetLevelBotRunConfigs(std::vector<LevelBotRunConfig> configs)
    {
        m_LevelBotRunConfigs = std::move(configs);
        Save();
    }

    bool CanBeSynced() const override { return false; }

    RECORD(As("LastMap", m_LastMap), As("LastMapSettings", m_LastMapSettings),
        As("LastMapBotSettings", m_LastMapBotSettings), As("LastMapBotBranch", m_LastMapBotBranch),
        As("LastBotResultsFolder", m_LastBotResultsFolder), As("LastLevelBotRunConfig", m_LastLevelBotRunConfig),
        As("LevelBotRunConfigs", m_LevelBotRunConfigs))

private:
    std::optional<LevelBotRunConfig> m_LastLevelBotRunConfig = LevelBotRunConfig{};
    std::optional<std::vector<LevelBotRunConfig>> m_LevelBotRunConfigs = std::vector<LevelBotRunConfig>{};
};

} // namespace Features::LevelRunner
