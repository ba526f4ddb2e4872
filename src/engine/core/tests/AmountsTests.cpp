/*
 * Checks that 64-bit amounts saturate at `Largest` and `Smallest` instead of wrapping, for sums,
 * products, real factors and balances. The cases sit on or next to the ends, where wrapping would
 * flip the sign.
 */
#include "engine/core/Amounts.h"

#include "support/RuleTest.h"

namespace Testing {
namespace {

using namespace Engine::Amounts;

TEST(Amounts, SumsAndProductsStopAtTheEndsInsteadOfWrapping)
{
    EXPECT_EQ(Add(Largest, 1), Largest);
    EXPECT_EQ(Add(Smallest, -1), Smallest);
    EXPECT_EQ(Add(Largest, Smallest), -1);
    EXPECT_EQ(Subtract(Smallest, 1), Smallest);
    // The negation of `Smallest` is 2^63, one more than `Largest` can hold, so this subtraction
    // saturates too.
    EXPECT_EQ(Subtract(0, Smallest), Largest);
    EXPECT_EQ(Multiply(Largest / 2, 3), Largest);
    EXPECT_EQ(Multiply(-4, Largest), Smallest);
    EXPECT_EQ(Multiply(-4, Smallest), Largest);
    EXPECT_EQ(Multiply(25, -3), -75);
}

TEST(Amounts, ARealFactorIsClampedBeforeItBecomesAnAmount)
{
    const struct {
        Amount Amount;
        double Factor;
        Engine::Amounts::Amount Expected;
    } cases[] = {
        {25, 1.5, 37}, {100, 1e18, Largest}, {100, -1e18, Smallest},
        {Largest, 1, Largest}, // as a double the largest amount rounds up to 2^63
        {Smallest, 1, Smallest}, {100, std::nan(""), 0}, {100, std::numeric_limits<double>::infinity(), Largest},
        {0, std::numeric_limits<double>::infinity(), 0}, // 0 x inf is NaN
    };
    // 25 x 1.5 is 37.5 and gives 37, so the fraction is not rounded up.
    for (const auto& [amount, factor, expected] : cases)
        EXPECT_EQ(Scale(amount, factor), expected) << amount << " x " << factor;
}

TEST(Amounts, ABalanceStaysBetweenZeroAndItsLargest)
{
    // Starts as true, so the first check proves that `Change` also clears the flag.
    bool wasCut = true;
    EXPECT_EQ(Change(500, 100, Largest, &wasCut), 600);
    EXPECT_FALSE(wasCut);
    EXPECT_EQ(Change(500, -100000, Largest, &wasCut), 0);
    EXPECT_TRUE(wasCut);
    EXPECT_EQ(Change(500, Largest, Largest, &wasCut), Largest);
    EXPECT_TRUE(wasCut);
    EXPECT_EQ(Change(5, 10, 8, &wasCut), 8);
    EXPECT_TRUE(wasCut);
    EXPECT_EQ(ChangeCount(std::numeric_limits<int>::max() - 1, Largest, &wasCut), std::numeric_limits<int>::max());
    // The flag may be left out.
    EXPECT_EQ(ChangeCount(3, Smallest), 0);
}

} // namespace
} // namespace Testing
