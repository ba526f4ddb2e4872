#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace Engine {

/// The qualified name of T, which may be incomplete: "Features::Lives::LivesService".
template <class T>
constexpr std::string_view FullTypeName()
{
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr auto first = signature.find("T = ") + 4;
    return signature.substr(first, signature.rfind(']') - first);
}

constexpr std::string_view WithoutNamespace(std::string_view name)
{
    const auto separator = name.substr(0, name.find('<')).rfind("::");
    return separator == std::string_view::npos ? name : name.substr(separator + 2);
}

/// The name of T without its namespaces. Save keys, "$type" members and command names come from here.
template <class T>
constexpr std::string_view TypeName()
{
    return WithoutNamespace(FullTypeName<T>());
}

/// The same for an object's run-time type: `TypeName(typeid(*this))`.
std::string TypeName(const std::type_info& type);
std::string FullTypeName(const std::type_info& type);

/// Identifies a type by its address. Unlike `typeid`, it works for incomplete types.
struct TypeTag {
    std::string_view Name;
};
using TypeId = const TypeTag*;

template <class T>
inline constexpr TypeTag TagOf{TypeName<T>()};

template <class T>
constexpr TypeId TypeIdOf()
{
    return &TagOf<std::remove_cv_t<T>>;
}

} // namespace Engine
