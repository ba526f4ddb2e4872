/*
 * Turns random draws into weighted indexes, and computes medians and subsets. The weighted
 * functions return positions only, which the header's templates map to elements or keys. Subsets
 * come from one index list that is advanced in place and copied out at each state.
 */
#include "game/utils/CollectionsUtils.h"

#include <cmath>
#include <numeric>

namespace Game::Utils::CollectionsUtils {
namespace {

float Sum(std::span<const float> weights)
{
    return std::accumulate(weights.begin(), weights.end(), 0.0f);
}

/// Moves to the next subset of 0 to n - 1; false after the last.
bool Advance(std::vector<int>& indexes, int n)
{
    // Looks from the right for a place that can still grow; the limit falls by one with each step
    // to the left. For n = 4, {0, 2, 3} has 3 and 2 at their limits, so 0 becomes 1 and the rest
    // follow on from it: {1, 2, 3}.
    int highest = n - 1;
    for (auto place = indexes.end(); place != indexes.begin(); --highest) {
        if (*--place < highest) {
            std::iota(place, indexes.end(), *place + 1);
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<std::size_t> DrawWeightedIndex(std::span<const float> weights, Random& random)
{
    // Drawn ahead of the loop, so an empty list uses up a draw as well. Weights 1 and 3 with a
    // draw of 0.5 give a target of 2: the first total, 1, falls short and the second, 4, reaches
    // it.
    const float target = Sum(weights) * static_cast<float>(random.NextDouble());
    float total = 0;
    for (std::size_t index = 0; index < weights.size(); ++index) {
        total += weights[index];
        if (total >= target)
            return index;
    }
    return std::nullopt;
}

std::vector<std::size_t> DrawWeightedOrder(std::span<const float> weights, Random& random)
{
    const float sum = Sum(weights);
    std::vector<double> scores;
    for (const float weight : weights) {
        // Weights that sum to nothing give no number; such scores come last.
        const double score = random.NextDouble() * static_cast<double>(weight / sum);
        // A NaN compares false with everything, which would break the ordering that the sort
        // relies on.
        scores.push_back(std::isnan(score) ? -std::numeric_limits<double>::infinity() : score);
    }

    std::vector<std::size_t> order(weights.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Stable, so that equal scores keep the order of the input: weights that are all zero give 0,
    // 1, 2 and so on.
    std::ranges::stable_sort(order, std::greater(), [&](std::size_t index) { return scores[index]; });
    return order;
}

float Median(std::vector<float> values)
{
    if (values.empty())
        throw InvalidOperationException("Sequence contains no elements");
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : std::midpoint(values[middle - 1], values[middle]);
}

std::vector<std::vector<int>> Combinations(int m, int n, int maxCombinations)
{
    if (m < 1)
        throw ArgumentException("Number of selected elements can't be less than 1");
    if (n < m)
        return {};

    std::vector<int> indexes(static_cast<std::size_t>(m));
    std::iota(indexes.begin(), indexes.end(), 0);
    std::vector<std::vector<int>> combinations;
    for (bool hasMore = true; hasMore && std::ssize(combinations) < maxCombinations; hasMore = Advance(indexes, n))
        combinations.push_back(indexes);
    return combinations;
}

} // namespace Game::Utils::CollectionsUtils
