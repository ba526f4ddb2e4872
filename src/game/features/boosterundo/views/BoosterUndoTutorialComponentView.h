/*
 * Declares the tutorial view of the undo booster, which takes the board service besides its own
 * tutorial service and overrides the hook that watches for the moment to appear.
 */
#pragma once

#include "game/features/boosterscomponents/views/BoosterTutorialComponentView.h"
#include "game/features/boosterundo/IBoosterUndoTutorialService.h"
#include "game/features/mahjonggame/IMahjongService.h"

namespace Features::BoosterUndo {

/// Waits until there is a tap to take back.
class BoosterUndoTutorialComponentView : public BoostersComponents::BoosterTutorialComponentView {
    Q_OBJECT

public:
    void Construct(IBoosterUndoTutorialService& service, MahjongGame::IMahjongService& board);

private:
    void WatchForItsMoment() override;

    MahjongGame::IMahjongService* m_Board = nullptr;
};

} // namespace Features::BoosterUndo
