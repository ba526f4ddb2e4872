/*
 * Declares the component behind the lobby's opening: OnStart listens to the navigator, and
 * PlayOpening runs when a matching navigation has loaded.
 */
#pragma once

#include "engine/scene/animation/Animator.h"
#include "game/features/common/gamevisualroutines/IGameVisualRoutinesService.h"
#include "kestrel/platform/navigator/INavigator.h"

namespace Features::Lobby {

/// After start-up, keeps the lobby's controls away while the title screen lifts.
class LobbyScenePreparationView : public Component {
    Q_OBJECT
    FIELD(Ref<Animator>, lobbyViewAnimator, m_LobbyViewAnimator)
    FIELD(float, animationTime, m_AnimationTime)
    FIELD(float, animationHiddenSpeed, m_AnimationHiddenSpeed)

public:
    // Must run before OnStart, which subscribes through the navigator. Both services must outlive
    // this view.
    void Construct(
        Kestrel::Platform::Navigator::INavigator& navigator, GameVisualRoutines::IGameVisualRoutinesService& routines);

private:
    void OnStart() override;
    // Keeps the controls hidden for animationTime, in seconds.
    Task<> PlayOpening();

    Kestrel::Platform::Navigator::INavigator* m_Navigator = nullptr;
    GameVisualRoutines::IGameVisualRoutinesService* m_Routines = nullptr;
};

} // namespace Features::Lobby
