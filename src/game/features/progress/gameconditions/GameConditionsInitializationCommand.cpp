/*
 * Registers two variables, "level" and "attempt", with the conditions service. Each provider holds
 * a reference to the progress service and asks it whenever a value is wanted, so nothing has to be
 * updated when the player moves on. InitServices creates both and hands them over at start-up.
 */
#include "game/features/progress/gameconditions/GameConditionsInitializationCommand.h"

#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/template/conditions/IConditionsService.h"

namespace Features::GameConditions {
namespace {

using namespace Kestrel::Template::Conditions;

/// "level": the player's level, read anew at every evaluation.
class GameLevelConditionVariableProvider final : public IConditionVariableProvider {
public:
    explicit GameLevelConditionVariableProvider(UserProgress::IUserProgressService& progress) : m_Progress(progress) {}

    // Conditions refer to the variable by this name, so renaming it breaks those that use it.
    std::string Name() const override { return "level"; }
    ConditionVariableTypes VariableType() const override { return ConditionVariableTypes::Long; }
    // Widened to 64 bits to match the Long type declared above.
    ConditionValue Value() const override { return std::int64_t(m_Progress.GetLevel()); }

private:
    // Borrowed: the progress service must outlive the provider.
    UserProgress::IUserProgressService& m_Progress;
};

/// "attempt": 1 during the first try of a level.
class GameLevelAttemptConditionVariableProvider final : public IConditionVariableProvider {
public:
    explicit GameLevelAttemptConditionVariableProvider(UserProgress::IUserProgressService& progress)
        : m_Progress(progress)
    {
    }

    std::string Name() const override { return "attempt"; }
    ConditionVariableTypes VariableType() const override { return ConditionVariableTypes::Long; }
    // The service counts from 0 and conditions from 1: a stored 0 gives 1, and a stored 2 gives 3.
    ConditionValue Value() const override { return std::int64_t(m_Progress.GetAttempt()) + 1; }

private:
    UserProgress::IUserProgressService& m_Progress;
};

} // namespace

Task<> GameConditionsInitializationCommand::InitServices()
{
    auto& conditions = Resolve<IConditionsService>();
    conditions.RegisterVariableProvider(Create<GameLevelConditionVariableProvider>());
    conditions.RegisterVariableProvider(Create<GameLevelAttemptConditionVariableProvider>());
    return {};
}

} // namespace Features::GameConditions
