/*
 * Keeps what one run of the tutorial needs: the objects to hide, the service that permits it, and
 * the source whose token ends the wait.
 */
#pragma once

#include "game/features/common/gametutorial/views/GameTutorialComponentView.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/tutorial/IMahjongGameInterruptionPopupTutorialService.h"

namespace Features::MahjongGameInterruptionPopup {

/// Points a new player at the revive button.
class MahjongGameInterruptionPopupContinueTutorialComponentView : public GameTutorial::GameTutorialComponentView {
    Q_OBJECT
    FIELD(std::vector<SceneObject>, objectsToHide, m_ObjectsToHide)

public:
    void Construct(IMahjongGameInterruptionPopupTutorialService& service) { m_Service = &service; }

private:
    void OnEnable() override;
    void OnDisable() override;
    Task<> RunTutorial(CancellationToken disabled);
    // Switches all listed objects together, whatever state each had before.
    void ShowObjects(bool areShown);

    IMahjongGameInterruptionPopupTutorialService* m_Service = nullptr;
    // Restarted by each OnEnable that runs the tutorial and cancelled by OnDisable.
    CancellationTokenSource m_Run;
};

} // namespace Features::MahjongGameInterruptionPopup
