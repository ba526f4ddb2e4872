#pragma once

#include "engine/scene/Component.h"

namespace Features::Lobby {

class ILobbyLeaveProcessor {
public:
    virtual ~ILobbyLeaveProcessor() = default;

    /// Every processor is asked whenever the lobby is left, and acts only on its own destination.
    virtual Task<> ProcessLeave(std::string leaveDestination) = 0;
};

/// Plays one way out of the lobby. List it in the scene's `lobbyLeaveProcessors`.
class BaseLobbyLeaveProcessor : public Component, public ILobbyLeaveProcessor {
    Q_OBJECT
};

/// The parameters of the lobby's animator, which moves its controls off the screen and back.
namespace LobbyAnimatorParameters {
inline constexpr auto IsHidden = "IsHidden";
inline constexpr auto IsHiddenSpeed = "IsHiddenSpeed";
} // namespace LobbyAnimatorParameters

} // namespace Features::Lobby
