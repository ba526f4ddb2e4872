#pragma once

#include "kestrel/template/conditions/ConditionsList.h"

#include <cstdint>
#include <memory>
#include <variant>

namespace Kestrel::Template::Conditions {

enum class ConditionVariableTypes { Long, Double, Bool, String };

/// The empty value reads as 0 for a number and differs from every text.
using ConditionValue = std::variant<std::monostate, std::int64_t, double, bool, std::string>;

/// One variable that conditions can name. ConditionVariable makes one from a function.
class IConditionVariableProvider {
public:
    virtual ~IConditionVariableProvider() = default;

    virtual std::string Name() const = 0;
    virtual ConditionVariableTypes VariableType() const = 0;
    virtual ConditionValue Value() const = 0;
};

/// Variables that are made on demand; asked for the names that no provider has.
class IConditionVariablesContainer {
public:
    virtual ~IConditionVariablesContainer() = default;

    /// Null for an unknown name.
    virtual std::shared_ptr<IConditionVariableProvider> SearchForVariableProvider(const std::string& variableName) = 0;
};

/// Evaluates strings such as "[day_lt;>=;3]&&[total_purchase_count;=;0]". A broken string is logged and does
/// not hold; one that names an unknown variable does not hold either.
class IConditionsService {
public:
    virtual ~IConditionsService() = default;

    // What is registered stays its registrant's, who unregisters it if it dies before the game ends.
    // Of two variables with one name, the one registered first answers.
    virtual void RegisterVariableProvider(IConditionVariableProvider& variableProvider) = 0;
    virtual void UnregisterVariableProvider(IConditionVariableProvider& variableProvider) = 0;
    virtual void RegisterVariablesContainer(IConditionVariablesContainer& variablesContainer) = 0;
    virtual void UnregisterVariablesContainer(IConditionVariablesContainer& variablesContainer) = 0;

    /// The empty string holds.
    virtual bool IsConditionMet(const std::string& conditionString) const = 0;
    /// The empty list holds.
    virtual bool IsAnyConditionMet(const ConditionsList& conditionsList) const = 0;
};

} // namespace Kestrel::Template::Conditions
