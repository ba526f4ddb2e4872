#pragma once

#include "engine/core/Core.h"
#include "engine/core/Random.h"

#include <limits>
#include <span>

/// Random choices, medians and combinations. Boards are rebuilt from seeds, so the number and order of the
/// draws are part of each function's contract.
namespace Game::Utils::CollectionsUtils {

/// The index at which the running total of the weights reaches a drawn share of their sum. Always one draw.
/// None without weights, and possibly with negative ones.
std::optional<std::size_t> DrawWeightedIndex(std::span<const float> weights, Random& random);

/// The indexes by falling product of a draw and the share of the weight. One draw for each.
std::vector<std::size_t> DrawWeightedOrder(std::span<const float> weights, Random& random);

/// One draw; none for a single element. Throws for an empty list.
template <class List>
typename List::value_type GetRandomElement(const List& list, Random& random = Random::Shared())
{
    if (list.empty())
        throw ArgumentException("List is empty");
    return list[list.size() == 1 ? 0 : static_cast<std::size_t>(random.Next(static_cast<int>(list.size())))];
}

/// The same by weight. Missing weights repeat the last one and extra ones are ignored; without any the choice is
/// uniform.
template <class List>
typename List::value_type GetRandomElement(
    const List& list, std::vector<float> weights, Random& random = Random::Shared())
{
    if (weights.empty() || list.size() < 2)
        return GetRandomElement(list, random);
    const float lastWeight = weights.back();
    weights.resize(list.size(), lastWeight);
    const auto index = DrawWeightedIndex(weights, random);
    return index ? list[*index] : typename List::value_type{};
}

/// One draw, even for an empty table, which gives the empty key.
template <class Key>
Key GetRandomKey(const OrderedMap<Key, float>& weights, Random& random = Random::Shared())
{
    const auto index = DrawWeightedIndex(weights.Values(), random);
    return index ? weights.Keys()[*index] : Key{};
}

/// The keys in a weighted random order. One draw for each, made by this call.
template <class Key>
std::vector<Key> GetShuffledKeys(const OrderedMap<Key, float>& weights, Random& random = Random::Shared())
{
    const auto keys = weights.Keys();
    std::vector<Key> shuffled;
    for (const std::size_t index : DrawWeightedOrder(weights.Values(), random))
        shuffled.push_back(keys[index]);
    return shuffled;
}

/// In place, from the end; one draw fewer than there are elements.
template <class List>
List& Shuffle(List& list, Random& random = Random::Shared())
{
    for (int count = static_cast<int>(list.size()); count > 1; --count)
        std::iter_swap(list.begin() + random.Next(count), list.begin() + (count - 1));
    return list;
}

/// Throws when there are no values.
float Median(std::vector<float> values);

template <class Range, class Selector>
float Median(const Range& elements, Selector selector)
{
    std::vector<float> values;
    for (const auto& element : elements)
        values.push_back(static_cast<float>(std::invoke(selector, element)));
    return Median(std::move(values));
}

/// The m-element subsets of 0 to n - 1 in lexicographic order; only the first `maxCombinations` are made.
std::vector<std::vector<int>> Combinations(int m, int n, int maxCombinations = std::numeric_limits<int>::max());

template <class T>
std::vector<std::vector<T>> Combinations(const std::vector<T>& list, int m, int maxCombinations)
{
    if (std::ssize(list) < m)
        throw ArgumentException("Array length can't be less than number of selected elements");

    std::vector<std::vector<T>> selections;
    for (const auto& indexes : Combinations(m, static_cast<int>(list.size()), maxCombinations)) {
        auto& selection = selections.emplace_back();
        for (const int index : indexes)
            selection.push_back(list[static_cast<std::size_t>(index)]);
    }
    return selections;
}

} // namespace Game::Utils::CollectionsUtils
