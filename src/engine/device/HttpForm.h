#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Forms as browsers post them (application/x-www-form-urlencoded), and the names of HTTP's status codes.
namespace Engine::HttpForm {

using Fields = std::vector<std::pair<std::string, std::string>>;

inline constexpr std::string_view ContentType = "application/x-www-form-urlencoded";

/// "name=value&…" in the fields' order, each byte of UTF-8 outside the unreserved ones as %XX and a space as "+".
std::string Encode(const Fields& fields);
/// The fields of such a body in their order; a "%" without two hexadecimal digits stays as it is.
Fields Decode(std::string_view body);

/// The status's name in the usual list, as "NotFound" for 404; its number when it has no name.
std::string StatusName(int status);

} // namespace Engine::HttpForm
