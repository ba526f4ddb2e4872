/*
 * Registers the player's level and attempt as variables that game conditions can refer to by name.
 */
#include "game/features/gameconditions/GameConditionsInitializationCommand.h"

#include "game/features/userprogress/IUserProgressService.h"
#include "kestrel/template/conditions/ConditionVariable.h"

namespace Features::GameConditions {
namespace {

using namespace Kestrel::Template::Conditions;

class GameConditionVariables {
public:
    // The lambdas read progress when they are called, so values stay current, but progress has to
    // outlive them. The attempt is counted from one: a stored 0 gives 1.
    GameConditionVariables(IConditionsService& conditions, UserProgress::IUserProgressService& progress)
        : m_Level("level", [&progress] { return progress.GetLevel(); }),
          m_Attempt("attempt", [&progress] { return std::int64_t(progress.GetAttempt()) + 1; })
    {
        conditions.RegisterVariableProvider(m_Level);
        conditions.RegisterVariableProvider(m_Attempt);
    }

private:
    ConditionVariable m_Level;
    /// 1 during the first try of a level.
    ConditionVariable m_Attempt;
};

} // namespace

Task<> GameConditionsInitializationCommand::InitServices()
{
    // The constructor does the registering, so the result is not needed.
    Create<GameConditionVariables>();
    return {};
}

} // namespace Features::GameConditions
