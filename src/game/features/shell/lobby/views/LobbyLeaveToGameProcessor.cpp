/*
 * Runs the slide out of the lobby when no leave destination was set, building the background for
 * the player's level between the positioning and the animation.
 */
#include "game/features/shell/lobby/views/LobbyLeaveToGameProcessor.h"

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
    // A named destination ends it here, before anything has moved.
    if (!leaveDestination.empty())
        co_return;
    PreparePositions();
    co_await m_Backgrounds->InstantiateBackgroundAsync(m_Progress->GetLevel(), BackgroundHolder());
    co_await PlayAnimations();
}

} // namespace Features::Lobby
