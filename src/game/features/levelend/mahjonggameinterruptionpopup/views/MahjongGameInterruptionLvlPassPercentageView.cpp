/*
 * Shows the share of the level still to be played, but only when an active progress entry says
 * that progress is at stake. Init just stores its input and SetupLvlPassPercentageView draws from
 * it, so Init must come first.
 */
#include "game/features/levelend/mahjonggameinterruptionpopup/views/MahjongGameInterruptionLvlPassPercentageView.h"

#include "game/features/board/golddominoeschest/IGoldDominoesChestService.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/MahjongGameInterruptionPopupConstants.h"

#include <QQuickItem>

namespace Features::MahjongGameInterruptionPopup {

REGISTER_QML_TYPE(MahjongGameInterruptionLvlPassPercentageView)

void MahjongGameInterruptionLvlPassPercentageView::Init(
    int fieldCompletionPercent, std::vector<MahjongGameInterruptionViewData> data)
{
    m_FieldCompletionPercent = fieldCompletionPercent;
    m_InterruptionViewData = std::move(data);
}

void MahjongGameInterruptionLvlPassPercentageView::SetupLvlPassPercentageView()
{
    using namespace MahjongGameInterruptionPopupConstants;

    // Empty data gives false, which hides the progress objects.
    const bool isAtStake = std::ranges::any_of(m_InterruptionViewData,
        [](const MahjongGameInterruptionViewData& data) { return data.Key() == Content::Progress && data.Active(); });
    for (const SceneObject& object : m_FieldProgressObjects) {
        object.SetActive(isAtStake);
        // Makes room when the level has gold plates. The x is set, not added to, so repeated calls
        // do not drift.
        if (isAtStake && m_ChestService->CurrentLevelGoldPlatesCount() != 0)
            object->setX(View::ProgressShift);
    }
    for (const auto& text : m_FieldProgressLeftTexts) {
        // A completion of 73 gives 27 left; the clamp turns 120 into 0 and -5 into 100.
        text->SetArgs(100 - std::clamp(m_FieldCompletionPercent, 0, 100));
        text->UpdateView();
    }
}

} // namespace Features::MahjongGameInterruptionPopup
