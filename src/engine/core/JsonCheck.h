#pragma once

#include <string_view>

namespace Engine {

enum class JsonCheck {
    /// `Json::Parse` refuses it.
    Malformed,
    /// Values and blanks alone: the text may stand as it is inside another document.
    Plain,
    /// A byte order mark, a comment or a zero byte that ends it early: only what it says may stand in another document,
    /// written anew.
    Decorated,
};

/// How `Json::Parse` takes the text, found without making its values.
JsonCheck CheckJson(std::string_view text);

} // namespace Engine
