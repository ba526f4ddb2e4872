/*
 * Fits the hand by finding the configured layout whose flag equals the eighth slot's present
 * availability and applying its width and delimiter.
 */
#include "game/features/board/mahjonggame/views/HandViewSetuper.h"

#include <QQuickItem>

namespace Features::MahjongGame {

REGISTER_QML_TYPE(HandViewSetuper)

void HandViewSetuper::SetupHand()
{
    const auto keeper = std::ranges::find(m_MahjongGameHandSetupKeepers, m_BoosterEightCellService->Available(),
        &MahjongGameHandSetupKeeper::IsBoosterEightCellAvailable);
    // Thrown before the hand is touched. Of two layouts for one state, the first wins.
    if (keeper == m_MahjongGameHandSetupKeepers.end())
        throw InvalidOperationException("The hand has no layout for this state of the eighth slot");

    m_Hand->setWidth(keeper->FieldWidth);
    m_LastDelimiter.SetActive(keeper->IsLastDelimiterVisible);
}

} // namespace Features::MahjongGame
