#pragma once

#include <string>

namespace Features::Lobby {

/// A feature that takes the player out of the lobby says where to, so that its own leave processor plays.
class ILobbyService {
public:
    virtual ~ILobbyService() = default;

    virtual void SetLeaveDestination(std::string destination) = 0;
    /// Empty when nobody set one: the board screen follows.
    virtual std::string GetLeaveDestinationAndFlush() = 0;
};

} // namespace Features::Lobby
