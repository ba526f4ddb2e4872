/*
 * Declares the service that keeps the variables and parsed strings for condition checks. It
 * borrows what is registered and owns only the parse results. The const checks write to that cache
 * without a lock, so calls must not overlap on several threads.
 */
#pragma once

#include "kestrel/template/conditions/ConditionParsedModels.h"
#include "kestrel/template/conditions/IConditionsService.h"

namespace Kestrel::Template::Conditions {

class ConditionsService final : public IConditionsService {
public:
    explicit ConditionsService(Logger logger) : m_Logger(std::move(logger)) {}

    void RegisterVariableProvider(IConditionVariableProvider& variableProvider) override;
    void UnregisterVariableProvider(IConditionVariableProvider& variableProvider) override;
    void RegisterVariablesContainer(IConditionVariablesContainer& variablesContainer) override;
    void UnregisterVariablesContainer(IConditionVariablesContainer& variablesContainer) override;
    bool IsConditionMet(const std::string& conditionString) const override;
    bool IsAnyConditionMet(const ConditionsList& conditionsList) const override;

private:
    std::shared_ptr<const ConditionParsedModels> Parsed(const std::string& conditionString) const;
    bool Holds(const ConditionParsedSingleModel& condition) const;
    bool Compare(const IConditionVariableProvider& variable, const ConditionParsedSingleModel& condition) const;

    Logger m_Logger;
    // Borrowed pointers in order of registration, which is also the order of lookup.
    std::vector<IConditionVariableProvider*> m_Providers;
    // Asked only after all of m_Providers have failed to match, whichever was registered first.
    std::vector<IConditionVariablesContainer*> m_Containers;
    // Keyed by the exact text, so two spellings of one condition take two entries. Mutable because
    // the const checks fill it.
    mutable std::unordered_map<std::string, std::shared_ptr<const ConditionParsedModels>> m_Parsed;
};

} // namespace Kestrel::Template::Conditions
