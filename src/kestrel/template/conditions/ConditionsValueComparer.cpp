/*
 * Compares a variable's value with the constant text of a condition. The variable's declared type
 * picks the rules, the constant is parsed to that type, and the value is converted or checked to
 * fit. Misfits are thrown, and the conditions service turns them into a logged false.
 */
#include "kestrel/template/conditions/ConditionsValueComparer.h"

#include <cmath>

namespace Kestrel::Template::Conditions::ConditionsValueComparer {
namespace {

using enum ConditionOperators;

// For bool, false is less than true, so "is_prod > false" holds when is_prod is true.
template <class T>
bool Compare(T left, ConditionOperators operation, T right)
{
    switch (operation) {
    case Equal: return left == right;
    case NotEqual: return left != right;
    case Less: return left < right;
    case LessOrEqual: return left <= right;
    case Greater: return left > right;
    case GreaterOrEqual: return left >= right;
    }
    throw ArgumentOutOfRangeException("Unknown operator " + EnumName(operation));
}

// Turns a failed parse into an exception that names the text and the variable, so "5.5" for a Long
// variable throws instead of being cut to 5.
template <class T>
T Constant(std::optional<T> parsed, const ConditionParsedSingleModel& condition)
{
    if (!parsed)
        throw FormatException(Format("'{0}' is no value of the variable {1}", condition.Value, condition.Name));
    return *parsed;
}

template <class T>
const T& As(const ConditionValue& value)
{
    if (!std::holds_alternative<T>(value))
        throw InvalidOperationException("The variable's value is not of its declared type");
    return std::get<T>(value);
}

// A double is rounded, not truncated: 4.6 gives 5, and under the default rounding mode halves go
// to the even number, so 2.5 gives 2. The empty value gives 0; a bool or a string throws.
std::int64_t AsLong(const ConditionValue& value)
{
    if (std::holds_alternative<double>(value))
        return std::llrint(std::get<double>(value));
    return std::holds_alternative<std::monostate>(value) ? 0 : As<std::int64_t>(value);
}

double AsDouble(const ConditionValue& value)
{
    return std::holds_alternative<double>(value) ? std::get<double>(value) : static_cast<double>(AsLong(value));
}

// Only Equal and NotEqual use the tolerance. 0.1005 against 0.1 is therefore equal and also
// greater, and it is not LessOrEqual.
bool CompareDoubles(double left, ConditionOperators operation, double right)
{
    if (operation == Equal)
        return std::abs(left - right) < Tolerance;
    if (operation == NotEqual)
        return std::abs(left - right) > Tolerance;
    return Compare(left, operation, right);
}

bool CompareStrings(const ConditionValue& left, ConditionOperators operation, const std::string& right)
{
    if (operation != Equal && operation != NotEqual)
        throw NotSupportedException(Format("Strings can't be compared with {0}", operation));
    // The test for the empty value must come first, because As would throw on it.
    const bool equal = !std::holds_alternative<std::monostate>(left) && As<std::string>(left) == right;
    // Flips the result for NotEqual: an empty left side gives equal = false, so Equal fails and
    // NotEqual holds.
    return equal == (operation == Equal);
}

} // namespace

bool CompareConditionValue(const IConditionVariableProvider& variable, const ConditionParsedSingleModel& condition)
{
    const ConditionValue value = variable.Value();
    // The declared type decides, not the one held: a Long variable that holds the double 4.6 is
    // compared as 5.
    switch (variable.VariableType()) {
    case ConditionVariableTypes::Long:
        return Compare(AsLong(value), condition.Operator, Constant(Strings::TryParseLong(condition.Value), condition));
    case ConditionVariableTypes::Double:
        return CompareDoubles(
            AsDouble(value), condition.Operator, Constant(Strings::TryParseDouble(condition.Value), condition));
    case ConditionVariableTypes::Bool:
        // Bool has no reading for the empty value, so an empty one throws here, unlike in the
        // other three types.
        return Compare(
            As<bool>(value), condition.Operator, Constant(Strings::TryParseBool(condition.Value), condition));
    case ConditionVariableTypes::String: return CompareStrings(value, condition.Operator, condition.Value);
    }
    throw ArgumentOutOfRangeException("Unknown variable type " + EnumName(variable.VariableType()));
}

} // namespace Kestrel::Template::Conditions::ConditionsValueComparer
