#pragma once

#include "engine/core/Errors.h"
#include "engine/core/Record.h"

namespace Engine {

/// Reads a record of a `Type` and an `Amount`, such as a reward: in full, or short as its first member,
/// `{"Coins": 500}`, which leaves its other members at their defaults.
template <class T>
void ReadTypeAmount(const Json& json, T& record)
{
    if (!json.IsObject())
        throw JsonException("Expected object start");
    if (json.FindIgnoreCase("Type") && json.FindIgnoreCase("Amount"))
        return RecordMapper::Read(json, record);
    if (json.Members().empty())
        throw JsonException("Expected at least one property");

    const auto& [type, amount] = json.Members().front();
    record = {type, amount.AsLong()};
}

/// Reads a list of them, as an array or short as one object, `{"Coins": 500, "Undo": 1}`, and hands each to `add`.
template <class T, class Add>
void ReadTypeAmounts(const Json& json, Add add)
{
    if (json.IsArray()) {
        for (const Json& element : json.Elements())
            add(FromJson<T>(element));
    } else if (json.IsObject()) {
        for (const auto& [type, amount] : json.Members())
            add(T{type, amount.AsLong()});
    } else {
        throw JsonException("Unexpected token type");
    }
}

} // namespace Engine
