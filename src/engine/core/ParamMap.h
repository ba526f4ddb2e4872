#pragma once

#include "engine/core/Errors.h"

#include <any>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

/// Named values of any type, handed to a screen or a popup: `{{"place", "Lobby"}, {"count", 3}}`.
/// A value is read back as the type it was stored as; any kind of text is stored as std::string.
class ParamMap {
public:
    struct Entry {
        template <class T>
        Entry(std::string_view key, T value) : Key(key)
        {
            if constexpr (std::is_convertible_v<T, std::string_view>)
                Value = std::string(value);
            else
                Value = std::move(value);
        }

        std::string Key;
        std::any Value;
    };

    ParamMap() = default;
    ParamMap(std::initializer_list<Entry> entries)
    {
        for (const Entry& entry : entries)
            m_Values[entry.Key] = entry.Value;
    }

    template <class T>
    void Set(std::string_view key, T value)
    {
        Entry entry(key, std::move(value));
        m_Values[entry.Key] = std::move(entry.Value);
    }

    bool Empty() const { return m_Values.empty(); }
    /// In the order of their keys.
    std::vector<std::string> Keys() const
    {
        std::vector<std::string> keys;
        for (const auto& [key, value] : m_Values)
            keys.push_back(key);
        return keys;
    }
    /// The value, whatever its type; null when there is none.
    const std::any* FindAny(std::string_view key) const
    {
        const auto entry = m_Values.find(key);
        return entry == m_Values.end() ? nullptr : &entry->second;
    }
    bool Contains(std::string_view key) const { return m_Values.contains(key); }

    /// Nothing when the key is absent or holds another type.
    template <class T>
    std::optional<T> Find(std::string_view key) const
    {
        const auto entry = m_Values.find(key);
        const T* value = entry == m_Values.end() ? nullptr : std::any_cast<T>(&entry->second);
        return value ? std::optional<T>(*value) : std::nullopt;
    }

    /// Throws when the key is absent or holds another type.
    template <class T>
    T Get(std::string_view key) const
    {
        if (std::optional<T> value = Find<T>(key))
            return *std::move(value);
        throw KeyNotFoundException("Parameter \"" + std::string(key) + "\" is missing or has another type");
    }

private:
    std::map<std::string, std::any, std::less<>> m_Values;
};

} // namespace Engine
