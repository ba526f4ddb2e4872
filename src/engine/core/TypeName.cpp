/*
 * Turns run-time type information into readable names, or the raw name if demangling fails.
 */
#include "engine/core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Engine {

std::string FullTypeName(const std::type_info& type)
{
    // __cxa_demangle allocates its result with malloc, hence std::free.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : type.name();
}

std::string TypeName(const std::type_info& type)
{
    return std::string(WithoutNamespace(FullTypeName(type)));
}

} // namespace Engine
