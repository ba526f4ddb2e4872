/*
 * Plays the lobby's opening when the navigation loader completes, provided the navigation carried
 * the Preloader reason. PlayOpening hides the controls through the animator, waits, then shows
 * them again, and a visual routine counts as running for all that time.
 */
#include "game/features/shell/lobby/views/LobbyScenePreparationView.h"

#include "game/features/shell/lobby/LobbyConstants.h"
#include "game/features/shell/lobby/views/BaseLobbyLeaveProcessor.h"

namespace Features::Lobby {

using namespace Kestrel::Platform::Navigator;

REGISTER_QML_TYPE(LobbyScenePreparationView)

void LobbyScenePreparationView::Construct(
    INavigator& navigator, GameVisualRoutines::IGameVisualRoutinesService& routines)
{
    m_Navigator = &navigator;
    m_Routines = &routines;
}

void LobbyScenePreparationView::OnStart()
{
    m_Navigator->OnNavigationProgressUpdated.Subscribe(
        this, [this](const INavigateState& state, NavigateProgress progress) {
            // This stays empty when the parameters hold no reason. Unlike in LobbyNavigatedView,
            // that doesn't count as Preloader, so no opening is played.
            const auto reason = state.Params().Find<EnterToLobbyReason>(LobbyConstants::EnterToLobbyReasonParam);
            if (progress == NavigateProgress::NavigationLoaderCompleted && reason == EnterToLobbyReason::Preloader)
                PlayOpening();
        });
}

Task<> LobbyScenePreparationView::PlayOpening()
{
    m_Routines->StartRoutine(LobbyConstants::InitialAnimationVisualRoutine);
    // The guard finishes the routine on every way out of the coroutine, also when an exception
    // ends it early.
    const ScopeGuard finish([this] { m_Routines->FinishRoutine(LobbyConstants::InitialAnimationVisualRoutine); });

    // The speed goes in before the flag, so that the hiding already starts with it.
    m_LobbyViewAnimator->SetFloat(LobbyAnimatorParameters::IsHiddenSpeed, m_AnimationHiddenSpeed);
    m_LobbyViewAnimator->SetBool(LobbyAnimatorParameters::IsHidden, true);
    co_await Wait::Seconds(m_AnimationTime);
    m_LobbyViewAnimator->SetBool(LobbyAnimatorParameters::IsHidden, false);
}

} // namespace Features::Lobby
