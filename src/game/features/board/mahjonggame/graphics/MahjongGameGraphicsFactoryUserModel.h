/*
 * Keeps the player's unlocked face ids as a saved list that can grow in memory before it is
 * written.
 */
#pragma once

#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"

namespace Features::MahjongGame {

class MahjongGameGraphicsFactoryUserModel : public BaseSaveModel<MahjongGameGraphicsFactoryUserModel> {
public:
    SAVED_PROPERTY(std::vector<int>, UnlockedGraphicsIds)

    /// Leaves saving to `SaveData`.
    void Append(const std::vector<int>& ids)
    {
        // Repeated ids are kept; nothing here filters them.
        m_UnlockedGraphicsIds.insert(m_UnlockedGraphicsIds.end(), ids.begin(), ids.end());
    }

    void SaveData() { Save(); }

    RECORD(As("UnlockedGraphicsIds", m_UnlockedGraphicsIds))
};

} // namespace Features::MahjongGame
