#pragma once

#include "engine/core/Core.h"

namespace Features::GameEventsManager {

/// An event that takes turns with others. It decides by itself whether it can be offered; the manager only orders,
/// counts and remembers.
class IGameEventsManagerParticipant {
public:
    virtual ~IGameEventsManagerParticipant() = default;

    /// As listed in the remote queue.
    virtual std::string EventId() const = 0;
    virtual bool IsAvailable() const = 0;
    /// The player has declined it too often.
    virtual void MakeUnavailable() = 0;
    /// Marks it available if it can be offered now. False also when it is available already.
    virtual bool TryToMakeAvailable() = 0;
    /// Follows at once: the event brings its saved state up to date.
    virtual void StartEvent() = 0;
};

/// Offers a configured number of events at a time, from a daily queue.
class IGameEventsManagerService {
public:
    virtual ~IGameEventsManagerService() = default;

    /// With the event's id, and whether it is on offer.
    Event<std::string, bool> OnEventAvailabilityUpdated;

    virtual void Init() = 0;
    /// The participant must live as long as the game.
    virtual void RegisterParticipant(IGameEventsManagerParticipant& participant) = 0;
    /// The player turned the event down. After enough of these it is withdrawn for the rest of the day.
    virtual void DeclineEvent(const std::string& eventId) = 0;
    /// Between these two the event is offered first after a restart.
    virtual void StartGame(const std::string& eventId) = 0;
    virtual void EndGame(const std::string& eventId) = 0;
    /// For an event that has withdrawn itself.
    virtual void MakeEventUnavailable(const std::string& eventId) = 0;
};

class IGameEventsManagerSystem {
public:
    virtual ~IGameEventsManagerSystem() = default;

    virtual void Init() = 0;
    /// Ask once for each win: after a yes, the next few wins are skipped.
    virtual bool IsCanBeShownInWinPopup(const std::string& eventId) = 0;
};

} // namespace Features::GameEventsManager
