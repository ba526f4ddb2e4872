/*
 * Wraps a callable as a condition variable. The constructor fixes the variable's type from the
 * callable's return type and stores a function that boxes the result; Value runs that function
 * anew at each call, so nothing is cached.
 */
#pragma once

#include "kestrel/template/conditions/IConditionsService.h"

#include <functional>

namespace Kestrel::Template::Conditions {

/// A variable that calls a function at every evaluation. Its type follows from what the function returns:
///
///     ConditionVariable m_Level{"level", [this] { return m_Progress.Level(); }};
class ConditionVariable final : public IConditionVariableProvider {
public:
    // The callable is kept for later calls, so whatever it refers to must outlive this object.
    template <class Read>
    ConditionVariable(std::string name, Read read)
        : m_Name(std::move(name)),
          m_Type(TypeOf<std::decay_t<std::invoke_result_t<Read>>>()),
          m_Read([read = std::move(read)] { return Box(read()); })
    {
    }

    std::string Name() const override { return m_Name; }
    ConditionVariableTypes VariableType() const override { return m_Type; }
    ConditionValue Value() const override { return m_Read(); }

private:
    template <class T>
    static constexpr ConditionVariableTypes TypeOf()
    {
        // Tested first, because bool is an integral type too and would become Long.
        if constexpr (std::is_same_v<T, bool>)
            return ConditionVariableTypes::Bool;
        else if constexpr (std::is_integral_v<T>)
            return ConditionVariableTypes::Long;
        else if constexpr (std::is_floating_point_v<T>)
            return ConditionVariableTypes::Double;
        else
            return ConditionVariableTypes::String;
    }

    template <class T>
    static ConditionValue Box(const T& value)
    {
        // Catches optionals: a filled one gives its content as a string, an empty one a default
        // ConditionValue. TypeOf reports both as String.
        if constexpr (requires { value.has_value(); })
            return value ? ConditionValue(std::string(*value)) : ConditionValue();
        else if constexpr (TypeOf<T>() == ConditionVariableTypes::Long)
            return static_cast<std::int64_t>(value);
        else
            return value;
    }

    std::string m_Name;
    ConditionVariableTypes m_Type;
    std::function<ConditionValue()> m_Read;
};

} // namespace Kestrel::Template::Conditions
