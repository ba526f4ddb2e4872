/*
 * Ties the continue tutorial to the time this component is enabled. Enabling it hides the listed
 * objects and starts the tutorial, and they return once no tutorial is running. Disabling it
 * cancels that wait and withdraws the permission given to the service.
 */
#include "game/features/levelend/mahjonggameinterruptionpopup/views/MahjongGameInterruptionPopupContinueTutorialComponentView.h"

namespace Features::MahjongGameInterruptionPopup {

REGISTER_QML_TYPE(MahjongGameInterruptionPopupContinueTutorialComponentView)

void MahjongGameInterruptionPopupContinueTutorialComponentView::OnEnable()
{
    // A player who has passed the tutorial keeps all objects visible.
    if (IsTutorialPassed())
        return;
    m_Service->SetCanShowTutorialContinue();
    RunTutorial(m_Run.Restart());
}

void MahjongGameInterruptionPopupContinueTutorialComponentView::OnDisable()
{
    m_Run.Cancel();
    m_Service->SetCanNotShowTutorialContinue();

    // Without its button it could never end.
    const auto tutorial = TutorialSystem().GetCurrentLevel();
    // The id check leaves any other running tutorial alone.
    if (tutorial && tutorial->Id() == MahjongGameInterruptionPopupTutorialConstants::ContinueTutorId)
        TutorialSystem().TerminateTutorial();
}

Task<> MahjongGameInterruptionPopupContinueTutorialComponentView::RunTutorial(CancellationToken disabled)
{
    // Hidden before the tutorial starts, so they cannot be pressed while it is getting ready.
    ShowObjects(false);
    co_await StartTutorial();
    // The popup can outlast the tutorial, and the player must then be able to give up.
    co_await Wait::While([this] { return TutorialSystem().HasTutorial(); }, disabled);
    ShowObjects(true);
}

void MahjongGameInterruptionPopupContinueTutorialComponentView::ShowObjects(bool areShown)
{
    for (const SceneObject& object : m_ObjectsToHide)
        object.SetActive(areShown);
}

} // namespace Features::MahjongGameInterruptionPopup
