#pragma once

#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"

namespace Features::Levels {

/// The versions that the player's current level was started with. Change it, then call `Save()`.
class LevelsUserModel : public BaseSaveModel<LevelsUserModel> {
public:
    int LastStartedLevelForceUpdateDataIndex = 0;
    int LastStartedLevel = 0;
    std::optional<std::string> LastMapVersion;
    std::optional<std::string> LastConfigVersion;

    bool CanBeSynced() const override { return false; }

    RECORD(As("m_LastStartedLevelForceUpdateDataIndex", LastStartedLevelForceUpdateDataIndex),
        As("m_LastStartedLevel", LastStartedLevel), As("m_LastMapVersion", LastMapVersion),
        As("m_LastConfigVersion", LastConfigVersion))
};

} // namespace Features::Levels
