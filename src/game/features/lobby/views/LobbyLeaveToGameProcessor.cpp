/*
 * Plays the slide from the lobby into the game. The start positions are set before the background
 * is awaited, so the slide and the hiding animation begin only once that task is done.
 */
#include "game/features/lobby/views/LobbyLeaveToGameProcessor.h"

#include "engine/scene/tweens/Tweens.h"

namespace Features::Lobby {

REGISTER_QML_TYPE(LobbyLeaveToGameProcessor)

void LobbyLeaveToGameProcessor::Construct(
    MahjongGameBackgrounds::IMahjongGameBackgroundsSystem& backgrounds, UserProgress::IUserProgressService& progress)
{
    m_Backgrounds = &backgrounds;
    m_Progress = &progress;
}

Task<> LobbyLeaveToGameProcessor::ProcessLeave(std::string leaveDestination)
{
    // A named destination means the player isn't leaving for the game, so nothing moves.
    if (!leaveDestination.empty())
        co_return;

    // At a width of 1080 the object goes from 1080 to 0 and the lobby from 0 to -1080, edge to
    // edge.
    const double width = m_Canvas.Size().width();
    Object().SetPosition({width, 0});
    m_LobbyContent.SetPosition({0, 0});
    co_await m_Backgrounds->InstantiateBackgroundAsync(m_Progress->GetLevel(), m_BackgroundHolder);

    m_LobbyViewAnimator->SetFloat(LobbyAnimatorParameters::IsHiddenSpeed, m_AnimationHiddenSpeed);
    m_LobbyViewAnimator->SetBool(LobbyAnimatorParameters::IsHidden, true);
    Tweens::Move(Object(), {0, 0}, m_AnimationTime).SetEase(Ease::Linear);
    Tweens::Move(m_LobbyContent, {-width, 0}, m_AnimationTime).SetEase(Ease::Linear);
    // The tweens aren't awaited, so this equal wait keeps the task open while they run.
    co_await Wait::Seconds(m_AnimationTime);
}

} // namespace Features::Lobby
