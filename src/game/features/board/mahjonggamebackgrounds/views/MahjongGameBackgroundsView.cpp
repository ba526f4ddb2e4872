/*
 * Replaces the background in the holder, creating the new one before the old ones go.
 */
#include "game/features/board/mahjonggamebackgrounds/views/MahjongGameBackgroundsView.h"

namespace Features::MahjongGameBackgrounds {

REGISTER_QML_TYPE(MahjongGameBackgroundsView)

Task<> MahjongGameBackgroundsView::LoadBackground(int level)
{
    // Listed before the wait, so the new background is not among those destroyed below.
    const std::vector<SceneObject> old = m_BackgroundHolder.Children();
    co_await m_BackgroundsSystem->InstantiateBackgroundAsync(level, m_BackgroundHolder);
    for (const SceneObject& background : old)
        background.Destroy();
}

} // namespace Features::MahjongGameBackgrounds
