#pragma once

#include "engine/scene/animation/Animator.h"
#include "game/features/lobby/views/BaseLobbyLeaveProcessor.h"
#include "game/features/mahjonggamebackgrounds/IMahjongGameBackgroundsSystem.h"
#include "game/features/userprogress/IUserProgressService.h"

namespace Features::Lobby {

/// After Play, slides its own object in from the right, showing the level's background, and the lobby out to the left.
class LobbyLeaveToGameProcessor : public BaseLobbyLeaveProcessor {
    Q_OBJECT
    FIELD(SceneObject, backgroundHolder, m_BackgroundHolder)
    /// Its width is the length of the slide.
    FIELD(SceneObject, canvas, m_Canvas)
    FIELD(SceneObject, lobbyContent, m_LobbyContent)
    FIELD(Ref<Animator>, lobbyViewAnimator, m_LobbyViewAnimator)
    FIELD(float, animationTime, m_AnimationTime)
    FIELD(float, animationHiddenSpeed, m_AnimationHiddenSpeed)

public:
    void Construct(MahjongGameBackgrounds::IMahjongGameBackgroundsSystem& backgrounds,
        UserProgress::IUserProgressService& progress);

    Task<> ProcessLeave(std::string leaveDestination) override;

private:
    MahjongGameBackgrounds::IMahjongGameBackgroundsSystem* m_Backgrounds = nullptr;
    UserProgress::IUserProgressService* m_Progress = nullptr;
};

} // namespace Features::Lobby
