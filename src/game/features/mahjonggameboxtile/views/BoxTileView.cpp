/*
 * Plays the opening and closing of a box tile and switches the ignoring of its lock colour along
 * with them.
 */
#include "game/features/mahjonggameboxtile/views/BoxTileView.h"

#include "game/features/mahjonggameboxtile/BoxTileExtension.h"

namespace Features::MahjongGameBoxTile {

REGISTER_QML_TYPE(BoxTileView)

void BoxTileView::Open()
{
    m_LockColorView->StartIgnore();
    m_Animator->Play("Open");
}

Task<> BoxTileView::Close()
{
    // When no domino can be dequeued, the close animation is skipped and the ignoring started by
    // Open stays on.
    if (!m_Model->BoxTileExtension->IsCanDequeueDomino())
        co_return;
    m_Animator->Play("Close");
    co_await Wait::Seconds(m_CloseAnimTime);
    m_LockColorView->StopIgnore();
}

} // namespace Features::MahjongGameBoxTile
