/*
 * Turns presses on the restart popup into a new game view or a trip to the lobby. Both go through
 * TryClose, so only the first press counts. The lobby follows after the closing animation's time,
 * in a task that does not depend on the view.
 */
#include "game/features/levelend/mahjonggamerestartpopup/views/MahjongGameRestartPopupView.h"

namespace Features::MahjongGameRestartPopup {
namespace {

/// The popup may be gone before the time is up.
Task<> LeaveAfter(float seconds, IMahjongGameRestartPopupSystem* restartSystem)
{
    // The system is passed in as an argument, so nothing of the view is read after the wait.
    co_await Wait::Seconds(seconds);
    restartSystem->NavigateToLobbyWithNoLivesReaction();
}

} // namespace

REGISTER_QML_TYPE(MahjongGameRestartPopupView)

void MahjongGameRestartPopupView::Construct(IMahjongGameRestartPopupSystem& restartSystem,
    UserProgress::IUserProgressService& progress, Leagues::ILeaguesService& leagues,
    MahjongGame::IMahjongGameSystem& gameSystem)
{
    m_RestartSystem = &restartSystem;
    m_Progress = &progress;
    m_Leagues = &leagues;
    m_GameSystem = &gameSystem;
}

Task<> MahjongGameRestartPopupView::InitAsync(ParamMap)
{
    m_ExitButton->SetInteractable(true);
    m_LevelText->SetArgs(m_Progress->GetLevel());
    return {};
}

void MahjongGameRestartPopupView::RestartClick()
{
    m_ExitButton->SetInteractable(false);
    if (TryClose())
        m_GameSystem->RequestNewGameViewCreation();
}

void MahjongGameRestartPopupView::CloseClick()
{
    if (!m_Leagues->Available())
        RestartClick();
    else if (TryClose())
        LeaveAfter(m_CloseAnimationTime, m_RestartSystem);
}

bool MahjongGameRestartPopupView::TryClose()
{
    // The exchange returns the old value: false on the first press, which closes, and true on
    // later ones, which stop here.
    if (std::exchange(m_IsClosed, true))
        return false;
    ClosePopup();
    return true;
}

} // namespace Features::MahjongGameRestartPopup
