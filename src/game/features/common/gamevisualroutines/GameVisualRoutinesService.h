/*
 * Counts playing routines by repeating their names instead of keeping numbers. The plain list
 * decides whether a routine, or anything at all, is running, and the map decides it for groups.
 * The two can differ: a name started twice still runs after its first finish, though its groups
 * may have ended.
 */
#pragma once

#include "game/features/common/gamevisualroutines/IGameVisualRoutinesService.h"

#include <map>

namespace Features::GameVisualRoutines {

class GameVisualRoutinesService final : public IGameVisualRoutinesService, public Owner {
public:
    bool IsAnyRoutineRunning() const override { return !m_Routines.empty(); }
    Task<> WaitAllRoutinesFinished() override;
    // Right only as long as FinishRoutine drops each group it empties.
    bool IsRoutineGroupRunning(const std::string& group) const override { return m_Groups.contains(group); }
    Task<> WaitRoutineGroupFinished(std::string group) override;
    bool IsConcreteRoutineRunning(const std::string& routine) const override;
    Task<> WaitConcreteRoutineFinished(std::string routine) override;

    void StartRoutine(const std::string& routine, const std::string& group) override;
    void StartRoutine(const std::string& routine, const std::vector<std::string>& groups) override;
    void FinishRoutine(const std::string& routine) override;

private:
    /// A name appears once for every start that has not finished.
    std::vector<std::string> m_Routines;
    /// Only groups that have routines.
    std::map<std::string, std::vector<std::string>> m_Groups;
};

} // namespace Features::GameVisualRoutines
