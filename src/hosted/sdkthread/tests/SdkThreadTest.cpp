#include "hosted/sdkthread/SdkThread.h"
#include "support/RuleTest.h"

#include <sched.h>
#include <thread>

namespace Testing {
namespace {

using SdkThreadTest = RuleTest;

TEST_F(SdkThreadTest, AnswersComeOnTheNextFrameFromAnotherThreadInTheOrderAskedAndAreOverWhenTheFrameGoesOn)
{
    const std::thread::id game = std::this_thread::get_id();
    std::vector<std::thread::id> threads;
    std::vector<int> answered;
    for (int answer = 1; answer <= 3; ++answer) {
        Hosted::AnswerFromSdkThread([&, answer] {
            // Long enough that a frame that went on without it would already have looked.
            std::this_thread::sleep_for(std::chrono::milliseconds(answer == 1 ? 20 : 0));
            threads.push_back(std::this_thread::get_id());
            answered.push_back(answer);
        });
    }
    EXPECT_TRUE(answered.empty());
    StepFrames();
    EXPECT_EQ(answered, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(threads.size(), 3u);
    EXPECT_NE(threads[0], game);

    // An answer that asks for another gets it a frame later, as one that the game asked for.
    Hosted::AnswerFromSdkThread([&] { Hosted::AnswerFromSdkThread([&] { answered.push_back(4); }); });
    StepFrames();
    EXPECT_EQ(answered.size(), 3u);
    StepFrames();
    EXPECT_EQ(answered.back(), 4);
}

// The thread wakes on the game's processor, but neither the answer nor a thread that it starts stays bound to it.
TEST_F(SdkThreadTest, AnAnswerAndTheThreadsThatItStartsMayRunWhereTheGameMay)
{
    const auto processors = [] {
        cpu_set_t set;
        CPU_ZERO(&set);
        EXPECT_EQ(::sched_getaffinity(0, sizeof set, &set), 0);
        return CPU_COUNT(&set);
    };
    const int game = processors();
    std::vector<int> answers;
    for (int answer = 0; answer < 3; ++answer) {
        Hosted::AnswerFromSdkThread([&] {
            answers.push_back(processors());
            std::thread([&] { answers.push_back(processors()); }).join();
        });
        StepFrames();
    }
    EXPECT_EQ(answers, std::vector<int>(6, game));
}

} // namespace
} // namespace Testing
