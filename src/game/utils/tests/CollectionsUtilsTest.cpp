/*
 * Pins down the results of the random choices, medians and combinations, and the number of draws
 * each choice takes. A draw too many or too few in one choice would shift the numbers of all that
 * follow it in the same round.
 */
#include "game/utils/CollectionsUtils.h"
#include "support/RuleTest.h"

namespace Testing {
namespace {

using namespace Game::Utils::CollectionsUtils;
using Ints = std::vector<int>;

// Each case replays the draws by hand on a twin source; the two must then be in step.
TEST(CollectionsUtilsTest, ChoicesTakeExactlyTheirDraws)
{
    for (int seed = 0; seed < 50; ++seed) {
        Random random(seed);
        Random twin(seed);

        // A single element takes no draw, with weights or without, so the twin isn't touched.
        EXPECT_EQ(GetRandomElement(Ints{7}, random), 7);
        EXPECT_EQ(GetRandomElement(Ints{7}, {1, 2}, random), 7);
        EXPECT_EQ(GetRandomElement(Ints{0, 1, 2}, {}, random), twin.Next(3));
        // The one weight is repeated to 1, 1, 1. A draw of 0.5 gives a target of 1.5, first
        // reached by the second total, and 0.5 * 3 cut to a whole number is 1 as well.
        EXPECT_EQ(GetRandomElement(Ints{0, 1, 2}, {1}, random), static_cast<int>(twin.NextDouble() * 3));
        // The weight of 100 has no element and is cut off, which leaves a sum of 4 and a quarter
        // of it for index 0.
        EXPECT_EQ(GetRandomElement(Ints{0, 1}, {1, 3, 100}, random), twin.NextDouble() > 0.25);

        EXPECT_EQ(GetRandomKey(OrderedMap<int, float>{{9, 3}, {4, 1}}, random), twin.NextDouble() > 0.75 ? 4 : 9);
        EXPECT_EQ(GetRandomKey(OrderedMap<int, float>{}, random), 0);
        twin.Next();

        const double first = twin.NextDouble() * 0.25;
        const double second = twin.NextDouble() * 0.75;
        EXPECT_EQ(GetShuffledKeys(OrderedMap<int, float>{{1, 1}, {2, 3}}, random),
            first >= second ? (Ints{1, 2}) : (Ints{2, 1}));
        // Zero divided by zero makes both scores equal, so the keys stay in the map's order, yet
        // two draws are used.
        EXPECT_EQ(GetShuffledKeys(OrderedMap<int, float>{{2, 0}, {1, 0}}, random), (Ints{2, 1}));
        twin.Next();
        twin.Next();

        Ints list{0, 1, 2};
        Ints expected = list;
        // The last place swaps with one of three and the middle one with one of two; the first
        // needs no draw.
        std::swap(expected[twin.Next(3)], expected[2]);
        std::swap(expected[twin.Next(2)], expected[1]);
        EXPECT_EQ(Shuffle(list, random), expected);

        EXPECT_THROW(GetRandomElement(Ints{}, {1}, random), ArgumentException);
        EXPECT_EQ(random.Next(), twin.Next());
    }
}

TEST(CollectionsUtilsTest, Medians)
{
    EXPECT_EQ(Median({3, 1, 2}), 2);
    EXPECT_EQ(Median(Ints{4, 1, 3, 2}, std::identity()), 2.5f);
    EXPECT_THROW(Median({}), InvalidOperationException);
}

TEST(CollectionsUtilsTest, CombinationsComeInLexicographicOrderUpToTheirLimit)
{
    using Lists = std::vector<Ints>;
    EXPECT_EQ(Combinations(3, 4), (Lists{{0, 1, 2}, {0, 1, 3}, {0, 2, 3}, {1, 2, 3}}));
    EXPECT_EQ(Combinations(3, 2), Lists{});
    // The full list would be far too long to build, so this ends only because the limit stops the
    // enumeration.
    EXPECT_EQ(Combinations(30, 100, 2).size(), 2u);
    EXPECT_EQ(Combinations(Ints{5, 6, 7, 8}, 2, 3), (Lists{{5, 6}, {5, 7}, {5, 8}}));
    EXPECT_EQ(Combinations(Ints{5, 6}, 1, 0), Lists{});
    EXPECT_THROW(Combinations(Ints{5}, 2, 1), ArgumentException);
    // Zero passes the length check of the list overload and is refused by the index overload that
    // it calls.
    EXPECT_THROW(Combinations(Ints{5}, 0, 1), ArgumentException);
}

} // namespace
} // namespace Testing
