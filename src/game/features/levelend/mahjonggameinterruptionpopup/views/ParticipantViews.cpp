/*
 * Fills three small views from their feature services at start. Only the eighth-cell view follows
 * later changes; the chest and streak views read their value once.
 */
#include "game/features/levelend/mahjonggameinterruptionpopup/views/ParticipantViews.h"

#include "kestrel/platform/localization/AmountText.h"

namespace Features::MahjongGameInterruptionPopup {

REGISTER_QML_TYPE(MahjongGameInterruptionBoosterEightCellView)
REGISTER_QML_TYPE(MahjongGameInterruptionChestView)
REGISTER_QML_TYPE(MahjongGameInterruptionStreakView)

void MahjongGameInterruptionBoosterEightCellView::OnStart()
{
    Object().SetActive(m_Service->Available());
    m_Service->OnEightCellChanged.Subscribe(this, &MahjongGameInterruptionBoosterEightCellView::ShowCount);
    // Draws the present count now instead of waiting for a change.
    ShowCount(m_Service->EightCellCount());
}

void MahjongGameInterruptionBoosterEightCellView::ShowCount(int count)
{
    m_CountLabel->SetText(ToText(count));
    // A count of 3 shows the number and no lock; 0 shows only the lock.
    SceneObject(m_CountLabel.Get()).Parent().SetActive(count > 0);
    m_Lock.SetActive(count == 0);
}

void MahjongGameInterruptionChestView::OnStart()
{
    // If no name matches the bag type, all views end up hidden.
    for (const SceneObject& view : m_ChestViews)
        view.SetActive(m_Service->CurrentBagType() == view.Name());
}

void MahjongGameInterruptionStreakView::OnStart()
{
    m_StreakMultiplierText->SetText(FramedAmountText(m_StreakMultiplierTemplate, m_Service->GetCurrentMult(), "0.#"));
}

} // namespace Features::MahjongGameInterruptionPopup
