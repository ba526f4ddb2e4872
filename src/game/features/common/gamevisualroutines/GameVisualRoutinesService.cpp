/*
 * Keeps the names of playing routines in one list and again per group, and lets each wait ask
 * those collections until the routines are gone. A start adds its name and then raises
 * RoutineStarted; a finish takes out one entry and then raises RoutineFinished, or does nothing
 * for a name that is not playing.
 */
#include "game/features/common/gamevisualroutines/GameVisualRoutinesService.h"

namespace Features::GameVisualRoutines {
namespace {

bool RemoveFirst(std::vector<std::string>& names, const std::string& name)
{
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        return false;
    names.erase(found);
    return true;
}

} // namespace

Task<> GameVisualRoutinesService::WaitAllRoutinesFinished()
{
    co_await Wait::While([this] { return IsAnyRoutineRunning(); });
}

Task<> GameVisualRoutinesService::WaitRoutineGroupFinished(std::string group)
{
    // The lambda refers to the by-value parameter, which lives in the coroutine, so the caller's
    // string may go while the wait runs.
    co_await Wait::While([&] { return IsRoutineGroupRunning(group); });
}

bool GameVisualRoutinesService::IsConcreteRoutineRunning(const std::string& routine) const
{
    return std::ranges::find(m_Routines, routine) != m_Routines.end();
}

Task<> GameVisualRoutinesService::WaitConcreteRoutineFinished(std::string routine)
{
    co_await Wait::While([&] { return IsConcreteRoutineRunning(routine); });
}

void GameVisualRoutinesService::StartRoutine(const std::string& routine, const std::string& group)
{
    StartRoutine(routine, group.empty() ? std::vector<std::string>() : std::vector{group});
}

void GameVisualRoutinesService::StartRoutine(const std::string& routine, const std::vector<std::string>& groups)
{
    m_Routines.push_back(routine);
    for (const auto& group : groups) {
        if (!group.empty())
            m_Groups[group].push_back(routine);
    }
    RoutineStarted.SafeInvoke(routine, groups);
}

void GameVisualRoutinesService::FinishRoutine(const std::string& routine)
{
    if (!RemoveFirst(m_Routines, routine))
        return;
    // A finish carries no group, so the name leaves every group that has it: after starts in X and
    // Y, one finish clears both.
    for (auto& [group, routines] : m_Groups)
        RemoveFirst(routines, routine);
    // IsRoutineGroupRunning asks only whether the key exists, so an emptied group left here would
    // still count as running.
    std::erase_if(m_Groups, [](const auto& group) { return group.second.empty(); });
    RoutineFinished.SafeInvoke(routine);
}

} // namespace Features::GameVisualRoutines
