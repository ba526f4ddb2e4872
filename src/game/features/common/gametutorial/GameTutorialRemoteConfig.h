#pragma once

#include "game/features/common/gametutorial/GameTutorialLevel.h"

namespace Features::GameTutorial {

/// Moves tutorials to other activation levels without a new build.
struct GameTutorialRemoteConfig {
    static constexpr auto RemoteConfigKey = "GameTutorial";

    struct LevelOverride {
        std::string TutorialId;
        /// Without one the tutorial never starts.
        std::string LevelId;
        bool CheckNextTutorialImmediately = false;

        RECORD(TutorialId, LevelId, As("CheckNextTutorial", CheckNextTutorialImmediately))
    };

    std::optional<std::vector<LevelOverride>> TutorialOverrides = std::vector<LevelOverride>();

    RECORD(As("Data", TutorialOverrides))
};

} // namespace Features::GameTutorial
