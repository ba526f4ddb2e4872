/*
 * Rebuilds its object's layout as it starts, if `applyOnStart` is set.
 */
#include "game/features/board/rectrebilder/RectRebuilderView.h"

namespace Features::RectRebilder {

REGISTER_QML_TYPE(RectRebuilderView)

void RectRebuilderView::OnStart()
{
    if (m_ApplyOnStart)
        ApplyAutosize();
}

} // namespace Features::RectRebilder
