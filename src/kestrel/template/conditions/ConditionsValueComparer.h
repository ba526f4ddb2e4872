#pragma once

#include "kestrel/template/conditions/ConditionParsedModels.h"
#include "kestrel/template/conditions/IConditionsService.h"

namespace Kestrel::Template::Conditions::ConditionsValueComparer {

/// Real numbers closer than this are equal, and further apart unequal; at exactly this distance they are neither.
inline constexpr double Tolerance = 0.001;

/// The variable is the left operand. Throws when the constant, the value or the operator does not suit its type.
bool CompareConditionValue(const IConditionVariableProvider& variable, const ConditionParsedSingleModel& condition);

} // namespace Kestrel::Template::Conditions::ConditionsValueComparer
