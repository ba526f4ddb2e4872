#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Template::Conditions {

enum class ConditionOperators { Equal, Less, LessOrEqual, Greater, GreaterOrEqual, NotEqual };

/// One "[name;operator;value]".
struct ConditionParsedSingleModel {
    /// Throws when the text has another form.
    explicit ConditionParsedSingleModel(std::string_view condition);

    std::string Name;
    ConditionOperators Operator = ConditionOperators::Equal;
    std::string Value;
};

/// Single conditions joined by "&&". Every space is dropped first, also inside names and values.
struct ConditionParsedModels {
    explicit ConditionParsedModels(std::string_view conditionString);

    bool Broken() const { return Exception != nullptr; }

    /// Empty when broken.
    std::vector<ConditionParsedSingleModel> Models;
    std::string BrokenConditionString;
    std::exception_ptr Exception;
};

} // namespace Kestrel::Template::Conditions
