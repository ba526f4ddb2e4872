/*
 * Times the overlay's spinner and carries out the config update step.
 */
#include "game/features/board/mahjonggamelevelloader/views/MahjongGameLevelLoaderViews.h"

namespace Features::MahjongGameLevelLoader {

REGISTER_QML_TYPE(MahjongGameLevelLoaderSystemObject)
REGISTER_QML_TYPE(MahjongGameLevelLoaderConfigsUpdateParticipantView)

Task<> MahjongGameLevelLoaderSystemObject::LaunchCircleRoutine()
{
    m_Circle.SetActive(false);
    // A load that ends within this delay shows no spinner.
    co_await Wait::Seconds(m_HideTime, m_CircleRoutine.Restart());
    m_Circle.SetActive(true);
}

Task<> MahjongGameLevelLoaderConfigsUpdateParticipantView::Participate()
{
    // The request is not awaited, so a slow fetch does not hold up the level; only applying data
    // does.
    if (m_ConfigUpdaterService->NeedRequestNewData())
        m_ConfigUpdaterService->RequestNewData();
    else if (m_ConfigUpdaterService->HasDataToUpdate())
        co_await m_ConfigUpdaterService->UpdateData();
}

} // namespace Features::MahjongGameLevelLoader
