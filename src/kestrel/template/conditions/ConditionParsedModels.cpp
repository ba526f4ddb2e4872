/*
 * Turns text such as "[level;>=;5]&&[vip;=;true]" into single conditions with a name, an operator
 * and a value that stays text. The single model checks one piece and throws when it does not fit.
 * The list stops at the first such piece and keeps it with its exception, so callers must ask
 * Broken before they use the models.
 */
#include "kestrel/template/conditions/ConditionParsedModels.h"

#include <algorithm>

namespace Kestrel::Template::Conditions {
namespace {

constexpr auto SeparateConditionsKey = "&&";
constexpr char StartConditionToken = '[';
constexpr char EndConditionToken = ']';
constexpr auto ConditionSeparatorToken = ";";
constexpr std::size_t ConditionsPartsCount = 3;

ConditionOperators ParseOperator(std::string_view operatorString)
{
    using enum ConditionOperators;
    constexpr std::pair<std::string_view, ConditionOperators> operators[] = {{"=", Equal}, {"==", Equal}, {"<", Less},
        {"<=", LessOrEqual}, {">", Greater}, {">=", GreaterOrEqual}, {"!=", NotEqual}};

    // Compares the whole text, so "<=" cannot be taken for "<" whatever the order of the table.
    for (const auto& [text, member] : operators) {
        if (text == operatorString)
            return member;
    }
    throw ArgumentOutOfRangeException(Format("operatorString: '{0}' is no operator", operatorString));
}

} // namespace

ConditionParsedSingleModel::ConditionParsedSingleModel(std::string_view condition)
{
    // Shorter text cannot hold both brackets. "[]" passes here and fails at the count of parts.
    if (condition.size() < 2)
        throw FormatException("Condition string is too short to be valid");
    if (!condition.starts_with(StartConditionToken) || !condition.ends_with(EndConditionToken))
        throw FormatException("Condition string should start with '[' and end with ']'");

    const auto parts = Strings::Split(condition.substr(1, condition.size() - 2), ConditionSeparatorToken);
    if (parts.size() != ConditionsPartsCount)
        throw FormatException("Condition string should have 3 parts separated by ';'");
    if (std::ranges::any_of(parts, &std::string::empty))
        throw FormatException("All condition parts must not be null or empty");

    Name = parts[0];
    Operator = ParseOperator(parts[1]);
    Value = parts[2];
}

ConditionParsedModels::ConditionParsedModels(std::string_view conditionString)
{
    for (const std::string& piece : Strings::Split(Strings::Replace(conditionString, " ", ""), SeparateConditionsKey)) {
        try {
            Models.emplace_back(piece);
        } catch (const std::exception&) {
            // Drops the pieces parsed so far, so that half a condition is not evaluated as a whole
            // one.
            Models.clear();
            BrokenConditionString = piece;
            Exception = std::current_exception();
            return;
        }
    }
}

} // namespace Kestrel::Template::Conditions
