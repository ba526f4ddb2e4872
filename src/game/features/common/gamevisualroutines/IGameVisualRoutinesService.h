#pragma once

#include "engine/core/Core.h"

namespace Features::GameVisualRoutines {

namespace GameVisualRoutinesServiceConstants {
inline constexpr const char* BoostersGroup = "Boosters";
}

/// Counts, by name, the visual sequences that are playing, so that others can wait for them.
/// A routine that is never finished blocks its waiters for good, so finish it in a guard:
///
///     routines.StartRoutine("boosterUndo", BoostersGroup);
///     ScopeGuard finish([&routines] { routines.FinishRoutine("boosterUndo"); });
class IGameVisualRoutinesService {
public:
    virtual ~IGameVisualRoutinesService() = default;

    /// The routine and its groups.
    Event<std::string, std::vector<std::string>> RoutineStarted;
    Event<std::string> RoutineFinished;

    virtual bool IsAnyRoutineRunning() const = 0;
    virtual Task<> WaitAllRoutinesFinished() = 0;
    virtual bool IsRoutineGroupRunning(const std::string& group) const = 0;
    virtual Task<> WaitRoutineGroupFinished(std::string group) = 0;
    virtual bool IsConcreteRoutineRunning(const std::string& routine) const = 0;
    virtual Task<> WaitConcreteRoutineFinished(std::string routine) = 0;

    /// An empty group name stands for no group.
    virtual void StartRoutine(const std::string& routine, const std::string& group = {}) = 0;
    virtual void StartRoutine(const std::string& routine, const std::vector<std::string>& groups) = 0;
    virtual void FinishRoutine(const std::string& routine) = 0;
};

} // namespace Features::GameVisualRoutines
