#pragma once

#include "engine/core/Core.h"
#include "game/utils/LevelTable.h"

namespace Game::Utils {

struct DifficultyConfigBase {
    int LevelDifficultyTypeFrom = 0;
};

template <std::derived_from<DifficultyConfigBase> T>
struct LevelsWithDifficultiesConfigEntry {
    int LevelFrom = 0;
    std::vector<T> Difficulties;

    RECORD(LevelFrom, Difficulties)
};

/// Settings by level and then by difficulty. Neither list is sorted: the last row that applies counts.
template <class T>
struct LevelsWithDifficultiesConfig : std::vector<LevelsWithDifficultiesConfigEntry<T>> {
    /// Null when the level's entry has nothing for the difficulty, even if an earlier entry has.
    const T* TryGetValue(int level, int difficulty) const
    {
        const auto* entry = LastRowFrom(*this, &LevelsWithDifficultiesConfigEntry<T>::LevelFrom, level);
        int T::* const from = &T::LevelDifficultyTypeFrom;
        return entry ? LastRowFrom(entry->Difficulties, from, difficulty) : nullptr;
    }
};

} // namespace Game::Utils
