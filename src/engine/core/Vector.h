#pragma once

#include "engine/core/Record.h"

#include <compare>

namespace Engine {

/// A pair of numbers; in JSON an object with "x" and "y".
template <class T>
struct BasicVector2 {
    T x = 0;
    T y = 0;

    BasicVector2 operator+(BasicVector2 other) const { return {x + other.x, y + other.y}; }
    BasicVector2 operator-(BasicVector2 other) const { return {x - other.x, y - other.y}; }
    BasicVector2 operator*(T factor) const { return {x * factor, y * factor}; }
    auto operator<=>(const BasicVector2&) const = default;

    std::string ToString() const { return "(" + ToText(x) + ", " + ToText(y) + ")"; }

    RECORD(x, y)
};

using Vector2Int = BasicVector2<int>;
using Vector2 = BasicVector2<float>;

} // namespace Engine
