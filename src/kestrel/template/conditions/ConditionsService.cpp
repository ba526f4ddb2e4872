/*
 * Evaluates condition strings against registered variables. A string is parsed once and kept, each
 * of its parts is matched to a variable by name, and the comparer gives the verdict; a string
 * holds when all its parts do. Values are read anew at each evaluation, so only the parse is
 * reused. Parse errors and comparison errors end as a logged false and do not reach the caller.
 */
#include "kestrel/template/conditions/ConditionsService.h"

#include "engine/core/AddOnce.h"
#include "kestrel/template/conditions/ConditionsValueComparer.h"

#include <algorithm>

namespace Kestrel::Template::Conditions {

void ConditionsService::RegisterVariableProvider(IConditionVariableProvider& variableProvider)
{
    AddOnce(m_Providers, variableProvider);
}

void ConditionsService::UnregisterVariableProvider(IConditionVariableProvider& variableProvider)
{
    // Matches by address, not by name, so another variable of the same name stays and takes over.
    std::erase(m_Providers, &variableProvider);
}

void ConditionsService::RegisterVariablesContainer(IConditionVariablesContainer& variablesContainer)
{
    AddOnce(m_Containers, variablesContainer);
}

void ConditionsService::UnregisterVariablesContainer(IConditionVariablesContainer& variablesContainer)
{
    std::erase(m_Containers, &variablesContainer);
}

bool ConditionsService::IsConditionMet(const std::string& conditionString) const
{
    if (conditionString.empty())
        return true;

    // The shared pointer keeps the models alive through the loop below, even if a variable's
    // function evaluates another condition and that empties the cache.
    const auto parsedOnce = Parsed(conditionString);
    const ConditionParsedModels& parsed = *parsedOnce;
    if (parsed.Broken()) {
        m_Logger.Error("Condition string '{0}' is broken in whole condition: '{1}'. Exception : {2}",
            parsed.BrokenConditionString, conditionString, parsed.Exception);
        return false;
    }
    // Stops at the first part that fails, so the variables and constants of later parts are not
    // looked at and cannot log an error.
    return std::ranges::all_of(parsed.Models, [this](const auto& condition) { return Holds(condition); });
}

std::shared_ptr<const ConditionParsedModels> ConditionsService::Parsed(const std::string& conditionString) const
{
    // Some conditions are asked at every frame, and their texts come from a few settings.
    constexpr std::size_t MaxKept = 512;
    // Broken strings are kept as well: they are parsed once, yet logged at each evaluation.
    if (const auto found = m_Parsed.find(conditionString); found != m_Parsed.end())
        return found->second;
    // The 513th distinct text empties the whole cache before it goes in, which bounds the memory
    // without tracking use.
    if (m_Parsed.size() >= MaxKept)
        m_Parsed.clear();
    return m_Parsed[conditionString] = std::make_shared<const ConditionParsedModels>(conditionString);
}

bool ConditionsService::IsAnyConditionMet(const ConditionsList& conditionsList) const
{
    return conditionsList.empty()
        || std::ranges::any_of(conditionsList, [this](const auto& text) { return IsConditionMet(text); });
}

// The first provider with exactly this name, case included, decides alone; a false from it does
// not lead on to later providers or containers.
bool ConditionsService::Holds(const ConditionParsedSingleModel& condition) const
{
    for (const IConditionVariableProvider* provider : m_Providers) {
        if (provider->Name() == condition.Name)
            return Compare(*provider, condition);
    }
    for (IConditionVariablesContainer* container : m_Containers) {
        // The container may make the variable for this call, so the pointer is held until the
        // comparison is done.
        if (const auto provider = container->SearchForVariableProvider(condition.Name))
            return Compare(*provider, condition);
    }
    // An unknown name fails under each operator, so "[unknown;!=;5]" does not hold either.
    return false;
}

bool ConditionsService::Compare(
    const IConditionVariableProvider& variable, const ConditionParsedSingleModel& condition) const
{
    try {
        return ConditionsValueComparer::CompareConditionValue(variable, condition);
    } catch (const std::exception& error) {
        m_Logger.Error(error, "Error while comparing condition value, exception: {0}", error);
        return false;
    }
}

} // namespace Kestrel::Template::Conditions
