/*
 * Routes both ways of using the undo booster, directly or by advertisement, from a button to one
 * undo service, and ties a vibration controller to the same service type.
 */
#pragma once

#include "game/features/boosters/boosterscomponents/views/BoosterUseButton.h"
#include "game/features/boosters/boosterundo/BoosterUndoUserModel.h"
#include "game/features/boosters/boosterundo/IBoosterUndoService.h"

namespace Features::BoosterUndo {

class BoosterUndoUseButton : public BoostersComponents::BoosterUseButton {
    Q_OBJECT
    /// Shown while there is nothing to take back.
    FIELD(SceneObject, noMoves, m_NoMoves)

public:
    void Construct(IBoosterUndoService& service, BoosterUndoUserModel& model);

private:
    void OnStart() override;
    void UpdateAll() override;
    void Use() override { m_Service->UseUndo(); }
    void UseByAds() override { m_Service->UseUndoByAds(); }
    void UpdateHistoryMark();

    // Starts null, and both use handlers go straight through it, so Construct has to come before
    // the button can be used.
    IBoosterUndoService* m_Service = nullptr;
};

class BoosterUndoVibrationController : public BoostersComponents::BoosterVibrationController {
    Q_OBJECT

public:
    void Construct(IBoosterUndoService& service) { m_Service = &service; }

private:
    void OnStart() override;

    IBoosterUndoService* m_Service = nullptr;
};

} // namespace Features::BoosterUndo
