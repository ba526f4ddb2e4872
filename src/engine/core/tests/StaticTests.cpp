#include "support/RuleTest.h"

namespace Testing {
namespace {

struct Tally {
    int Made = 0;
    int Destroyed = 0;
};

Tally g_Kept;

struct Kept {
    Kept() { ++g_Kept.Made; }
    Kept(const Kept&) = delete;
    ~Kept() { ++g_Kept.Destroyed; }
    int Value = 0;
};

/// Made before `Kept`, so destroyed after it: its destructor asks for a `Kept` that is gone.
struct AsksAsItGoes {
    ~AsksAsItGoes() { Static<Kept>().Value = 7; }
};

// Each use finds the one object of the run; once one has gone, none of the run's objects is taken for alive.
TEST(Static, IsOneObjectARunAndNoneAfterItHasGone)
{
    g_Kept = {};
    {
        ManualClock clock;
        const Runtime runtime(clock);
        Static<AsksAsItGoes>();
        Static<Kept>().Value = 3;
        EXPECT_EQ(Static<Kept>().Value, 3);
        EXPECT_EQ(g_Kept.Made, 1);
    }
    EXPECT_EQ(g_Kept.Made, 2) << "What a destructor asks for as the run ends is made anew";
    EXPECT_EQ(g_Kept.Destroyed, 2) << "and destroyed with the run";

    ManualClock clock;
    const Runtime runtime(clock);
    EXPECT_EQ(Static<Kept>().Value, 0);
    EXPECT_EQ(g_Kept.Made, 3);
}

} // namespace
} // namespace Testing
