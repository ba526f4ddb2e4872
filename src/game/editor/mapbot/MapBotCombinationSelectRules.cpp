/*
 * Chooses one list of tiles by a weighted draw over ranks. Select finds the rule's ordering,
 * groups the lists that share a measure and a type, sorts those groups and draws a group by its
 * place, then a list within it. The two public functions differ only in their table of rules and
 * their measure, average layer or number of picks.
 */
#include "game/editor/mapbot/MapBotCombinationSelectRules.h"

#include "game/utils/CollectionsUtils.h"

namespace Features::MapBot::MapBotCombinationSelectRules {
namespace {

using enum MapBotCombinationSelectRuleType;
using Game::Utils::CollectionsUtils::GetRandomElement;

// Lists with equal ranks compete as one choice. The type is a view into a tile's own string, so a
// rank must not outlive the lists it came from.
struct Rank {
    float Measure = 0;
    std::string_view Type;

    bool operator==(const Rank&) const = default;
};

struct Ordering {
    MapBotCombinationSelectRuleType Rule;
    bool LargestFirst = false;
    /// "Simple" rules sort type names alphabetically and "Hard" ones in reverse, whatever the names mean.
    bool TypesReversed = false;
    bool TypeBeforeMeasure = false;

    bool operator()(const Rank& first, const Rank& second) const
    {
        // At equal averages of 2, MaxAvLayerSimple puts type A before B and MaxAvLayerHard puts B
        // before A. With TypeBeforeMeasure the name decides first: SimpleMinPath puts A with 3
        // picks before B with 1, while MinPathSimple does the opposite.
        if (first.Type != second.Type && (TypeBeforeMeasure || first.Measure == second.Measure))
            return (first.Type < second.Type) != TypesReversed;
        return LargestFirst ? first.Measure > second.Measure : first.Measure < second.Measure;
    }
};

constexpr Ordering FullCombinationRules[] = {
    {.Rule = MaxAvLayerHard, .LargestFirst = true, .TypesReversed = true},
    {.Rule = MaxAvLayerSimple, .LargestFirst = true},
    {.Rule = MinAvLayerHard, .TypesReversed = true},
    {.Rule = MinAvLayerSimple},
};

constexpr Ordering PartCombinationRules[] = {
    {.Rule = MinPathSimple},
    {.Rule = MinPathHard, .TypesReversed = true},
    {.Rule = SimpleMinPath, .TypeBeforeMeasure = true},
    {.Rule = HardMinPath, .TypesReversed = true, .TypeBeforeMeasure = true},
};

// The list must not be empty, as the sum is divided by its size. Layers 1, 2 and 2 give about
// 1.67.
float AverageLayer(const DominoList& tiles)
{
    double sum = 0;
    for (const auto& tile : tiles)
        sum += tile->LayerId;
    return static_cast<float>(sum / static_cast<double>(tiles.size()));
}

float PickCount(const DominoList& tiles)
{
    return static_cast<float>(tiles.size());
}

DominoList Select(std::span<const Ordering> family, MapBotCombinationSelectRuleType rule,
    float (*measure)(const DominoList&), const std::vector<DominoList>& lists, Random& random,
    const std::vector<float>& rankWeights)
{
    const auto ordering = std::ranges::find(family, rule, &Ordering::Rule);
    if (ordering == family.end())
        throw KeyNotFoundException(Format("The rule {0} belongs in the other table of weights", rule));

    OrderedMap<Rank, std::vector<const DominoList*>> listsByRank;
    // The last tile gives the list its type, so each list must hold at least one. Pointers spare
    // copying the lists, which belong to the caller.
    for (const auto& list : lists)
        listsByRank[{measure(list), list.back()->Type}].push_back(&list);
    auto ranks = listsByRank.Keys();
    // Sorting gives the weights their meaning: they go to the ranks by place, the first weight to
    // the rule's first choice.
    std::ranges::stable_sort(ranks, *ordering);

    const Rank rank = GetRandomElement(ranks, rankWeights, random);
    // A rank's chance does not grow with the number of its lists, because the list is drawn only
    // after the rank.
    return *GetRandomElement(listsByRank.at(rank), random);
}

} // namespace

DominoList SelectFullCombination(MapBotCombinationSelectRuleType rule, const std::vector<DominoList>& combinations,
    Random& random, const std::vector<float>& rankWeights)
{
    return Select(FullCombinationRules, rule, AverageLayer, combinations, random, rankWeights);
}

DominoList SelectPartCombination(MapBotCombinationSelectRuleType rule, const std::vector<DominoList>& pickLists,
    Random& random, const std::vector<float>& rankWeights)
{
    return Select(PartCombinationRules, rule, PickCount, pickLists, random, rankWeights);
}

} // namespace Features::MapBot::MapBotCombinationSelectRules
