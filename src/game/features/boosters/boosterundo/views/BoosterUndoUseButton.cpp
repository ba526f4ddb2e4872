/*
 * Connects the undo's button and vibration to its service. On top of the shared button's state,
 * the button shows a mark while there is no tap to take back; it follows the history's event and
 * is refreshed with the rest of the button.
 */
#include "game/features/boosters/boosterundo/views/BoosterUndoUseButton.h"

#include "game/features/boosters/boosterundo/BoosterUndoConstants.h"

namespace Features::BoosterUndo {

using BoosterUndoConstants::CurrencyName;

REGISTER_QML_TYPE(BoosterUndoUseButton)
REGISTER_QML_TYPE(BoosterUndoVibrationController)

void BoosterUndoUseButton::Construct(IBoosterUndoService& service, BoosterUndoUserModel& model)
{
    m_Service = &service;
    SetBooster(CurrencyName, service, model);
}

void BoosterUndoUseButton::OnStart()
{
    m_Service->OnHistoryUpdated.Subscribe(this, &BoosterUndoUseButton::UpdateHistoryMark);
    BoosterUseButton::OnStart();
}

void BoosterUndoUseButton::UpdateAll()
{
    BoosterUseButton::UpdateAll();
    UpdateHistoryMark();
}

void BoosterUndoUseButton::UpdateHistoryMark()
{
    // While the booster is unavailable, the mark is left as it is.
    if (m_Service->Available())
        m_NoMoves.SetActive(!m_Service->CanBeUsed());
}

void BoosterUndoVibrationController::OnStart()
{
    m_Service->OnBeforeUndo.Subscribe(this, [this] { Vibrate(CurrencyName); });
}

} // namespace Features::BoosterUndo
