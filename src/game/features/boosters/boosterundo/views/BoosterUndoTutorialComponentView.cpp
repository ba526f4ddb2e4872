/*
 * Picks the moment for the undo tutorial: when a tile is added to the hand, the shared view is
 * asked to launch the tutorial on its level.
 */
#include "game/features/boosters/boosterundo/views/BoosterUndoTutorialComponentView.h"

namespace Features::BoosterUndo {

REGISTER_QML_TYPE(BoosterUndoTutorialComponentView)

void BoosterUndoTutorialComponentView::Construct(
    IBoosterUndoTutorialService& service, MahjongGame::IMahjongService& board)
{
    SetService(service);
    m_Board = &board;
}

void BoosterUndoTutorialComponentView::WatchForItsMoment()
{
    m_Board->MahjongHand().OnAddDominoToHand.Subscribe(this, [this] { LaunchOnItsLevel(); });
}

} // namespace Features::BoosterUndo
