#pragma once

namespace Features::GameLiveOps {

/// Runs an activation pass of the live operations whenever the player's level changes.
class IGameLiveOpsService {
public:
    virtual ~IGameLiveOpsService() = default;

    virtual void Init() = 0;
};

} // namespace Features::GameLiveOps
