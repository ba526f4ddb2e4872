/*
 * Adds amounts from text commands to saved variables and offers those variables to conditions. The
 * service parses a whole batch into one amount per name, then reads, adds and writes each through
 * the container. The container checks the name's prefix and saves after each write.
 */
#include "kestrel/template/liveops/definedvariables/LiveOpsDefinedVariablesService.h"

#include "kestrel/template/conditions/ConditionVariable.h"

namespace Kestrel::Template::Features::LiveOps::DefinedVariables {
namespace {

bool IsVariableName(std::string_view name)
{
    return name.starts_with(ILiveOpsDefinedVariablesContainer::VariableNamePrefix);
}

// Adds as unsigned, since signed overflow is undefined behaviour. The largest value plus 1 wraps
// to the smallest.
std::int64_t WrappingSum(std::int64_t first, std::int64_t second)
{
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(first) + static_cast<std::uint64_t>(second));
}

} // namespace

void LiveOpsDefinedVariablesContainer::SetVariable(const std::string& variableName, std::int64_t value)
{
    // A bad name is logged and nothing is stored or saved.
    if (!IsVariableName(variableName))
        return m_Logger.Error("Variable name '{0}' is not valid. Variable name should start with '*'", variableName);
    m_Storage.SetVariable(variableName, value);
    m_Storage.SaveStorage();
}

std::int64_t LiveOpsDefinedVariablesContainer::GetVariable(const std::string& variableName) const
{
    // A name without the prefix reads as 0 without a log entry, unlike in SetVariable.
    return IsVariableName(variableName) && m_Storage.HasVariable(variableName) ? m_Storage.GetVariable(variableName)
                                                                               : 0;
}

std::shared_ptr<Conditions::IConditionVariableProvider> LiveOpsDefinedVariablesContainer::SearchForVariableProvider(
    const std::string& variableName)
{
    // Null tells the caller that this container doesn't handle the name.
    if (!IsVariableName(variableName))
        return nullptr;
    // The value is read now and captured, so a provider that is kept doesn't see later changes. A
    // valid name that was never set gets a provider giving 0.
    return std::make_shared<Conditions::ConditionVariable>(
        variableName, [value = GetVariable(variableName)] { return value; });
}

void LiveOpsDefinedVariablesService::UpdateVariables(
    const std::string& liveOpsId, const std::vector<std::string>& updateVariablesCommands)
{
    try {
        // Parse finishes the whole batch before the first write, so a bad last command leaves the
        // earlier ones unapplied. With 4 stored, "*bought;1" writes 5.
        for (const auto& [name, amount] : Parse(liveOpsId, updateVariablesCommands))
            m_Variables.SetVariable(name, WrappingSum(m_Variables.GetVariable(name), amount));
    } catch (const std::exception& error) {
        m_Logger.Error("UpdateVariables: Exception while updating liveOps variables for {0}: {1}", liveOpsId, error);
    }
}

OrderedMap<std::string, std::int64_t> LiveOpsDefinedVariablesService::Parse(
    const std::string& liveOpsId, const std::vector<std::string>& commands) const
{
    OrderedMap<std::string, std::int64_t> amounts;
    for (const std::string& command : commands) {
        const auto parts = Strings::Split(command, CommandDelimiter);
        // Exactly a name and an amount: "*bought" and "*bought;1;2" are both refused.
        if (parts.size() != 2) {
            m_Logger.Error(
                "UpdateVariables: Invalid count of update parts in {0} update string: {1}", liveOpsId, command);
            return {};
        }
        const std::string& name = parts[0];
        if (!IsVariableName(name)) {
            m_Logger.Error(
                "UpdateVariables: Invalid variable name in {0} update string: {1}. Variable name have to start with *",
                liveOpsId, name);
            return {};
        }
        const auto amount = Strings::TryParseLong(parts[1]);
        // Leaves through the catch in UpdateVariables, which logs it; the batch is dropped as with
        // the other malformed commands.
        if (!amount)
            throw FormatException(Format("'{0}' is not a whole number", parts[1]));
        // Repeated names add up: "*bought;1" and "*bought;2" become one amount of 3, and so one
        // write.
        amounts[name] = WrappingSum(amounts.GetOr(name), *amount);
    }
    return amounts;
}

} // namespace Kestrel::Template::Features::LiveOps::DefinedVariables
