/*
 * Answers the lost-level popups straight from the counting service and keeps no state of its own,
 * so each answer reflects the latest recount.
 */
#pragma once

#include "game/features/board/mahjonggametilecounting/IMahjongGameTileCountingService.h"
#include "game/features/board/mahjonggametilecounting/IMahjongGameTileCountingSystem.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/IMahjongGameInterruptionPopupTilesCountParticipant.h"

namespace Features::MahjongGameTileCounting {

/// Tells the popups of a lost level how much progress is at stake.
class MahjongGameTileCountingSystem final
    : public IMahjongGameTileCountingSystem,
      public MahjongGameInterruptionPopup::IMahjongGameInterruptionPopupTilesCountParticipant {
public:
    // The service is borrowed and has to outlive this object.
    explicit MahjongGameTileCountingSystem(IMahjongGameTileCountingService& service) : m_Service(service) {}

    int FieldCompletionPercent() const override { return m_Service.GetFieldCompletionPercent(); }

    // Decides whether the popup should warn about lost progress. The threshold is inclusive and is
    // compared with the rounded-down percentage: at 4 of 12 tiles, 33 activates the warning and 34
    // does not.
    MahjongGameInterruptionPopup::MahjongGameInterruptionViewData GetMahjongGameTileCountingData(
        int warningPercent) override
    {
        return {FieldCompletionPercent() >= warningPercent, "Progress"};
    }

private:
    IMahjongGameTileCountingService& m_Service;
};

} // namespace Features::MahjongGameTileCounting
