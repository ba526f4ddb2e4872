#include "support/RuleTest.h"

#include <array>
#include <atomic>
#include <numeric>
#include <thread>
#include <utility>
#include <vector>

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

template <std::size_t Number>
struct Numbered {
    std::size_t Value = Number;
};

struct Shared {
    int Value = 0;
};

struct NeverMade {};

// The records' writers ask for statics on threads of their own, while the window's thread makes new ones and the list
// of them grows and moves: each finds what is there, and two that ask for the same one at once share it.
TEST(Static, IsFoundFromAnotherThreadWhileTheRunMakesMore)
{
    ManualClock clock;
    const Runtime runtime(clock);
    std::atomic<bool> isDone = false;
    std::array<Shared*, 3> sharedThere{};
    std::vector<std::thread> others;
    for (Shared*& shared : sharedThere) {
        others.emplace_back([&] {
            shared = &Static<Shared>();
            while (!isDone)
                EXPECT_EQ(Detail::FindStatic(TypeIdOf<NeverMade>()), nullptr);
        });
    }
    Shared* const sharedHere = &Static<Shared>();
    const auto values = []<std::size_t... Numbers>(std::index_sequence<Numbers...>) {
        return std::vector<std::size_t>{Static<Numbered<Numbers>>().Value...};
    }(std::make_index_sequence<300>());
    isDone = true;
    for (std::thread& other : others)
        other.join();
    EXPECT_EQ(std::accumulate(values.begin(), values.end(), std::size_t{0}), 300u * 299u / 2);
    for (Shared* shared : sharedThere)
        EXPECT_EQ(shared, sharedHere);
}

} // namespace
} // namespace Testing
