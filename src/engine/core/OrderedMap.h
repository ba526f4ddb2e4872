/*
 * Stores key and value pairs in one vector and finds a key by comparing with == from the front, so
 * keys need neither a hash nor an ordering. Look-ups rest on IndexOf, and insertions append only
 * after a look-up has failed, which keeps keys unique. Iterators give access to whole pairs, so
 * code that uses them must not change a key into one that is already present.
 */
#pragma once

#include "engine/core/Errors.h"
#include "engine/core/Format.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace Engine {

/// A map that keeps insertion order, for maps whose order can be seen. Look-up is linear, and adding or
/// removing an entry invalidates references, as in a vector.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries)
    {
        // A repeated key keeps its first place but takes the last value: {{"a", 1}, {"b", 2},
        // {"a", 3}} gives a = 3, then b = 2.
        for (const auto& [key, value] : entries)
            insert_or_assign(key, value);
    }

    iterator begin() { return m_Entries.begin(); }
    iterator end() { return m_Entries.end(); }
    const_iterator begin() const { return m_Entries.begin(); }
    const_iterator end() const { return m_Entries.end(); }
    std::size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }
    void clear() { m_Entries.clear(); }

    // IndexOf gives the size for an absent key, so the sum is then end().
    iterator find(const Key& key) { return begin() + IndexOf(key); }
    const_iterator find(const Key& key) const { return begin() + IndexOf(key); }
    bool contains(const Key& key) const { return find(key) != end(); }

    /// The value, or null when the key is absent.
    Value* TryGet(const Key& key) { return const_cast<Value*>(std::as_const(*this).TryGet(key)); }
    const Value* TryGet(const Key& key) const
    {
        const auto found = find(key);
        return found == end() ? nullptr : &found->second;
    }
    // Returns a copy, which stays valid when the map changes. The fallback is built even if the
    // key is present.
    Value GetOr(const Key& key, Value fallback = {}) const
    {
        const Value* value = TryGet(key);
        return value ? *value : std::move(fallback);
    }

    // The cast is sound because this overload is chosen only for a map that is not const.
    Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    const Value& at(const Key& key) const
    {
        if (const Value* value = TryGet(key))
            return *value;
        throw KeyNotFoundException("The given key " + Quote(key) + "was not present in the dictionary");
    }

    // An absent key is added with a value-initialized value, 0 for an int, so even reading this
    // way can grow the map; TryGet and at never add.
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args)
    {
        // For a present key no Value is built and the arguments stay untouched.
        if (const auto found = find(key); found != end())
            return {found, false};
        m_Entries.emplace_back(key, Value(std::forward<Args>(args)...));
        // Taken after the append, which may have moved the entries to new storage.
        return {end() - 1, true};
    }
    void insert_or_assign(const Key& key, Value value)
    {
        // Overwriting leaves the entry at its old position.
        if (Value* existing = TryGet(key))
            *existing = std::move(value);
        else
            m_Entries.emplace_back(key, std::move(value));
    }
    /// Throws when the key is already present.
    void Add(const Key& key, Value value)
    {
        if (!try_emplace(key, std::move(value)).second)
            throw ArgumentException("An item with the same key " + Quote(key) + " has already been added");
    }

    // Later entries move up, so the order holds. The result points at the entry after the removed
    // one, which a loop that erases must continue from.
    iterator erase(const_iterator position) { return m_Entries.erase(position); }
    std::size_t erase(const Key& key)
    {
        const auto found = find(key);
        if (found == end())
            return 0;
        erase(found);
        return 1;
    }

    // Same order as Values(), so equal indices belong together.
    std::vector<Key> Keys() const
    {
        std::vector<Key> keys;
        for (const auto& entry : m_Entries)
            keys.push_back(entry.first);
        return keys;
    }
    std::vector<Value> Values() const
    {
        std::vector<Value> values;
        for (const auto& entry : m_Entries)
            values.push_back(entry.second);
        return values;
    }

    // Compares entry by entry, so two maps with the same entries in a different order are unequal.
    bool operator==(const OrderedMap&) const = default;

private:
    std::ptrdiff_t IndexOf(const Key& key) const
    {
        std::size_t index = 0;
        while (index < m_Entries.size() && !(m_Entries[index].first == key))
            ++index;
        return static_cast<std::ptrdiff_t>(index);
    }

    static std::string Quote(const Key& key)
    {
        // The branch is resolved at compile time, so a key type without a text form still
        // compiles; its messages just leave the key out.
        if constexpr (std::is_arithmetic_v<Key> || std::is_same_v<Key, std::string>)
            return "'" + ToText(key) + "' ";
        else
            return {};
    }

    std::vector<value_type> m_Entries;
};

} // namespace Engine
