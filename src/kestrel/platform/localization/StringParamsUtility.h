#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Platform::Localization::StringParamsUtility {

/// Plain items such as "{0}", each occurrence for itself; "{0:N0}" is not one.
std::size_t CountPlaceholders(std::string_view text);

/// Never throws, since a remote override may supply any text: one that cannot be formatted comes back unchanged.
std::string ApplyParamsToString(const std::string& text, std::span<const FormatArgument> args);

} // namespace Kestrel::Platform::Localization::StringParamsUtility
