/*
 * Keeps three registries keyed by class: commands, conditions and rules. A rule holds only keys,
 * so running one looks up each condition, stops at the first that fails, and then looks up each
 * command and runs it. Because of these late lookups, commands and conditions may be registered
 * after the rules that name them. A missing entry is logged and never throws.
 */
#include "game/features/common/commandsenvironment/CommandsEnvironment.h"

#include "engine/core/TypeName.h"

namespace Features::CommandsEnvironment {

namespace {

// The key comes from the object behind the pointer, not from the pointer's interface type, so each
// concrete class gets its own entry. Null instances are skipped, and try_emplace leaves an
// existing entry as it is.
template <class Registry, class Instances>
void Register(Registry& registry, const Instances& instances)
{
    for (const auto& instance : instances) {
        if (instance)
            registry.try_emplace(TypeKey(typeid(*instance)), instance);
    }
}

/// Said of a missing condition or rule too.
void LogMissing(const Logger& logger, const TypeKey& type)
{
    logger.Error("Can't find Command: {0}", type.FullName());
}

} // namespace

std::string TypeKey::FullName() const
{
    return FullTypeName(*m_Type);
}

void CommandsProcessor::AddCommands(ICommandsKeeper& commandsKeeper)
{
    Register(m_Commands, commandsKeeper.GetCommands());
}

void CommandsProcessor::ExecuteCommands(TypeKey commandType)
{
    const auto found = m_Commands.find(commandType);
    if (found == m_Commands.end()) {
        LogMissing(m_Logger, commandType);
        return;
    }
    // The instance outlives a command that adds more commands while it runs.
    const std::shared_ptr<ICommand> command = found->second;
    command->Execute();
}

void ConditionsProcessor::AddConditions(IConditionsKeeper& conditionsKeeper)
{
    Register(m_Conditions, conditionsKeeper.GetConditions());
}

// An unknown condition counts as failed, so a rule that names one does not run.
bool ConditionsProcessor::CheckCondition(TypeKey conditionType)
{
    const auto found = m_Conditions.find(conditionType);
    if (found == m_Conditions.end()) {
        LogMissing(m_Logger, conditionType);
        return false;
    }
    return found->second->TryPass();
}

void CleverCommandsProcessor::Init(ICommandsProcessor& commandsProcessor, IConditionsProcessor& conditionsProcessor,
    ICleverCommandsKeeper& cleverCommandsKeeper)
{
    m_CommandsProcessor = &commandsProcessor;
    m_ConditionsProcessor = &conditionsProcessor;
    Register(m_Commands, cleverCommandsKeeper.GetCommands());
}

void CleverCommandsProcessor::ExecuteCommand(TypeKey commandType)
{
    const auto found = m_Commands.find(commandType);
    // A rule run before Init ends here too, with the same message as an unknown one.
    if (found == m_Commands.end() || !m_CommandsProcessor || !m_ConditionsProcessor) {
        LogMissing(m_Logger, commandType);
        return;
    }
    const std::shared_ptr<ICleverCommand> rule = found->second;
    // An empty list of conditions passes, so such a rule always runs its commands.
    for (const TypeKey& condition : rule->Conditions()) {
        if (!m_ConditionsProcessor->CheckCondition(condition))
            return;
    }
    // A missing command is logged and skipped, and the ones after it still run.
    for (const TypeKey& command : rule->Commands())
        m_CommandsProcessor->ExecuteCommands(command);
}

void CommandsEnvironmentInitCommand::BindDependencies()
{
    const auto channel = [](std::string_view type) {
        return Format("{0}.{1}", CommandsEnvironmentConstants::LoggerChanel, type);
    };
    // The processors are transient, so whoever adds commands must keep the instance and pass that
    // same one to Init.
    BindLogger<CommandsProcessor>(channel(FullTypeName<CommandsProcessor>()));
    Bind<ICommandsProcessor>().To<CommandsProcessor>().AsTransient();
    BindLogger<ConditionsProcessor>(channel(FullTypeName<IConditionsProcessor>()));
    Bind<IConditionsProcessor>().To<ConditionsProcessor>().AsTransient();
    BindLogger<CleverCommandsProcessor>(channel(FullTypeName<ICleverCommandsProcessor>()));
    Bind<ICleverCommandsProcessor>().To<CleverCommandsProcessor>().AsTransient();
}

} // namespace Features::CommandsEnvironment
