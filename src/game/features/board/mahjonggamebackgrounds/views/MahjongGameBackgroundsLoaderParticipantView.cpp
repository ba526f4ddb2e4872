#include "game/features/board/mahjonggamebackgrounds/views/MahjongGameBackgroundsLoaderParticipantView.h"

#include "engine/scene/Screen.h"
#include "engine/scene/pictures/RasterAhead.h"

namespace Features::MahjongGameBackgrounds {

REGISTER_QML_TYPE(MahjongGameBackgroundsLoaderParticipantView)

void MahjongGameBackgroundsLoaderParticipantView::Construct(
    IMahjongGameBackgroundsSystem& backgrounds, UserProgress::IUserProgressService& progress)
{
    m_BackgroundsSystem = &backgrounds;
    m_UserProgressService = &progress;
}

Task<> MahjongGameBackgroundsLoaderParticipantView::Participate()
{
    // The picture fills the screen, and the frame that showed it first would rasterise all of it: it is rasterised
    // out of sight first, while the loader goes on, unless the player is waiting for the screen anyway.
    const SceneObject holder = Object();
    const bool isAhead = !Screen::Current().IsHurried();
    if (isAhead)
        holder.SetActive(false);
    const SceneObject background =
        co_await m_BackgroundsSystem->InstantiateBackgroundAsync(m_UserProgressService->GetLevel(), holder);
    if (background)
        background.SetAsFirstSibling();
    if (isAhead)
        ShowOnceRasterised(holder);
}

} // namespace Features::MahjongGameBackgrounds
