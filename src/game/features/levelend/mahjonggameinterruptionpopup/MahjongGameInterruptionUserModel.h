/*
 * Declares the saved list of revive counts and the names under which its fields are stored.
 */
#pragma once

#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"

namespace Features::MahjongGameInterruptionPopup {

/// For each game mode and continue type: what was last revived, and how often.
class MahjongGameInterruptionUserModel : public BaseSaveModel<MahjongGameInterruptionUserModel> {
public:
    std::optional<int> GetContinueCount(
        const std::string& gameMode, const std::string& continueType, const std::string& uniqId) const;
    // Changes and saves the model in one call, so no separate save is needed.
    void UpdateContinueCount(const std::string& gameMode, const std::string& continueType, const std::string& uniqId);

    RECORD(m_InterruptionTypeData)

private:
    struct InterruptionTypeKeeper {
        std::string GameMode;
        std::string ContinueType;
        std::string UniqId;
        int UsedCount = 0;

        // The stored names are spelled out apart from the members, so a member can be renamed
        // while its string stays, and saved counts still load.
        RECORD(As("m_GameMode", GameMode), As("m_ContinueType", ContinueType), As("m_UniqId", UniqId),
            As("m_UsedCount", UsedCount))
    };

    std::vector<InterruptionTypeKeeper> m_InterruptionTypeData;
};

} // namespace Features::MahjongGameInterruptionPopup
