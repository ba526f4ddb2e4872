#pragma once

#include "game/features/events/gameliveops/IGameLiveOpsService.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/template/liveops/activation/ILiveOpsActivationService.h"

namespace Features::GameLiveOps {

/// Lets live operations start as soon as the player reaches the level at which they open.
class GameLiveOpsService final : public IGameLiveOpsService, public Owner {
public:
    using IActivationService = Kestrel::Template::Features::LiveOps::Activation::ILiveOpsActivationService;

    GameLiveOpsService(IActivationService& activation, UserProgress::IUserProgressService& progress)
        : m_Activation(activation), m_Progress(progress)
    {
    }

    void Init() override
    {
        m_Progress.OnLevelChanged.Subscribe(this, [this] { m_Activation.Activate(); });
    }

private:
    IActivationService& m_Activation;
    UserProgress::IUserProgressService& m_Progress;
};

} // namespace Features::GameLiveOps
