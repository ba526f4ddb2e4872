#pragma once

namespace Features::Leagues {

class ILeaguesService {
public:
    virtual ~ILeaguesService() = default;

    /// Whether leagues are open to the player. From then on the game starts in the lobby.
    virtual bool Available() const = 0;
    /// The level from which they are.
    virtual int MinLevel() const = 0;
};

} // namespace Features::Leagues
