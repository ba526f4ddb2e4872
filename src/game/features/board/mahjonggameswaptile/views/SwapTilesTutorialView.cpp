/*
 * Listens for later boards only while the tutorial is unpassed, and checks again at each load
 * since it may pass in between.
 */
#include "game/features/board/mahjonggameswaptile/views/SwapTilesTutorialView.h"

namespace Features::MahjongGameSwapTile {

REGISTER_QML_TYPE(SwapTilesTutorialView)

void SwapTilesTutorialView::OnStart()
{
    if (IsTutorialPassed())
        return;
    m_Levels->OnSubLevelLoaded.Subscribe(this, [this](int index) {
        if (index > 0 && !IsTutorialPassed())
            StartTutorial();
    });
}

} // namespace Features::MahjongGameSwapTile
