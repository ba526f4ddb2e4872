/*
 * Adapts the shared tutorial view to the undo: besides the tutorial service it takes the board,
 * whose hand tells it when to try a launch.
 */
#pragma once

#include "game/features/board/mahjonggame/IMahjongService.h"
#include "game/features/boosters/boosterscomponents/views/BoosterTutorialComponentView.h"
#include "game/features/boosters/boosterundo/IBoosterUndoTutorialService.h"

namespace Features::BoosterUndo {

/// Waits until there is a tap to take back.
class BoosterUndoTutorialComponentView : public BoostersComponents::BoosterTutorialComponentView {
    Q_OBJECT

public:
    void Construct(IBoosterUndoTutorialService& service, MahjongGame::IMahjongService& board);

private:
    void WatchForItsMoment() override;

    // Set by Construct, which has to run before WatchForItsMoment.
    MahjongGame::IMahjongService* m_Board = nullptr;
};

} // namespace Features::BoosterUndo
