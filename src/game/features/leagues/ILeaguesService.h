#pragma once

namespace Features::Leagues {

class ILeaguesService {
public:
    virtual ~ILeaguesService() = default;

    /// Whether leagues are open to the player. From then on the game starts in the lobby.
    virtual bool Available() const = 0;
};

class EmptyLeaguesService : public ILeaguesService {
public:
    bool Available() const override { return false; }
};

} // namespace Features::Leagues
