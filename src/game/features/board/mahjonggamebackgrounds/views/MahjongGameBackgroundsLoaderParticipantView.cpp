#include "game/features/board/mahjonggamebackgrounds/views/MahjongGameBackgroundsLoaderParticipantView.h"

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
    const SceneObject background =
        co_await m_BackgroundsSystem->InstantiateBackgroundAsync(m_UserProgressService->GetLevel(), Object());
    if (background)
        background.SetAsFirstSibling();
}

} // namespace Features::MahjongGameBackgrounds
