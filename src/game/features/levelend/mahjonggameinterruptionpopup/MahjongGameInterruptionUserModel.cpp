/*
 * Keeps one record for each pair of game mode and continue type and counts the revives made under
 * the id stored in it. Reading needs all three keys to match, while updating looks up by the first
 * two.
 */
#include "game/features/levelend/mahjonggameinterruptionpopup/MahjongGameInterruptionUserModel.h"

namespace Features::MahjongGameInterruptionPopup {

std::optional<int> MahjongGameInterruptionUserModel::GetContinueCount(
    const std::string& gameMode, const std::string& continueType, const std::string& uniqId) const
{
    for (const InterruptionTypeKeeper& keeper : m_InterruptionTypeData) {
        if (keeper.GameMode == gameMode && keeper.ContinueType == continueType && keeper.UniqId == uniqId)
            return keeper.UsedCount;
    }
    // Empty rather than 0, so callers can tell that nothing was counted under this id.
    return std::nullopt;
}

void MahjongGameInterruptionUserModel::UpdateContinueCount(
    const std::string& gameMode, const std::string& continueType, const std::string& uniqId)
{
    const auto keeper = std::ranges::find_if(m_InterruptionTypeData, [&](const InterruptionTypeKeeper& each) {
        return each.GameMode == gameMode && each.ContinueType == continueType;
    });
    // Ids 12, 12, 13 for one pair give the counts 1, 2 and then 1 again, as the new id overwrites
    // the record.
    if (keeper == m_InterruptionTypeData.end())
        m_InterruptionTypeData.push_back({gameMode, continueType, uniqId, 1});
    else if (keeper->UniqId != uniqId)
        *keeper = {gameMode, continueType, uniqId, 1};
    else if (keeper->UsedCount < std::numeric_limits<int>::max())
        ++keeper->UsedCount;
    Save();
}

} // namespace Features::MahjongGameInterruptionPopup
