#pragma once

#include "game/features/levelend/mahjonggameinterruptionpopup/IMahjongGameInterruptionPopupParticipant.h"

namespace Features::MahjongGameInterruptionPopup {

/// The parameter "data" of the hand-overflow and exit popups.
struct MahjongGameInterruptionPopupData {
    int FieldCompletionPercent = 0;
    std::vector<MahjongGameInterruptionViewData> Data;
};

/// Interrupts a level whose hand is full, or that the player wants to leave.
class IMahjongGameInterruptionPopupSystem {
public:
    virtual ~IMahjongGameInterruptionPopupSystem() = default;

    /// True after a revive or "play on", false when the player gave up.
    Event<bool> OnInterruptionPopupClosed;
    /// A subscriber adds its task to the list; the hand-overflow popup opens when all of them have ended.
    Event<std::vector<Task<>>&> OnHandOverflowPreShowPopupActions;

    virtual void Init() = 0;
    /// Runs on by itself.
    virtual void RunInterruptionFlow(bool exit) = 0;
    virtual void InterruptionPopupClosed(bool closedWithContinue) = 0;
};

} // namespace Features::MahjongGameInterruptionPopup
