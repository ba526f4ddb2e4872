/*
 * Holds one pending destination for leaving the lobby; a later one replaces it.
 */
#pragma once

#include "game/features/shell/lobby/ILobbyService.h"

#include <utility>

namespace Features::Lobby {

class LobbyService final : public ILobbyService {
public:
    void SetLeaveDestination(std::string destination) override { m_LeaveDestination = std::move(destination); }
    // Reading clears it, so a destination serves one departure only.
    std::string GetLeaveDestinationAndFlush() override { return std::exchange(m_LeaveDestination, {}); }

private:
    std::string m_LeaveDestination;
};

} // namespace Features::Lobby
