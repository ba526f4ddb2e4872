/*
 * Takes the head start once the zone has spawned all its tiles, then redraws the buttons that
 * remain.
 */
#include "game/features/board/mahjonggamecollecttoplayer/views/MahjongGameCollectTopLayerView.h"

namespace Features::MahjongGameCollectTopLayer {

REGISTER_QML_TYPE(MahjongGameCollectTopLayerView)

void MahjongGameCollectTopLayerView::OnCreate()
{
    m_MahjongGameZone->OnAllDominoesSpawned.Subscribe(this, &MahjongGameCollectTopLayerView::Collect);
}

void MahjongGameCollectTopLayerView::Collect()
{
    // Tiles that move to the hand lose their board buttons, so an unchanged count means that
    // nothing was taken and no redraw is needed.
    const std::size_t laidOut = m_MahjongGameZone->DominoButtons().size();
    m_Service->CollectTopLayerDominoes();
    if (m_MahjongGameZone->DominoButtons().size() == laidOut)
        return;

    // The zone itself only refreshes the uncovered tiles after a click.
    for (const MahjongGame::DominoButtonRef& button : m_MahjongGameZone->DominoButtons())
        button->UpdateView();
}

} // namespace Features::MahjongGameCollectTopLayer
