#pragma once

#include <string>
#include <vector>

namespace Kestrel::Template::Conditions {

/// The availability conditions of a remote record. The list holds when any of its strings does, or when it is empty.
using ConditionsList = std::vector<std::string>;

} // namespace Kestrel::Template::Conditions
