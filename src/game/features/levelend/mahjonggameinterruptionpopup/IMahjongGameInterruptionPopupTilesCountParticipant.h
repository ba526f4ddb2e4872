#pragma once

#include "game/features/levelend/mahjonggameinterruptionpopup/IMahjongGameInterruptionPopupParticipant.h"

namespace Features::MahjongGameInterruptionPopup {

/// Tells how much of the level is done.
class IMahjongGameInterruptionPopupTilesCountParticipant {
public:
    virtual ~IMahjongGameInterruptionPopupTilesCountParticipant() = default;

    /// 0 to 100.
    virtual int FieldCompletionPercent() const = 0;
    /// The key "Progress", active from `warningPercent` on.
    virtual MahjongGameInterruptionViewData GetMahjongGameTileCountingData(int warningPercent) = 0;
};

} // namespace Features::MahjongGameInterruptionPopup
