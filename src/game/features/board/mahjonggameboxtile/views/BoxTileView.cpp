/*
 * Plays the box's animations and switches the lock tint off while it is open.
 */
#include "game/features/board/mahjonggameboxtile/views/BoxTileView.h"

#include "game/features/board/mahjonggame/views/MahjongGameDominoButton.h"
#include "game/features/board/mahjonggameboxtile/BoxTileExtension.h"

namespace Features::MahjongGameBoxTile {

REGISTER_QML_TYPE(BoxTileView)

void BoxTileView::OnStart()
{
    // A box face without a button above it has no taps to answer.
    if (const auto button = Object().GetInParents<MahjongGame::MahjongGameDominoButton>())
        button->OnButtonClick.Subscribe(this, [this](const MahjongGame::DominoPtr&) { m_Animator->Play("Refuse"); });
}

void BoxTileView::Open()
{
    m_LockColorView->StartIgnore();
    m_Animator->Play("Open");
}

Task<> BoxTileView::Close()
{
    // Returning here also skips StopIgnore, so an emptied box goes on ignoring the lock colour.
    if (!m_Model->BoxTileExtension->IsCanDequeueDomino())
        co_return;
    m_Animator->Play("Close");
    co_await Wait::Seconds(m_CloseAnimTime);
    m_LockColorView->StopIgnore();
}

} // namespace Features::MahjongGameBoxTile
